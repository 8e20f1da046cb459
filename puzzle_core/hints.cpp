// The hint button's search.
#include "puzzle_core/hints.h"

#include "puzzle_core/puzzle_core.h"
#include "translations/texts.h"

namespace puzzle_core {

namespace {

constexpr byte maxHintCount = 250;

// "gesloten groepje van 3: ...": the members are the entries after the
// first, each with its candidates in green.
QString closedSetText(const game_unit::THintMarks& marks)
{
    int members = 0;
    for (int i = 2; i <= game_unit::maxMarks; ++i)
        members += marks[i].cell != 0 ? 1 : 0;
    return Texts::tr("gesloten groepje van %1: klik HINT om rode optie(s) te verwijderen").arg(members);
}

// "rode optie loopt vast na 4 stappen: ...": the trial broke after that many
// placements, the first of them the red candidate itself.
QString contradictionText(byte steps)
{
    return steps == 1 ? Texts::tr("rode optie loopt direct vast: klik HINT om die te verwijderen")
                      : Texts::tr("rode optie loopt vast na %1 stappen: klik HINT om die te verwijderen").arg(steps);
}

// The lowest empty cell whose candidates still hold its digit of the one
// solution; false without a unique solution or such a cell.
bool solutionDigit(PuzzleCore& puzzle, game_unit::TDigitHint& hint)
{
    const SolutionDigits* solution = uniqueSolution(puzzle.knownSolution, puzzle.board);
    if (solution == nullptr)
        return false;
    const int n = game_unit::cellCount(puzzle.board);
    for (int c = 1; c <= n; ++c) {
        const byte digit = (*solution)[c];
        if (puzzle.board.cells[c].digit == 0 && digit >= 1 && digit <= game_unit::maxMembers
            && (puzzle.board.cells[c].options & (1u << digit)) != 0) {
            hint = {static_cast<byte>(c), digit};
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<Finding> hintBlocker(PuzzleCore& puzzle)
{
    if (auto finding = checkFinding(puzzle.board))
        return finding;
    if (auto finding = noSolutionFinding(puzzle.knownSolution, puzzle.board))
        return finding;
    return disagreementFinding(puzzle.knownSolution, puzzle.board);
}

HintOffer searchHint(PuzzleCore& puzzle)
{
    game_unit::TDigitHint place{};
    game_unit::THintMarks marks{};
    byte steps = 0;
    const byte last = puzzle.options.candidates ? game_unit::lastRule : game_unit::hintOnlyPlace;
    switch (const byte kind = game_unit::findHint(puzzle.board, last, place, marks, &steps)) {
    case game_unit::hintSingle:
        return {placingHint(kind, place), Texts::tr("enkele optie %1").arg(place.digit)};
    case game_unit::hintOnlyPlace:
        return {placingHint(kind, place), Texts::tr("enige veld voor optie %1").arg(place.digit)};
    case game_unit::hintTouchBlock:
        return {strikingHint(kind, marks), Texts::tr("klik HINT om rode optie(s) te verwijderen")};
    case game_unit::hintSubset:
        return {strikingHint(kind, marks), Texts::tr("klik HINT om overbodige opties te verwijderen")};
    case game_unit::hintClosedSet: return {strikingHint(kind, marks), closedSetText(marks)};
    case game_unit::hintContradiction: return {strikingHint(kind, marks), contradictionText(steps)};
    default: break;
    }
    if (!puzzle.options.candidates)
        return {{}, Texts::tr("selecteer OPTIES voor meer hulp")};
    if (game_unit::allFilled(puzzle.board))
        return {{}, {}, true};
    if (game_unit::TDigitHint digit{}; solutionDigit(puzzle, digit))
        return {placingHint(game_unit::hintSolution, digit), Texts::tr("oplossing: optie %1").arg(digit.digit)};
    return {{}, Texts::tr("geen hints gevonden")};
}

void countHint(PuzzleCore& puzzle)
{
    if (puzzle.hintCount < maxHintCount)
        ++puzzle.hintCount;
}

}  // namespace puzzle_core
