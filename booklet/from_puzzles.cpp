// A booklet of puzzles the caller read: each one proved to have exactly one
// solution, which the booklet prints, and graded for its level.
#include <chrono>

#include "booklet/booklet.h"
#include "game_unit/game_unit.h"
#include "solver.h"
#include "translations/marker.h"

namespace booklet {

namespace {

// A puzzle that takes longer than this is refused rather than waited on.
constexpr std::chrono::seconds solveBudget{5};

}  // namespace

MadeBooklet bookletFromPuzzles(const std::vector<NamedPuzzle>& puzzles, const QString& title, int perPage) {
    MadeBooklet made;
    if (puzzles.empty() || puzzles.size() > static_cast<std::size_t>(maxCount)) {
        refuse(made, {QT_TRANSLATE_NOOP("brokkel", "een boekje heeft %1..%2 puzzels, niet %3"),
                      {std::to_string(minCount), std::to_string(maxCount), std::to_string(puzzles.size())}});
        return made;
    }
    made.booklet.title = title;
    made.booklet.perPage = perPage;
    for (const NamedPuzzle& named : puzzles) {
        solver::SolveOptions budget;
        budget.timeLimit = solveBudget;
        const solver::SolveResult solved = solver::solve(named.puzzle, budget);
        if (solved.aborted)
            refuse(made, {QT_TRANSLATE_NOOP("brokkel", "%1: niet binnen %2 s beslist of de puzzel precies een oplossing heeft"),
                          {named.name, std::to_string(solveBudget.count())}});
        else if (solved.count == 0)
            refuse(made, {QT_TRANSLATE_NOOP("brokkel", "%1: de puzzel heeft geen oplossing"), {named.name}});
        else if (solved.count > 1)
            refuse(made, {QT_TRANSLATE_NOOP("brokkel", "%1: de puzzel heeft meer dan een oplossing"), {named.name}});
        if (!made.reason.empty()) return made;
        BookletPuzzle p{named.puzzle, static_cast<int>(made.booklet.puzzles.size()) + 1, solver::Level::any};
        p.puzzle.solution = solved.solution;
        // The ladder runs on the window's model only, groups of up to nine
        // cells; a puzzle beyond it, or beyond the ladder, is printed
        // without a level.
        const solver::GradeResult g = solver::grade(p.puzzle, game_unit::largeGroups);
        if (g.outcome == solver::GradeOutcome::solved) p.level = solver::levelOf(g);
        made.booklet.puzzles.push_back(std::move(p));
    }
    made.ok = true;
    return made;
}

}  // namespace booklet
