// Time of what a hint press adds on a 15 x 15 puzzle in play mode: holding
// the board against the kept solution (its key compared, every cell
// looked at), and working the solution out when the givens have changed.
#include "Unit1/TForm1.h"
#include "puzzle_core/findings.h"
#include "Unit1/play/check_report.h"
#include "Unit1/window_state.h"
#include "game_unit/game_unit.h"

#include "generate.h"
#include "model_load.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// A generated 15 x 15 puzzle with every other empty cell played right.
solver::Puzzle halfPlayed(unit1::TForm1& form)
{
    solver::GenerateOptions options;
    options.rows = 15;
    options.cols = 15;
    options.seed = 7;
    const solver::Puzzle p = solver::generate(options).puzzle;
    solver::loadIntoBoard(p, form.state.puzzle.board);
    for (int c = 0; c < p.cellCount(); c += 2)
        if (!p.givens[c])
            game_unit::placeDigit(form.state.puzzle.board, static_cast<game_unit::byte>(c + 1), p.solution[c], 2);
    return p;
}

void compareBeforeHint(benchmark::State& state)
{
    unit1::TForm1 form;
    halfPlayed(form);
    if (puzzle_core::uniqueSolution(form.state.puzzle.knownSolution, form.state.puzzle.board) == nullptr)
        state.SkipWithError("the generated puzzle is not unique");
    for (auto _ : state)
        benchmark::DoNotOptimize(unit1::showFound(
            form, puzzle_core::disagreementFinding(form.state.puzzle.knownSolution, form.state.puzzle.board)));
}
BENCHMARK(compareBeforeHint)->Unit(benchmark::kMicrosecond);

// Each round changes a given and back, so that the solution is worked out
// twice.
void workOutAfterChange(benchmark::State& state)
{
    unit1::TForm1 form;
    const solver::Puzzle p = halfPlayed(form);
    int given = 0;
    while (!p.givens[given])
        ++given;
    for (auto _ : state) {
        form.state.puzzle.board.cells[given + 1].origin = 2;
        benchmark::DoNotOptimize(puzzle_core::uniqueSolution(form.state.puzzle.knownSolution, form.state.puzzle.board));
        form.state.puzzle.board.cells[given + 1].origin = 1;
        benchmark::DoNotOptimize(puzzle_core::uniqueSolution(form.state.puzzle.knownSolution, form.state.puzzle.board));
    }
}
BENCHMARK(workOutAfterChange)->Unit(benchmark::kMicrosecond);

}  // namespace
