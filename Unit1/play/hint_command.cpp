// The hint button: the ladder of techniques, each shown on one press and
// carried out on the next, and the last resort from the solution.
#include "Unit1/play/hint_command.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/board_input.h"
#include "Unit1/board/board_view.h"
#include "Unit1/colours.h"
#include "Unit1/play/check_report.h"
#include "Unit1/play/hint_solution.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/play/solution_report.h"
#include "Unit1/window_state.h"
#include "translations/texts.h"

namespace unit1 {


namespace {

constexpr byte maxHintCount = 250;

void countHint()
{
    if (hintCount < maxHintCount)
        ++hintCount;
}

// A hint that places a digit: the message ends in the digit and the cursor
// goes to its cell; the next press carries it out.
void offerPlacing(const QString& text, const game_unit::TDigitHint& hint, byte kind)
{
    setMsg(QString(text).arg(hint.digit));
    selectCell(hint.cell);
    pendingHint = kind;
    countHint();
}

// A hint that strikes candidates: its frames and the message; the next press
// carries it out.
void offerStriking(const QString& text, const game_unit::THintMarks& marks, byte kind)
{
    showHintMarks(marks);
    pendingHint = kind;
    setMsg(text);
    countHint();
}

// The marks a striking hint of this kind was shown with; none for the
// other kinds.
const game_unit::THintMarks& marksOf(byte kind)
{
    static const game_unit::THintMarks none{};
    switch (kind) {
    case game_unit::hintTouchBlock: return hint3;
    case game_unit::hintSubset: return hint4;
    case game_unit::hintClosedSet: return hint5;
    case game_unit::hintContradiction: return hint6;
    default: return none;
    }
}

// The digit a placing hint of this kind was shown with.
const game_unit::TDigitHint& placeOf(byte kind)
{
    return kind == game_unit::hintSingle ? hint1 : kind == game_unit::hintOnlyPlace ? hint2 : hintSolution;
}

// "gesloten groepje van 3: ...": the members are the entries after the
// first, each with its candidates in green.
QString closedSetText(const game_unit::THintMarks& marks)
{
    int members = 0;
    for (int i = 2; i <= 6; ++i)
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

}  // namespace

// Striking hints repaint every cell they marked, which also wipes their
// frames.
void applyHint()
{
    const byte kind = pendingHint;
    if (kind != 0) {
        const game_unit::THintMarks& marks = marksOf(kind);
        game_unit::carryOutHint(board, kind, placeOf(kind), marks);
        if (kind == game_unit::hintSingle || kind == game_unit::hintOnlyPlace || kind == game_unit::hintSolution) {
            showPlayedDigit();
        } else {
            for (int i = 1; i <= 6; ++i)
                if (marks[i].cell != 0)
                    paintCell(marks[i].cell);
        }
    }
    pendingHint = 0;
}

void showHintMarks(game_unit::THintMarks marks)
{
    platform::Canvas& canvas = boardOutlines(clHintGreen);
    for (int i = 1; i <= 6; ++i) {
        const game_unit::THintMark& mark = marks[i];
        if (mark.cell == 0)
            continue;
        std::int16_t x, y;
        cellOrigin(mark.cell, x, y);
        for (int d = 1; d <= 5; ++d) {
            const int left = x + optX[d] - 1;
            const int top = y + optY[d];
            const byte bit = static_cast<byte>(1 << d);
            if (mark.keep & bit) {
                canvas.pen.color = clHintGreen;
                canvas.rectangle(left, top, left + 10, top + 16);
            }
            if (mark.remove & bit) {
                canvas.pen.color = clRed;
                canvas.rectangle(left, top, left + 10, top + 16);
            }
        }
    }
}

void showPendingHint()
{
    const game_unit::THintMarks& marks = marksOf(pendingHint);
    for (int i = 1; i <= 6; ++i)
        if (marks[i].cell != 0) {
            showHintMarks(marks);
            return;
        }
}

// Only in play mode. The ladder runs up to the only place without
// "opties", to the end with it. A pending single or only-place hint that
// fills the last cell ends the game there: the solved message stays and
// nothing more is searched. Nothing is searched either on givens without a
// solution, however the puzzle came in (said as "zoek.." says it), or while
// the board disagrees with the known solution: rules that build on a wrong
// digit only spread it.
void TForm1::hintBtnClick()
{
    setActiveControlNone();
    if (gameMode != modePlay)
        return;
    if (pendingHint != 0) {
        applyHint();
        if (gameMode != modePlay)
            return;
    }
    if (!checkAndReport() || !givensSolvable() || reportDisagreement())
        return;
    game_unit::TDigitHint place{};
    game_unit::THintMarks marks{};
    byte steps = 0;
    const byte last = CheckBox1->isChecked() ? game_unit::lastRule : game_unit::hintOnlyPlace;
    switch (game_unit::findHint(board, last, place, marks, &steps)) {
    case game_unit::hintSingle:
        hint1 = place;
        offerPlacing(Texts::tr("enkele optie %1"), hint1, game_unit::hintSingle);
        return;
    case game_unit::hintOnlyPlace:
        hint2 = place;
        offerPlacing(Texts::tr("enige veld voor optie %1"), hint2, game_unit::hintOnlyPlace);
        return;
    case game_unit::hintTouchBlock:
        hint3 = marks;
        offerStriking(Texts::tr("klik HINT om rode optie(s) te verwijderen"), hint3, game_unit::hintTouchBlock);
        return;
    case game_unit::hintSubset:
        hint4 = marks;
        offerStriking(Texts::tr("klik HINT om overbodige opties te verwijderen"), hint4, game_unit::hintSubset);
        return;
    case game_unit::hintClosedSet:
        hint5 = marks;
        offerStriking(closedSetText(hint5), hint5, game_unit::hintClosedSet);
        return;
    case game_unit::hintContradiction:
        hint6 = marks;
        offerStriking(contradictionText(steps), hint6, game_unit::hintContradiction);
        return;
    default:
        break;
    }
    if (!CheckBox1->isChecked()) {
        setMsg(Texts::tr("selecteer OPTIES voor meer hulp"));
        return;
    }
    if (game_unit::allFilled(board))
        setMode(modeSolved);
    else if (findSolutionDigit(hintSolution))
        offerPlacing(Texts::tr("oplossing: optie %1"), hintSolution, game_unit::hintSolution);
    else
        setMsg(Texts::tr("geen hints gevonden"));
}

}  // namespace unit1
