// Mode changes and the hint button's search on the open puzzle, without a
// window.
#include "puzzle_core/hints.h"
#include "puzzle_core/modes.h"
#include "puzzle_core/puzzle_core.h"

#include "loaded_puzzle.h"

#include <gtest/gtest.h>

namespace {

using game_unit::byte;
using core_test::loaded;
using core_test::singles;
using puzzle_core::PuzzleCore;

// The two modes alone do not fix the answer: from grid to grid, select is 0 while cell 7 is chosen
// and 1 while none is. The last row asks for mode 9, which gets select 0 and an empty message.
TEST(Modes, enteringAModeSaysWhatToDoAndWhereTheSelectionGoes)
{
    PuzzleCore puzzle;
    const struct {
        byte from, selection, to;
        byte select;
        const char* message;
    } cases[] = {
        {puzzle_core::modePlay, 7, puzzle_core::modeGrid, 1, "teken lijnen, klik DIGIT"},
        {puzzle_core::modeGrid, 7, puzzle_core::modeGrid, 0, "teken lijnen, klik DIGIT"},
        {puzzle_core::modeGrid, 0, puzzle_core::modeGrid, 1, "teken lijnen, klik DIGIT"},
        {puzzle_core::modeGrid, 7, puzzle_core::modeDigits, 1, "cijfers toevoegen(?), klik PLAY"},
        {puzzle_core::modeDigits, 7, puzzle_core::modePlay, 0, "zoek oplossing.."},
        {puzzle_core::modePlay, 7, 9, 0, ""},
    };
    // modeEntry takes the mode being left and the selection from the puzzle itself, so both are
    // set anew for each row.
    for (const auto& c : cases) {
        puzzle.gameMode = c.from;
        puzzle.selCell = c.selection;
        const puzzle_core::ModeEntry entry = puzzle_core::modeEntry(puzzle, c.to);
        EXPECT_EQ(entry.select, c.select) << c.message;
        EXPECT_EQ(entry.message, QString::fromUtf8(c.message));
    }
    puzzle.hintCount = 0;
    EXPECT_EQ(puzzle_core::modeEntry(puzzle, puzzle_core::modeSolved).message,
              QStringLiteral("Puzzel is opgelost. Gefeliciteerd !"));
    puzzle.hintCount = 1;
    EXPECT_EQ(puzzle_core::modeEntry(puzzle, puzzle_core::modeSolved).message,
              QStringLiteral("Puzzel is opgelost. Gefeliciteerd ! (1 hints)"));
}

TEST(Modes, groupsTooLargeAreCircledAndValidOnesGetCandidates)
{
    // Outer walls alone make the whole 4 x 4 board one group of 16 cells, over the limit of 5 that
    // holds with default options, so every cell is circled.
    PuzzleCore puzzle;
    puzzle.board.gridWidth = 4;
    puzzle.board.gridHeight = 4;
    game_unit::setOuterWalls(puzzle.board);
    const auto whole = puzzle_core::buildGroups(puzzle);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->message, QStringLiteral("fout: groep > 5"));
    EXPECT_EQ(whole->circles.size(), 16u);

    PuzzleCore valid = loaded(singles, puzzle_core::modeGrid);
    // The walls have to outlast clearCells, since buildGroups must still find groups of four. The
    // text gave cell 6, in cell 1's group, a 2; with the digits gone, cell 1 starts with all four
    // candidates.
    game_unit::clearCells(valid.board);
    EXPECT_FALSE(puzzle_core::buildGroups(valid));
    EXPECT_EQ(valid.board.cells[1].options, game_unit::sizeMask[4]);
}

TEST(Modes, clearingPlayedDigitsBringsTheirCandidatesBackAndDropsTheirCircles)
{
    PuzzleCore puzzle = loaded(singles, puzzle_core::modePlay);
    const game_unit::Board given = puzzle.board;
    // The last argument is the origin: 2 for a played digit, 1 for a given. Cell 4 holds a given
    // 2, so its circle outlasts clearPlayed and goes only when clearDigits is told to take origin
    // 1.
    game_unit::placeDigit(puzzle.board, 1, 3, 2);
    puzzle.marked[1] = 1;
    puzzle.marked[4] = 1;
    puzzle_core::clearPlayed(puzzle);
    // Comparing whole boards also covers the candidates that the played 3 took from other cells.
    EXPECT_EQ(puzzle.board, given);
    EXPECT_EQ(puzzle.marked[1], 0);
    EXPECT_EQ(puzzle.marked[4], 1);
    puzzle_core::clearDigits(puzzle, 1);
    EXPECT_EQ(puzzle.marked[4], 0);
    EXPECT_EQ(puzzle.board.cells[4].digit, 0);
}

TEST(Hints, theLadderOffersAHintThatPlacesItsDigit)
{
    PuzzleCore puzzle = loaded(singles, puzzle_core::modePlay);
    EXPECT_FALSE(puzzle_core::hintBlocker(puzzle));
    const puzzle_core::HintOffer offer = puzzle_core::searchHint(puzzle);
    ASSERT_TRUE(offer.hint);
    ASSERT_TRUE(offer.hint.places());
    EXPECT_TRUE(offer.message.endsWith(QString::number(offer.hint.place.digit)));
    EXPECT_TRUE(puzzle_core::carryOut(offer.hint, puzzle.board));
    EXPECT_EQ(puzzle.board.cells[offer.hint.place.cell].digit, offer.hint.place.digit);
}

TEST(Hints, aBrokenOrFullBoardOffersNoHint)
{
    PuzzleCore broken = loaded(singles, puzzle_core::modePlay);
    // An open cell without candidates cannot be filled any more, so it blocks the search and is
    // circled.
    broken.board.cells[1].options = 0;
    const auto blocker = puzzle_core::hintBlocker(broken);
    ASSERT_TRUE(blocker);
    EXPECT_EQ(blocker->circles, std::vector<byte>{1});

    PuzzleCore full = loaded(singles, puzzle_core::modePlay);
    full.options.candidates = true;
    // Four givens leave twelve cells open and singles alone solve this puzzle, so sixteen rounds
    // are enough, and they bound the loop.
    for (int i = 0; i < 16; ++i) {
        const puzzle_core::HintOffer offer = puzzle_core::searchHint(full);
        if (!offer.hint)
            break;
        puzzle_core::carryOut(offer.hint, full.board);
    }
    const puzzle_core::HintOffer last = puzzle_core::searchHint(full);
    EXPECT_FALSE(last.hint);
    EXPECT_TRUE(last.solved);
    // The board is still the full one of the search before; the option alone changes the answer.
    full.options.candidates = false;
    EXPECT_EQ(puzzle_core::searchHint(full).message, QStringLiteral("selecteer OPTIES voor meer hulp"));
}

TEST(Hints, theCountStopsAt250)
{
    PuzzleCore puzzle;
    // The first call takes 249 to 250, the second leaves it there.
    puzzle.hintCount = 249;
    puzzle_core::countHint(puzzle);
    puzzle_core::countHint(puzzle);
    EXPECT_EQ(puzzle.hintCount, 250);
}

}  // namespace
