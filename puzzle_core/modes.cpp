// Mode changes of the open puzzle.
#include "puzzle_core/modes.h"

#include "puzzle_core/puzzle_core.h"
#include "translations/texts.h"

namespace puzzle_core {

ModeEntry modeEntry(const PuzzleCore& puzzle, byte m)
{
    switch (m) {
    case modeGrid: {
        const bool keeps = puzzle.gameMode == modeGrid && puzzle.selCell != 0;
        return {keeps ? byte{0} : byte{1}, Texts::tr("teken lijnen, klik DIGIT")};
    }
    case modeDigits: return {1, Texts::tr("cijfers toevoegen(?), klik PLAY")};
    case modePlay: return {0, Texts::tr("zoek oplossing..")};
    case modeSolved:
        return {0, puzzle.hintCount > 0
                       ? Texts::tr("Puzzel is opgelost. Gefeliciteerd ! (%1 hints)").arg(puzzle.hintCount)
                       : Texts::tr("Puzzel is opgelost. Gefeliciteerd !")};
    default: return {};
    }
}

std::optional<Finding> buildGroups(PuzzleCore& puzzle)
{
    const game_unit::TGroupResult result = game_unit::makeGroups(puzzle.board, puzzle.options.largestGroup());
    switch (result.kind) {
    case game_unit::groupsOk:
        game_unit::initOptions(puzzle.board);
        return std::nullopt;
    case game_unit::tooManyGroups: return Finding{Texts::tr("fout: teveel groepen"), {}, 0};
    default: {
        Finding finding{puzzle.options.largeGroups ? Texts::tr("fout: groep > 9") : Texts::tr("fout: groep > 5"), {}, 0};
        const int n = game_unit::cellCount(puzzle.board);
        for (int c = 1; c <= n; ++c)
            if (puzzle.board.cells[c].group == result.badGroup)
                finding.circles.push_back(static_cast<byte>(c));
        return finding;
    }
    }
}

void clearDigits(PuzzleCore& puzzle, byte origin)
{
    const int n = game_unit::cellCount(puzzle.board);
    for (int c = 1; c <= n; ++c)
        if (puzzle.board.cells[c].origin == origin)
            puzzle.marked[c] = 0;
    game_unit::clearDigits(puzzle.board, origin);
    puzzle.commit();
}

void clearPlayed(PuzzleCore& puzzle)
{
    const Action action(puzzle);
    clearDigits(puzzle, 2);
    game_unit::resetOptions(puzzle.board);
}

}  // namespace puzzle_core
