// Time of a full repaint of a 15 x 15 board with walls, candidates in every
// empty cell, some digits and red circles: what every uncovering, resize
// and grid-mode clear costs. Also one undo and one redo on that board.
#include "Unit1/TForm1.h"
#include "Unit1/board/board_view.h"
#include "Unit1/history/undo_history.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "game_unit/game_unit.h"
#include "puzzle_core/position.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

using game_unit::byte;

void fillBoard(unit1::TForm1& form)
{
    // Regions three columns wide and five rows high, so the wall code has
    // work in most cells.
    std::vector<int> regions;
    for (int i = 0; i < 225; ++i)
        regions.push_back(i / 75 * 5 + i % 15 / 3);
    game_unit::wallsFromRegions(form.state.puzzle.board, 15, 15, regions);
    for (int c = 1; c <= 225; ++c) {
        form.state.puzzle.board.cells[c].options = game_unit::allDigits;
        if (c % 11 == 0) {
            form.state.puzzle.board.cells[c].digit = byte(1 + c % 5);
            form.state.puzzle.board.cells[c].origin = byte(1 + c % 2);
        }
        if (c % 17 == 0)
            form.state.puzzle.marked[c] = 1;
    }
    unit1::placeBoard(form);
    unit1::setMode(form, unit1::modeDigits);
    unit1::setMode(form, unit1::modePlay);
    form.CheckBox1->setChecked(true);
    form.PaintBox1->flush();
}

void fullRepaint(benchmark::State& state)
{
    unit1::TForm1 form;
    fillBoard(form);
    for (auto _ : state) {
        form.PaintBox1->invalidate();
        form.PaintBox1->flush();
        benchmark::DoNotOptimize(form.PaintBox1->image().constBits());
    }
}
BENCHMARK(fullRepaint)->Unit(benchmark::kMillisecond);

void paintAllCells(benchmark::State& state)
{
    unit1::TForm1 form;
    fillBoard(form);
    for (auto _ : state) {
        unit1::paintAll(form);
        benchmark::DoNotOptimize(form.PaintBox1->image().constBits());
    }
}
BENCHMARK(paintAllCells)->Unit(benchmark::kMillisecond);

// One change on the full board, then undo and redo in turn: the window's
// step back or forth (model, mode, selection, message, caption), with the
// board only asked for its full repaint. `repaint` adds that repaint.
void undoAndRedo(benchmark::State& state)
{
    const bool repaint = state.range(0) != 0;
    unit1::TForm1 form;
    fillBoard(form);
    unit1::startHistory(form);
    unit1::selectCell(form, 17);
    game_unit::placeDigit(form.state.puzzle.board, 17, game_unit::firstOption(form.state.puzzle.board.cells[17].options), 2);
    unit1::settleChange(form);
    for (auto _ : state) {
        unit1::undoChange(form);
        if (repaint)
            form.PaintBox1->flush();
        unit1::redoChange(form);
        if (repaint)
            form.PaintBox1->flush();
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["bytes per entry"] = sizeof(puzzle_core::Position);
}
BENCHMARK(undoAndRedo)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
