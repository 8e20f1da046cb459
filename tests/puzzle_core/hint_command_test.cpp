// The hint button on the open puzzle, without a window: a hint offered,
// then carried out by the next press, what stops the search, the count,
// the solved state and whole puzzles solved by pressing "hint" alone.
#include "puzzle_core/button_commands.h"
#include "puzzle_core/input_commands.h"
#include "puzzle_core/position_commands.h"
#include "puzzle_core/puzzle_core.h"

#include "hint_puzzles.h"
#include "loaded_puzzle.h"
#include "tests/support/corpus_files.h"
#include "tests/support/puzzle_text.h"
#include "tests/support/technique_puzzles.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

namespace {

using core_test::circledCells;
using core_test::entered;
using core_test::parsed;
using core_test::solutionOf;
using game_unit::byte;
using puzzle_core::Changes;
using puzzle_core::PuzzleCore;

const QString wrongDigit = QStringLiteral("fout: dit cijfer klopt niet");

byte bit(int d)
{
    return static_cast<byte>(1 << d);
}

QString solvedText(int count)
{
    return QStringLiteral("Puzzel is opgelost. Gefeliciteerd ! (%1 hints)").arg(count);
}

// The puzzle entered in play mode with the candidates shown.
PuzzleCore withCandidates(std::string_view text)
{
    PuzzleCore puzzle = entered(text);
    puzzle_core::setOption(puzzle, puzzle_core::Option::candidates, true);
    return puzzle;
}

// Presses "hint" until the puzzle is solved or a press shows no hint;
// gives the number of presses.
int pressUntilDone(PuzzleCore& puzzle, int limit = 1000)
{
    int presses = 0;
    while (puzzle.gameMode == puzzle_core::modePlay && presses < limit) {
        puzzle_core::pressHint(puzzle);
        ++presses;
        if (!puzzle.pendingHint)
            break;
    }
    return presses;
}

// The hint ladder carried out straight on `board`: true when it fills
// every cell.
bool rulesFinish(game_unit::Board& board)
{
    for (;;) {
        if (game_unit::checkPuzzle(board) != 0)
            return false;
        game_unit::TDigitHint place{};
        game_unit::THintMarks marks{};
        const byte kind = game_unit::findHint(board, game_unit::lastRule, place, marks);
        if (kind == 0)
            return game_unit::allFilled(board);
        game_unit::carryOutHint(board, kind, place, marks);
    }
}

int digitsOnBoard(const PuzzleCore& puzzle)
{
    int n = 0;
    for (int c = 1; c <= game_unit::cellCount(puzzle.board); ++c)
        n += puzzle.board.cells[c].digit != 0 ? 1 : 0;
    return n;
}

// The first empty cell and a candidate of it other than its solution digit
// after which the position still passes the check: a wrong digit only the
// solution can tell.
std::pair<byte, byte> wrongButUnseen(const PuzzleCore& puzzle, const std::vector<int>& solution)
{
    for (int c = 1; c <= game_unit::cellCount(puzzle.board); ++c) {
        if (puzzle.board.cells[c].digit != 0)
            continue;
        for (int d = 1; d <= 5; ++d) {
            if (d == solution[c] || !(puzzle.board.cells[c].options & bit(d)))
                continue;
            game_unit::Board tried = puzzle.board;
            game_unit::placeDigit(tried, byte(c), byte(d), 2);
            if (game_unit::checkPuzzle(tried) == 0)
                return {byte(c), byte(d)};
        }
    }
    return {0, 0};
}

TEST(PressHint, outsidePlayModeChangesNothing)
{
    PuzzleCore grid;
    puzzle_core::startEmpty(grid);
    PuzzleCore digits = entered(core_test::singlesPuzzle, false);
    PuzzleCore solved = entered(core_test::singlesPuzzle);
    puzzle_core::enterMode(solved, puzzle_core::modeSolved);
    for (PuzzleCore* puzzle : {&grid, &digits, &solved}) {
        puzzle->pendingHint = puzzle_core::placingHint(game_unit::hintSingle, {10, 1});
        puzzle->hintCount = 7;
        puzzle_core::say(*puzzle, QStringLiteral("vorige melding"));
        const game_unit::Board before = puzzle->board;
        EXPECT_TRUE(puzzle_core::pressHint(*puzzle).none());
        EXPECT_EQ(puzzle->board, before);
        EXPECT_EQ(puzzle->message, QStringLiteral("vorige melding"));
        EXPECT_EQ(puzzle->pendingHint.kind, game_unit::hintSingle);
        EXPECT_EQ(puzzle->hintCount, 7);
    }
}

// A placing hint selects its cell and places nothing; the next press
// places it and offers the next, each press one change of the history.
TEST(PressHint, aPlacingHintIsOfferedThenCarriedOutOnTheNextPress)
{
    PuzzleCore puzzle = entered(core_test::singlesPuzzle);
    const Changes offered = puzzle_core::pressHint(puzzle);
    EXPECT_EQ(puzzle.message, QStringLiteral("enkele optie 1"));
    EXPECT_EQ(puzzle.selCell, 10);
    EXPECT_EQ(puzzle.pendingHint.kind, game_unit::hintSingle);
    EXPECT_EQ(puzzle.hintCount, 1);
    EXPECT_EQ(puzzle.board.cells[10].digit, 0);
    EXPECT_TRUE(offered.message && offered.selection);
    EXPECT_FALSE(offered.cells || offered.hintMarks);
    EXPECT_EQ(puzzle.history.undoCount(), 0u);

    const Changes played = puzzle_core::pressHint(puzzle);
    EXPECT_EQ(puzzle.board.cells[10].digit, 1);
    EXPECT_EQ(puzzle.board.cells[10].origin, 2);
    EXPECT_TRUE(puzzle.message.startsWith(QStringLiteral("enkele optie ")));
    EXPECT_EQ(puzzle.pendingHint.kind, game_unit::hintSingle);
    EXPECT_EQ(puzzle.selCell, puzzle.pendingHint.place.cell);
    EXPECT_NE(puzzle.selCell, 10);
    EXPECT_EQ(puzzle.hintCount, 2);
    EXPECT_TRUE(played.cells && played.message && played.selection);
    EXPECT_EQ(puzzle.history.undoCount(), 1u);
}

// A striking hint shows its frames and strikes on the next press; the
// cells it marked are painted again, which wipes the frames.
TEST(PressHint, aStrikingHintIsFramedThenStruck)
{
    PuzzleCore puzzle = withCandidates(core_test::touchPuzzle);
    const byte selected = puzzle.selCell;
    const game_unit::Board before = puzzle.board;
    const Changes framed = puzzle_core::pressHint(puzzle);
    EXPECT_EQ(puzzle.message, QStringLiteral("klik HINT om rode optie(s) te verwijderen"));
    EXPECT_EQ(puzzle.pendingHint.kind, game_unit::hintTouchBlock);
    EXPECT_EQ(puzzle.pendingHint.marks[1].cell, 6);
    EXPECT_EQ(puzzle.pendingHint.marks[1].remove, bit(1));
    EXPECT_EQ(puzzle.hintCount, 1);
    EXPECT_EQ(puzzle.selCell, selected);
    EXPECT_EQ(puzzle.board, before);
    EXPECT_TRUE(framed.hintMarks && framed.message);
    EXPECT_FALSE(framed.selection);

    const Changes struck = puzzle_core::pressHint(puzzle);
    game_unit::Board after = before;
    after.cells[6].options &= static_cast<byte>(~bit(1));
    EXPECT_EQ(puzzle.board, after);
    EXPECT_EQ(puzzle.hintCount, 2);
    EXPECT_EQ(struck.painted, (std::vector<byte>{6, 2, 3, 4, 7, 8}));
    EXPECT_TRUE(struck.hintMarks);
}

TEST(PressHint, whatStopsTheSearchIsSaidAndCountsNothing)
{
    const struct {
        std::string_view text;
        bool candidates;
        QString message;
    } cases[] = {
        {core_test::touchPuzzle, false, QStringLiteral("selecteer OPTIES voor meer hulp")},
        {core_test::blocksPuzzle, true, QStringLiteral("geen hints gevonden")},
    };
    for (const auto& c : cases) {
        PuzzleCore puzzle = entered(c.text);
        puzzle_core::setOption(puzzle, puzzle_core::Option::candidates, c.candidates);
        for (int press = 0; press < 2; ++press) {
            puzzle_core::pressHint(puzzle);
            EXPECT_EQ(puzzle.message, c.message);
            EXPECT_EQ(puzzle.hintCount, 0);
            EXPECT_FALSE(puzzle.pendingHint);
            EXPECT_EQ(puzzle.gameMode, puzzle_core::modePlay);
        }
    }
}

// Groups that no digits can fill are named before any hint: the touch hint
// the rules would find here only leads to a cell without options.
TEST(PressHint, groupsWithoutSolutionAreNamedBeforeAnyHint)
{
    PuzzleCore puzzle = entered(core_test::dominoPuzzle, false);
    puzzle_core::enterMode(puzzle, puzzle_core::modePlay);  // as a puzzle saved in play mode opens
    puzzle_core::setOption(puzzle, puzzle_core::Option::candidates, true);
    const game_unit::Board before = puzzle.board;
    puzzle_core::pressHint(puzzle);
    EXPECT_EQ(puzzle.message, QStringLiteral("geen oplossing, ook zonder cijfers: controleer de groepen"));
    EXPECT_FALSE(puzzle.pendingHint);
    EXPECT_EQ(puzzle.hintCount, 0);
    EXPECT_EQ(puzzle.board, before);
}

// Whatever way givens without a solution got into play mode, the hint
// button says so, as "zoek.." does, and places nothing.
TEST(PressHint, givensWithoutSolutionGetNoHint)
{
    PuzzleCore puzzle = entered("4 4\n4 0 0 2\n0 2 3 0\n0 0 0 0\n4 0 0 0\n1 1 4 4\n1 1 4 4\n3 3 2 2\n3 3 2 2\n", false);
    puzzle_core::enterMode(puzzle, puzzle_core::modePlay);  // as a puzzle saved in play mode opens
    const game_unit::Board before = puzzle.board;
    for (int press = 0; press < 3; ++press) {
        puzzle_core::pressHint(puzzle);
        EXPECT_EQ(puzzle.message, QStringLiteral("geen oplossing: controleer de gegeven cijfers"));
        EXPECT_EQ(puzzle.board, before);
        EXPECT_FALSE(puzzle.pendingHint);
    }
}

// Nothing is counted or searched; the first wrong cell in cell order is
// named, and pressing again names it again rather than going on. Delete on
// the named cell, where the cursor stands, lets the hints go on.
TEST(PressHint, aWrongDigitBlocksTheHintUntilItIsDeleted)
{
    const solver::Puzzle p = parsed(core_test::wholePuzzle);
    const std::vector<int> solution = solutionOf(p);
    ASSERT_FALSE(solution.empty());
    PuzzleCore puzzle = entered(p);
    const game_unit::Board before = puzzle.board;
    const auto [cell, digit] = wrongButUnseen(puzzle, solution);
    ASSERT_NE(cell, 0);
    puzzle_core::select(puzzle, cell);
    puzzle_core::typeDigit(puzzle, digit);
    ASSERT_EQ(puzzle.board.cells[cell].digit, digit);
    const int digits = digitsOnBoard(puzzle);
    for (int press = 0; press < 2; ++press) {
        const Changes changes = puzzle_core::pressHint(puzzle);
        EXPECT_EQ(puzzle.message, wrongDigit);
        EXPECT_EQ(circledCells(puzzle), std::vector<byte>{cell});
        EXPECT_EQ(changes.circled, std::vector<byte>{cell});
        EXPECT_EQ(puzzle.selCell, cell);
        EXPECT_EQ(puzzle.hintCount, 0);
        EXPECT_FALSE(puzzle.pendingHint);
        EXPECT_EQ(digitsOnBoard(puzzle), digits);
    }
    puzzle_core::pressKey(puzzle, puzzle_core::Key::del, false, false);
    EXPECT_EQ(puzzle.board, before);
    EXPECT_TRUE(circledCells(puzzle).empty());
    puzzle_core::pressHint(puzzle);
    EXPECT_TRUE(puzzle.message.startsWith(QStringLiteral("enkele optie ")));
    EXPECT_EQ(puzzle.hintCount, 1);
}

// With warnings off a played digit is never named at once; with them on a
// wrong one is, and a right one never.
TEST(PressHint, aWrongDigitIsNamedAtOnceOnlyWithWarnings)
{
    const solver::Puzzle p = parsed(core_test::wholePuzzle);
    const std::vector<int> solution = solutionOf(p);
    for (const bool warnings : {true, false}) {
        PuzzleCore puzzle = entered(p);
        puzzle_core::setOption(puzzle, puzzle_core::Option::warnings, warnings);
        PuzzleCore right = puzzle;
        const auto [cell, digit] = wrongButUnseen(puzzle, solution);
        ASSERT_NE(cell, 0);
        puzzle_core::select(puzzle, cell);
        puzzle_core::typeDigit(puzzle, digit);
        ASSERT_EQ(puzzle.board.cells[cell].digit, digit);
        EXPECT_EQ(puzzle.message, warnings ? wrongDigit : QStringLiteral("zoek oplossing.."));
        EXPECT_EQ(circledCells(puzzle), warnings ? std::vector<byte>{cell} : std::vector<byte>{});
        EXPECT_EQ(puzzle.selCell, cell);

        puzzle_core::select(right, cell);
        puzzle_core::typeDigit(right, byte(solution[cell]));
        EXPECT_EQ(right.message, QStringLiteral("zoek oplossing.."));
        EXPECT_TRUE(circledCells(right).empty());
    }
}

TEST(PressHint, theCountStopsAt250)
{
    PuzzleCore puzzle = entered(core_test::singlesPuzzle);
    puzzle.hintCount = 249;
    puzzle_core::pressHint(puzzle);
    EXPECT_EQ(puzzle.hintCount, 250);
    puzzle_core::pressHint(puzzle);
    EXPECT_EQ(puzzle.board.cells[10].digit, 1);
    EXPECT_EQ(puzzle.pendingHint.kind, game_unit::hintSingle);
    EXPECT_EQ(puzzle.hintCount, 250);
    pressUntilDone(puzzle);
    EXPECT_EQ(puzzle.message, solvedText(250));
}

// The press that fills the last cell ends in the solved state and says so,
// even without the candidates shown, and searches no further.
TEST(PressHint, theLastHintEndsInTheSolvedState)
{
    PuzzleCore puzzle = entered(core_test::singlesPuzzle);
    EXPECT_EQ(pressUntilDone(puzzle), 13);
    EXPECT_EQ(puzzle.gameMode, puzzle_core::modeSolved);
    EXPECT_EQ(puzzle.message, solvedText(12));
    EXPECT_FALSE(puzzle.pendingHint);
    EXPECT_TRUE(puzzle_core::pressHint(puzzle).none());
    EXPECT_EQ(puzzle.message, solvedText(12));
}

TEST(PressHint, aWholePuzzleIsSolvedByHintsAlone)
{
    const solver::Puzzle p = parsed(core_test::wholePuzzle);
    PuzzleCore puzzle = withCandidates(core_test::wholePuzzle);
    EXPECT_EQ(pressUntilDone(puzzle), 23);
    EXPECT_EQ(puzzle.gameMode, puzzle_core::modeSolved);
    EXPECT_EQ(puzzle.message, solvedText(22));
    for (int c = 1; c <= p.cellCount(); ++c) {
        EXPECT_EQ(int(puzzle.board.cells[c].digit), int(p.solution[c - 1])) << c;
        EXPECT_EQ(int(puzzle.board.cells[c].origin), p.givens[c - 1] != 0 ? 1 : 2) << c;
    }
}

// A whole puzzle that needs the contradiction rule, by the button alone.
TEST(PressHint, aPuzzleThatNeedsContradictionsIsSolvedByHintsAlone)
{
    const solver::Puzzle p = parsed(test_support::contradictionPuzzle);
    const std::vector<int> solution = solutionOf(p);
    ASSERT_FALSE(solution.empty());
    PuzzleCore puzzle = withCandidates(test_support::contradictionPuzzle);
    pressUntilDone(puzzle);
    EXPECT_EQ(puzzle.gameMode, puzzle_core::modeSolved);
    for (int c = 1; c <= p.cellCount(); ++c)
        EXPECT_EQ(int(puzzle.board.cells[c].digit), solution[c]) << c;
}

// Where no technique helps on a puzzle with one solution, the hint shows a
// digit of that solution and plays it on the next press.
TEST(PressHint, theLastResortShowsADigitOfTheSolution)
{
    const std::vector<int> solution = solutionOf(parsed(test_support::stuckPuzzle));
    ASSERT_FALSE(solution.empty());
    PuzzleCore puzzle = withCandidates(test_support::stuckPuzzle);
    EXPECT_FALSE(rulesFinish(puzzle.board));
    ASSERT_EQ(game_unit::checkPuzzle(puzzle.board), 0);
    puzzle_core::pressHint(puzzle);
    EXPECT_EQ(puzzle.pendingHint.kind, game_unit::hintSolution);
    const byte cell = puzzle.selCell;
    ASSERT_NE(cell, 0);
    EXPECT_EQ(puzzle.board.cells[cell].digit, 0);
    EXPECT_EQ(puzzle.message, QStringLiteral("oplossing: optie %1").arg(solution[cell]));
    for (int c = 1; c < cell; ++c)
        EXPECT_NE(puzzle.board.cells[c].digit, 0) << c;
    puzzle_core::pressHint(puzzle);
    EXPECT_EQ(int(puzzle.board.cells[cell].digit), solution[cell]);
    EXPECT_EQ(puzzle.board.cells[cell].origin, 2);
}

// Without a unique solution there is no last resort.
TEST(PressHint, noLastResortWithoutAUniqueSolution)
{
    EXPECT_TRUE(solutionOf(parsed(core_test::blocksPuzzle)).empty());
    PuzzleCore puzzle = withCandidates(core_test::blocksPuzzle);
    puzzle_core::pressHint(puzzle);
    EXPECT_EQ(puzzle.message, QStringLiteral("geen hints gevonden"));
    EXPECT_FALSE(puzzle.pendingHint);
}

// Every published puzzle is finished by the rules, and by the button, to
// its published solution.
TEST(PressHint, corpusPuzzlesAreSolvedByHintsAlone)
{
    const auto files = test_support::corpusFiles({"le5"});
    if (files.empty())
        GTEST_SKIP() << "BROKKEL_CORPUS not set or without le5 puzzles";
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        const auto p = test_support::readPuzzleFile(file);
        ASSERT_TRUE(p && !p->solution.empty());
        game_unit::Board board;
        ASSERT_TRUE(test_support::loadPuzzle(board, *p).givensPlaced);
        EXPECT_TRUE(rulesFinish(board));

        PuzzleCore puzzle = entered(*p);
        ASSERT_EQ(puzzle.gameMode, puzzle_core::modePlay);
        puzzle_core::setOption(puzzle, puzzle_core::Option::candidates, true);
        pressUntilDone(puzzle, 2000);
        EXPECT_EQ(puzzle.gameMode, puzzle_core::modeSolved);
        for (int c = 1; c <= p->cellCount(); ++c)
            EXPECT_EQ(int(puzzle.board.cells[c].digit), int(p->solution[c - 1])) << c;
        EXPECT_TRUE(puzzle.message.startsWith(QStringLiteral("Puzzel is opgelost. Gefeliciteerd ! (")));
    }
}

