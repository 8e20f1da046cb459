// The messages of the open puzzle that carry a count, for the counts 0, 1
// and 2 in Dutch and in English: the words agree with their number, and the
// solved message keeps its Dutch plural after one hint.
#include "puzzle_core/modes.h"
#include "puzzle_core/puzzle_core.h"
#include "puzzle_core/setter_commands.h"

#include "hint_puzzles.h"
#include "loaded_puzzle.h"

#include "setter.h"
#include "translations/english.h"
#include "translations/share_with_qt.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <functional>

namespace {

using puzzle_core::PuzzleCore;

// The small puzzle in digits mode with its whole solution given.
solver::Puzzle allGiven()
{
    solver::Puzzle p = core_test::parsed(core_test::smallPuzzle);
    p.givens = p.solution;
    return p;
}

// The solved message after `hints` hints.
QString solved(int hints)
{
    PuzzleCore puzzle;
    puzzle.hintCount = game_unit::byte(hints);
    return puzzle_core::modeEntry(puzzle, puzzle_core::modeSolved).message;
}

// The setter's answer naming `n` givens that can go.
QString removable(int n)
{
    const solver::Puzzle p = allGiven();
    PuzzleCore puzzle = core_test::entered(p, false);
    solver::SetterAnalysis a;
    a.count = solver::SolutionCount::one;
    for (int c = 0; c < n; ++c)
        a.redundant.push_back(c);
    puzzle_core::showRemovable(puzzle, p, a);
    return puzzle.message;
}

// The message of minimal givens taken with `removed` givens fewer and
// `mirrored` added for the symmetry.
QString minimal(int removed, int mirrored)
{
    solver::Puzzle p = allGiven();
    PuzzleCore puzzle = core_test::entered(p, false);
    for (int c = 0; c < removed; ++c)
        p.givens[c] = 0;
    solver::MinimizeResult result;
    result.count = solver::SolutionCount::one;
    result.mirrored = mirrored;
    result.ladderBefore = solver::GradeOutcome::solved;
    puzzle_core::takeMinimal(puzzle, p, result);
    return puzzle.message;
}

// Qt's translation goes through an application; the command line's table
// answers for it, English while chosen.
void speak(bool english)
{
    static int argc = 1;
    static char name[] = "puzzle_core_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    texts::useEnglish(english);
    texts::shareWithQt();
}

TEST(CountedMessages, wordsAgreeWithTheirNumberInBothLanguages)
{
    struct Case {
        std::function<QString()> message;
        const char* dutch;
        const char* english;
    };
    const Case cases[] = {
        {[] { return solved(0); }, "Puzzel is opgelost. Gefeliciteerd !", "Puzzle solved. Congratulations !"},
        {[] { return solved(1); }, "Puzzel is opgelost. Gefeliciteerd ! (1 hints)",
         "Puzzle solved. Congratulations ! (1 hint)"},
        {[] { return solved(2); }, "Puzzel is opgelost. Gefeliciteerd ! (2 hints)",
         "Puzzle solved. Congratulations ! (2 hints)"},
        {[] { return removable(0); }, "minimaal: geen gegeven cijfer kan weg", "minimal: no given digit can go"},
        {[] { return removable(1); }, "oranje: dit cijfer kan weg, de oplossing blijft uniek",
         "orange: this digit can go, the solution stays unique"},
        {[] { return removable(2); }, "oranje: elk van deze 2 cijfers kan weg, de oplossing blijft uniek",
         "orange: each of these 2 digits can go, the solution stays unique"},
        {[] { return minimal(0, 0); }, "al minimaal: geen gegeven cijfer kan weg", "minimal already: no given digit can go"},
        {[] { return minimal(1, 0); }, "1 cijfer weggehaald; de oplossing blijft uniek",
         "1 digit removed; the solution stays unique"},
        {[] { return minimal(2, 0); }, "2 cijfers weggehaald; de oplossing blijft uniek",
         "2 digits removed; the solution stays unique"},
        {[] { return minimal(0, 1); },
         "0 cijfers weggehaald; de oplossing blijft uniek; 1 cijfer uit de oplossing toegevoegd voor de symmetrie",
         "0 digits removed; the solution stays unique; 1 digit added from the solution for symmetry"},
        {[] { return minimal(1, 2); },
         "1 cijfer weggehaald; de oplossing blijft uniek; 2 cijfers uit de oplossing toegevoegd voor de symmetrie",
         "1 digit removed; the solution stays unique; 2 digits added from the solution for symmetry"},
    };
    for (const bool english : {false, true}) {
        speak(english);
        for (const Case& c : cases)
            EXPECT_EQ(c.message().toStdString(), english ? c.english : c.dutch);
    }
    speak(false);
}

}  // namespace
