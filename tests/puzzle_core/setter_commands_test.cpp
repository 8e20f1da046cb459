// The setter's commands on the open puzzle, without a window: the givens
// they work on, each answer's view and message, the proposal placed and
// minimal givens taken, each as one change of the history.
#include "puzzle_core/input_commands.h"
#include "puzzle_core/position_commands.h"
#include "puzzle_core/puzzle_core.h"
#include "puzzle_core/setter_commands.h"

#include "hint_puzzles.h"
#include "loaded_puzzle.h"

#include "model_load.h"
#include "setter.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

using core_test::circledCells;
using core_test::entered;
using core_test::smallSolution;
using game_unit::byte;
using puzzle_core::CellLook;
using puzzle_core::Changes;
using puzzle_core::PuzzleCore;


// The small puzzle's groups in digits mode with the givens of `cells`
// only, recorded as one change.
PuzzleCore givens(std::initializer_list<byte> cells)
{
    // The text serves for its groups only. Its own givens are wiped before the puzzle is entered,
    // so that exactly the cells asked for become givens, with digits from the known solution.
    solver::Puzzle p = core_test::parsed(core_test::smallPuzzle);
    std::fill(p.givens.begin(), p.givens.end(), 0);
    PuzzleCore puzzle = entered(p, false);
    // Placing on the board directly records nothing; origin 1 makes each digit a given. The one
    // record after the loop turns them all into a single step, so an undo in a test that adds one
    // change returns to these givens and not to an empty board.
    for (byte c : cells)
        game_unit::placeDigit(puzzle.board, c, smallSolution[c], 1);
    puzzle.record();
    return puzzle;
}

// The givens a setter's command searches, failing the test when there are
// none.
solver::Puzzle searched(PuzzleCore& puzzle)
{
    // setterGivens takes the puzzle to change it as well: it can set a message and clears the
    // circles. On a refusal the fallback is an empty puzzle, so the test fails at the expectation
    // and not on reading a missing value.
    const puzzle_core::SetterGivens start = puzzle_core::setterGivens(puzzle);
    EXPECT_TRUE(start.givens);
    return start.givens.value_or(solver::Puzzle{});
}

// The cells that hold a given, in rising order, from 1 to 16; this fits a 4 x 4 board only.
std::vector<int> givenCells(const PuzzleCore& puzzle)
{
    std::vector<int> cells;
    for (byte c = 1; c <= 16; ++c)
        if (puzzle.board.cells[c].origin == 1)
            cells.push_back(c);
    return cells;
}

// The cells, from 1, whose look in the view shown is `look`.
std::vector<int> cellsThatLook(const PuzzleCore& puzzle, CellLook look)
{
    // The looks are indexed from 0 and the result from 1. An empty result has two meanings, no
    // view that fits the puzzle or no cell with this look, so tests that care also ask
    // fittingView.
    std::vector<int> cells;
    const puzzle_core::SetterView* view = puzzle_core::fittingView(puzzle);
    if (view == nullptr)
        return cells;
    for (std::size_t c = 0; c < view->looks.size(); ++c)
        if (view->looks[c] == look)
            cells.push_back(int(c) + 1);
    return cells;
}

TEST(SetterGivens, onlyInDigitsModeWithGroupsAndTheCirclesGoFirst)
{
    PuzzleCore play = givens({1});
    puzzle_core::enterMode(play, puzzle_core::modePlay);
    EXPECT_FALSE(puzzle_core::setterGivens(play).givens);
    EXPECT_EQ(play.message, QStringLiteral("alleen bij cijfers invoeren: klik cijfers"));
    EXPECT_EQ(givenCells(play), std::vector<int>{1});

    // Setting the mode directly skips the command that makes the groups, which gives digits mode
    // on a board without any.
    PuzzleCore ungrouped;
    puzzle_core::startEmpty(ungrouped);
    ungrouped.gameMode = puzzle_core::modeDigits;
    EXPECT_FALSE(puzzle_core::setterGivens(ungrouped).givens);
    EXPECT_EQ(ungrouped.message, QStringLiteral("maak eerst de groepen"));

    PuzzleCore circled = givens({1});
    // The circle on cell 5 must be gone before the search and be reported as painted, so that the
    // cell is drawn again. The given of cell 1 is found at index 0.
    puzzle_core::circle(circled, {5});
    const puzzle_core::SetterGivens start = puzzle_core::setterGivens(circled);
    ASSERT_TRUE(start.givens);
    EXPECT_EQ(start.givens->givens[0], 1);
    EXPECT_TRUE(circledCells(circled).empty());
    EXPECT_EQ(start.changes.painted, std::vector<byte>{5});
}

