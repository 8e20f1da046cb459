// Reading pages of 3000 x 1200 pixels: each test puzzle (the fixtures,
// and the corpus when BROKKEL_CORPUS is set) painted beside a column of
// text, turned, bent, lit unevenly, grainy and saved as JPEG. `scan/...`
// runs the command as `brokkel scan PAGE` does (decoding, reading, counting
// solutions); `read/...` the reader alone on the decoded grey pixels. The
// median and worst time per page of both close the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "cli.h"
#include "distortions.h"
#include "picture_maker.h"
#include "test_puzzles.h"

namespace {

// Seconds per run of each benchmark, by its name.
std::map<std::string, std::vector<double>> timings;

template <typename Work>
void timed(benchmark::State& state, const std::string& name, Work work) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work();
        timings[name].push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// The median and worst over pages of each page's mean, per kind.
void printSummary() {
    std::map<std::string, std::vector<double>> perKind;
    for (const auto& [name, runs] : timings) {
        double sum = 0;
        for (const double t : runs) sum += t;
        perKind[name.substr(0, name.find('/'))].push_back(sum / runs.size());
    }
    for (auto& [kind, means] : perKind) {
        std::sort(means.begin(), means.end());
        std::printf("%s: %zu pagina's van 3000 x 1200, mediaan %.1f ms, slechtste %.1f ms\n", kind.c_str(), means.size(),
                    1000 * means[means.size() / 2], 1000 * means.back());
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;
    std::vector<picture_test::NamedPuzzle> puzzles = picture_test::fixturePuzzles();
    const std::vector<picture_test::NamedPuzzle> corpus = picture_test::corpusPuzzles();
    if (corpus.empty()) std::printf("BROKKEL_CORPUS niet gezet: alleen de vaste puzzels\n");
    puzzles.insert(puzzles.end(), corpus.begin(), corpus.end());
    const std::size_t allTogether = picture_test::distortions().size() - 1;
    std::vector<QImage> pages;
    pages.reserve(puzzles.size());
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        picture_test::PictureStyle style = picture_test::distortedStyle(allTogether, i);
        style.page = QSize(3000, 1200);
        style.jpegQuality = 85;
        pages.push_back(picture_test::paintPuzzle(puzzles[i].puzzle, style));
        const std::string file = folder.filePath(QString("page%1.jpg").arg(i)).toStdString();
        pages.back().save(QString::fromStdString(file), "JPG", 85);
        const std::string name = puzzles[i].name;
        benchmark::RegisterBenchmark(("scan/" + name).c_str(), [file, name](benchmark::State& state) {
            timed(state, "scan/" + name, [&] {
                std::ostringstream out, err;
                benchmark::DoNotOptimize(cli::run({"scan", file}, out, err));
            });
        })->Iterations(3)->Unit(benchmark::kMillisecond);
        const QImage* page = &pages.back();
        benchmark::RegisterBenchmark(("read/" + name).c_str(), [page, name](benchmark::State& state) {
            timed(state, "read/" + name, [&] {
                benchmark::DoNotOptimize(picture_reader::readPicture(picture_test::greyView(*page)));
            });
        })->Iterations(3)->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
