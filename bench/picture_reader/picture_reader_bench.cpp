// Reading pages of 3000 x 1200 pixels: each test puzzle (the fixtures,
// and the corpus when BROKKEL_CORPUS is set) painted beside a column of
// text, turned, bent, lit unevenly, grainy and saved as JPEG. `scan/...`
// runs the command as `brokkel scan PAGE` does (decoding, reading, counting
// solutions); `read/...` the reader alone on the decoded grey pixels. The
// median and worst time per page of both close the run.
//
// Then the decoding on its own: a 4000 x 3000 colour photo and a page,
// each as JPEG, decoded (`decode/...`) and read by the program `brokkel`
// as a whole process (`process/...`), start-up included; so are the real
// pictures in BROKKEL_PICTURES or ../shared/pictures when they are there.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include "cli.h"
#include "distortions.h"
#include "picture_file/picture_file.h"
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

bool decoding(const std::string& name) { return name.starts_with("decode/") || name.starts_with("process/"); }

// The median and worst over pages of each page's mean, per kind.
void printSummary() {
    std::map<std::string, std::vector<double>> perKind;
    for (const auto& [name, runs] : timings) {
        if (decoding(name)) continue;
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

// The median and fastest run of each decoding benchmark; the fastest is
// the one least disturbed by whatever else the machine does.
void printDecodeSummary() {
    for (auto& [name, runs] : timings) {
        if (!decoding(name)) continue;
        std::sort(runs.begin(), runs.end());
        std::printf("%s: mediaan %.1f ms, snelste %.1f ms\n", name.c_str(), 1000 * runs[runs.size() / 2],
                    1000 * runs.front());
    }
}

// Decoding `file` as the command does, and the whole program reading it.
void registerDecoding(const std::string& kind, const std::string& file) {
    benchmark::RegisterBenchmark(("decode/" + kind).c_str(), [kind, file](benchmark::State& state) {
        timed(state, "decode/" + kind, [&] {
            picture_file::LoadedPicture picture;
            texts::MarkedText error;
            benchmark::DoNotOptimize(picture_file::loadPicture(file, picture, error));
        });
    })->Iterations(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("process/" + kind).c_str(), [kind, file](benchmark::State& state) {
        timed(state, "process/" + kind, [&] {
            QProcess program;
            program.start(BROKKEL_PROGRAM, {"scan", QString::fromStdString(file)});
            program.waitForFinished(-1);
        });
    })->Iterations(9)->Unit(benchmark::kMillisecond);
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
    const auto& kinds = picture_test::distortions();
    const std::size_t allTogether = static_cast<std::size_t>(
        std::find_if(kinds.begin(), kinds.end(), [](const auto& k) { return std::string(k.name) == "alles samen"; }) -
        kinds.begin());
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
    registerDecoding("pagina 3000 x 1200", folder.filePath("page0.jpg").toStdString());
    picture_test::PictureStyle photoStyle = picture_test::distortedStyle(allTogether, 1);
    photoStyle.page = QSize(4000, 3000);
    photoStyle.jpegQuality = 0;
    const std::string photo = folder.filePath("foto.jpg").toStdString();
    picture_test::inColour(picture_test::paintPuzzle(puzzles[1].puzzle, photoStyle)).save(QString::fromStdString(photo), "JPG", 90);
    registerDecoding("foto 4000 x 3000", photo);
    // The real pictures beside the source, when there: small screenshots
    // and photos as `brokkel scan` meets them.
    const char* realFolder = std::getenv("BROKKEL_PICTURES");
    const std::filesystem::path real = realFolder != nullptr
                                           ? std::filesystem::path(realFolder)
                                           : std::filesystem::path(BROKKEL_SOURCE_DIR) / ".." / "shared" / "pictures";
    if (std::filesystem::is_directory(real)) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(real))
            if (entry.path().extension() == ".png" || entry.path().extension() == ".jpg") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files) registerDecoding("echt " + file.filename().string(), file.string());
    } else {
        std::printf("geen echte afbeeldingen in %s\n", real.string().c_str());
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    printDecodeSummary();
    return 0;
}