// The view shows the first solution's digits, the second's where they
// differ, and marks where every solution agrees; it changes nothing and
// ends with the next change of the givens or the mode.
TEST(SetterAnswers, theDifferenceShowsTwoSolutionsUntilTheGivensChange)
{
    // Two givens leave 14 open cells and more than one solution. The assertion on the count
    // matters because the second solution is compared below.
    PuzzleCore puzzle = givens({1, 16});
    const solver::Puzzle p = searched(puzzle);
    const solver::SetterAnalysis a = solver::analyse(p);
    ASSERT_EQ(a.count, solver::SolutionCount::several);
    std::vector<int> differ, agreed;
    for (int c = 0; c < 16; ++c) {
        // Givens are skipped, since they get none of the three looks counted here.
        if (p.givens[c] != 0)
            continue;
        if (a.first[c] != a.second[c])
            differ.push_back(c + 1);
        if (a.agreed[c] != 0)
            agreed.push_back(c + 1);
    }
    ASSERT_FALSE(differ.empty());
    const game_unit::Board before = puzzle.board;
    const std::size_t steps = puzzle.history.undoCount();
    const Changes changes = puzzle_core::showDifference(puzzle, p, a);
    EXPECT_TRUE(changes.board && changes.message);
    EXPECT_EQ(puzzle.message,
              QStringLiteral("twee oplossingen: blauw waar ze verschillen, groen waar elke oplossing gelijk is"));
    EXPECT_EQ(cellsThatLook(puzzle, CellLook::differs), differ);
    EXPECT_EQ(cellsThatLook(puzzle, CellLook::agreed), agreed);
    // The 14 open cells split into three looks. What remains after the differing and the agreed
    // ones are cells where the two solutions shown happen to be equal while some other solution is
    // not.
    EXPECT_EQ(cellsThatLook(puzzle, CellLook::solution).size(), 14 - differ.size() - agreed.size());
    EXPECT_EQ(puzzle.board, before);
    EXPECT_EQ(puzzle.history.undoCount(), steps);

    EXPECT_TRUE(puzzle_core::endStaleView(puzzle).none());
    // A typed given makes the view stale at once: fittingView refuses it although setterView is
    // still set, and endStaleView then clears it and asks for the board to be drawn again.
    puzzle_core::select(puzzle, 6);
    puzzle_core::typeDigit(puzzle, 5);
    EXPECT_EQ(puzzle_core::fittingView(puzzle), nullptr);
    EXPECT_TRUE(puzzle_core::endStaleView(puzzle).board);
    EXPECT_FALSE(puzzle.setterView);

    // Undo brings back the givens that the analysis was made for, so the same answer can be shown
    // again. This time the mode changes and the givens do not, which ends the view just as well.
    puzzle_core::undo(puzzle);
    puzzle_core::showDifference(puzzle, p, a);
    ASSERT_NE(puzzle_core::fittingView(puzzle), nullptr);
    puzzle_core::enterMode(puzzle, puzzle_core::modePlay);
    EXPECT_EQ(puzzle_core::fittingView(puzzle), nullptr);
}