// Every published puzzle: one wrong digit, still a candidate, at a random
// empty cell. The press shows the check's finding or names the digit, and
// never places one; with the digit deleted the hint button goes on and
// places only digits of the solution.
TEST(PressHint, aWrongDigitIsNeverBuiltUponInTheCorpus)
{
    const auto files = test_support::corpusFiles({"le5"});
    if (files.empty())
        GTEST_SKIP() << "BROKKEL_CORPUS not set or without le5 puzzles";
    std::mt19937 random(11);
    int named = 0;
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        const auto p = test_support::readPuzzleFile(file);
        ASSERT_TRUE(p && !p->solution.empty());
        PuzzleCore puzzle = entered(*p);
        ASSERT_EQ(puzzle.message, QStringLiteral("zoek oplossing.."));
        puzzle_core::setOption(puzzle, puzzle_core::Option::candidates, true);
        std::vector<std::pair<byte, byte>> choices;
        for (int c = 1; c <= p->cellCount(); ++c)
            for (int d = 1; d <= 5; ++d)
                if (puzzle.board.cells[c].digit == 0 && d != int(p->solution[c - 1])
                    && (puzzle.board.cells[c].options & bit(d)))
                    choices.emplace_back(byte(c), byte(d));
        ASSERT_FALSE(choices.empty());
        const auto [cell, digit] = choices[random() % choices.size()];
        puzzle_core::select(puzzle, cell);
        puzzle_core::typeDigit(puzzle, digit);
        const int digits = digitsOnBoard(puzzle);
        const bool checkFails = game_unit::checkPuzzle(puzzle.board) != 0;
        puzzle_core::pressHint(puzzle);
        EXPECT_EQ(digitsOnBoard(puzzle), digits);
        if (checkFails) {
            EXPECT_TRUE(puzzle.message == QStringLiteral("geen opties in veld ")
                        || puzzle.message.endsWith(QStringLiteral(" mist in groep ")));
        } else {
            EXPECT_EQ(puzzle.message, wrongDigit);
            EXPECT_EQ(puzzle.selCell, cell);
            ++named;
        }
        puzzle_core::pressKey(puzzle, puzzle_core::Key::del, false, false);
        pressUntilDone(puzzle, 2000);
        for (int c = 1; c <= p->cellCount(); ++c)
            EXPECT_TRUE(puzzle.board.cells[c].digit == 0 || puzzle.board.cells[c].digit == p->solution[c - 1]) << c;
    }
    EXPECT_GT(named, 0);
}

}  // namespace