// Each answer with nothing to show says why; none names the suspect givens
// as the check does.
TEST(SetterAnswers, countsWithNothingToShowAreSaid)
{
    PuzzleCore none = givens({1, 2, 3});
    // Three givens from the solution and a 1 in cell 4 leave no solution. The circle on cell 4
    // shows that the check has named it, and no view is opened.
    game_unit::placeDigit(none.board, 4, 1, 1);
    const solver::Puzzle p = searched(none);
    puzzle_core::showDifference(none, p, solver::analyse(p));
    EXPECT_EQ(none.message, QStringLiteral("geen oplossing: controleer de gegeven cijfers"));
    EXPECT_NE(none.marked[4], 0);
    EXPECT_FALSE(none.setterView);

    // With all 16 cells given there is exactly one solution, so there is neither a difference to
    // show nor a digit to propose.
    PuzzleCore one = givens({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    const solver::Puzzle full = searched(one);
    const solver::SetterAnalysis unique = solver::analyse(full);
    puzzle_core::showDifference(one, full, unique);
    EXPECT_EQ(one.message, QStringLiteral("één oplossing: er is geen verschil"));
    puzzle_core::showProposal(one, full, unique);
    EXPECT_EQ(one.message, QStringLiteral("al uniek: er hoeft geen cijfer bij"));
    EXPECT_FALSE(one.setterView);

    // Asking which givens can go makes sense only when the solution is unique; a single given
    // leaves several.
    PuzzleCore several = givens({1});
    const solver::Puzzle few = searched(several);
    puzzle_core::showRemovable(several, few, solver::analyse(few));
    EXPECT_EQ(several.message, QStringLiteral("meer oplossingen: zet eerst een cijfer erbij"));
    EXPECT_FALSE(several.setterView);
}

// A proposal leaves one solution when one given can; placing it is one
// change, which ends the view.
TEST(SetterAnswers, theProposalIsPlacedAsOneChange)
{
    PuzzleCore puzzle = givens({1, 2});
    // Without a proposal on view there is nothing to place, and the result is empty.
    EXPECT_FALSE(puzzle_core::placeProposal(puzzle));
    const solver::Puzzle p = searched(puzzle);
    const solver::SetterAnalysis a = solver::analyse(p);
    ASSERT_TRUE(a.proposal.settles);
    const std::size_t steps = puzzle.history.undoCount();
    puzzle_core::showProposal(puzzle, p, a);
    EXPECT_TRUE(puzzle.message.contains(QStringLiteral("dan uniek"))) << puzzle.message.toStdString();
    // The analysis counts cells from 0 and the board from 1, hence the added one here and below.
    EXPECT_EQ(cellsThatLook(puzzle, CellLook::proposed), std::vector<int>{a.proposal.cell + 1});
    EXPECT_EQ(givenCells(puzzle), (std::vector<int>{1, 2}));
    EXPECT_EQ(puzzle.history.undoCount(), steps);

    const auto placed = puzzle_core::placeProposal(puzzle);
    ASSERT_TRUE(placed);
    EXPECT_TRUE(placed->board && placed->cells && placed->message);
    EXPECT_EQ(puzzle.message, QStringLiteral("voorgesteld cijfer gezet"));
    // The list is in rising order, and the proposed cell can be put last because cells 1 and 2 are
    // already given.
    EXPECT_EQ(givenCells(puzzle), (std::vector<int>{1, 2, a.proposal.cell + 1}));
    EXPECT_EQ(puzzle.board.cells[a.proposal.cell + 1].digit, a.proposal.digit);
    // Solving the board afresh checks the claim of the message, that the puzzle is unique with
    // this digit, without relying on the analysis.
    EXPECT_EQ(solver::countSolutions(solver::puzzleFromBoard(puzzle.board)), solver::SolutionCount::one);
    EXPECT_EQ(puzzle.history.undoCount(), steps + 1);
    EXPECT_FALSE(puzzle.setterView);
    puzzle_core::undo(puzzle);
    EXPECT_EQ(givenCells(puzzle), (std::vector<int>{1, 2}));
}

// A proposal shown for other givens is not placed.
TEST(SetterAnswers, aChangeBetweenThePressesEndsTheProposal)
{
    PuzzleCore puzzle = givens({1});
    const solver::Puzzle p = searched(puzzle);
    puzzle_core::showProposal(puzzle, p, solver::analyse(p));
    ASSERT_EQ(cellsThatLook(puzzle, CellLook::proposed).size(), 1u);
    // A given typed in cell 16 means the proposal was worked out for other givens. The second
    // press must then place nothing, leaving just the cells 1 and 16.
    puzzle_core::select(puzzle, 16);
    puzzle_core::typeDigit(puzzle, 2);
    EXPECT_FALSE(puzzle_core::placeProposal(puzzle));
    EXPECT_EQ(givenCells(puzzle), (std::vector<int>{1, 16}));
}

TEST(SetterAnswers, theRemovableGivensAreMarked)
{
    PuzzleCore puzzle = givens({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    const solver::Puzzle p = searched(puzzle);
    const solver::SetterAnalysis a = solver::analyse(p);
    std::vector<int> redundant;
    // Each cell listed can go on its own, which does not mean that they can all go together. The
    // view only marks them, so all 16 givens are still there afterwards.
    for (int c : a.redundant)
        redundant.push_back(c + 1);
    ASSERT_FALSE(redundant.empty());
    puzzle_core::showRemovable(puzzle, p, a);
    EXPECT_EQ(cellsThatLook(puzzle, CellLook::removable), redundant);
    EXPECT_EQ(puzzle.message,
              QStringLiteral("oranje: elk van deze %1 cijfers kan weg, de oplossing blijft uniek").arg(redundant.size()));
    EXPECT_EQ(givenCells(puzzle).size(), 16u);
}

// Minimal givens keep one solution, free or symmetric, and come as one
// change that undo takes back whole.
TEST(TakeMinimal, minimalGivensKeepOneSolutionAndAreOneChange)
{
    for (const bool symmetric : {false, true}) {
        PuzzleCore puzzle = givens({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
        const std::size_t steps = puzzle.history.undoCount();
        // minimizeGivens removes givens from this copy; the board keeps its 16 until takeMinimal
        // carries the result over.
        solver::Puzzle minimal = searched(puzzle);
        const solver::MinimizeResult result = solver::minimizeGivens(minimal, solver::MinimizeOptions{symmetric, true});
        const Changes changes = puzzle_core::takeMinimal(puzzle, minimal, result);
        EXPECT_TRUE(changes.cells && changes.message);
        EXPECT_TRUE(puzzle.message.contains(QStringLiteral("cijfers weggehaald; de oplossing blijft uniek")))
            << puzzle.message.toStdString();
        const solver::Puzzle left = solver::puzzleFromBoard(puzzle.board);
        EXPECT_EQ(solver::countSolutions(left), solver::SolutionCount::one);
        EXPECT_LT(givenCells(puzzle).size(), 16u);
        // No given (no opposite pair, when symmetric) can go any more.
        for (int c = 0; c < 16; ++c) {
            if (symmetric) {
                // Symmetry is a half turn of the board: index c pairs with 15 - c, so 0 goes with
                // 15 and 5 with 10. Both are given or neither is.
                EXPECT_EQ(left.givens[c] != 0, left.givens[15 - c] != 0) << c;
            }
            if (left.givens[c] == 0)
                continue;
            // Taking away a given can add solutions but never lose the one there is, so a given
            // that is needed must leave several when it goes. In the symmetric case its partner
            // goes with it, since only whole pairs may be removed.
            solver::Puzzle fewer = left;
            fewer.givens[c] = 0;
            if (symmetric)
                fewer.givens[15 - c] = 0;
            EXPECT_EQ(solver::countSolutions(fewer), solver::SolutionCount::several) << c;
        }
        EXPECT_EQ(puzzle.history.undoCount(), steps + 1);
        puzzle_core::undo(puzzle);
        EXPECT_EQ(givenCells(puzzle).size(), 16u);
    }
}

TEST(TakeMinimal, minimalNeedsOneSolution)
{
    PuzzleCore puzzle = givens({1});
    const std::size_t steps = puzzle.history.undoCount();
    solver::Puzzle minimal = searched(puzzle);
    // One given leaves several solutions, so there is no unique solution to keep. takeMinimal then
    // only sets the message; the givens and the history stay as they were.
    const solver::MinimizeResult result = solver::minimizeGivens(minimal, false);
    puzzle_core::takeMinimal(puzzle, minimal, result);
    EXPECT_EQ(puzzle.message, QStringLiteral("meer oplossingen: zet eerst een cijfer erbij"));
    EXPECT_EQ(givenCells(puzzle), std::vector<int>{1});
    EXPECT_EQ(puzzle.history.undoCount(), steps);
}

TEST(SetStatus, theStatusIsShownInTheCaption)
{
    PuzzleCore puzzle;
    // The status is kept apart from the message line, so only the caption has to be drawn again.
    const Changes changes = puzzle_core::setStatus(puzzle, QStringLiteral("uniek"));
    EXPECT_EQ(puzzle.setterStatus, QStringLiteral("uniek"));
    EXPECT_TRUE(changes.caption);
    EXPECT_FALSE(changes.message || changes.board);
}

}  // namespace
