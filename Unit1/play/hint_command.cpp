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

void countHint(TForm1& form)
{
    if (form.state.puzzle.hintCount < maxHintCount)
        ++form.state.puzzle.hintCount;
}

// A hint that places a digit: the message ends in the digit and the cursor
// goes to its cell; the next press carries it out.
void offerPlacing(TForm1& form, const QString& text, byte kind, const game_unit::TDigitHint& place)
{
    setMsg(form, QString(text).arg(place.digit));
    selectCell(form, place.cell);
    form.state.puzzle.pendingHint = puzzle_core::placingHint(kind, place);
    countHint(form);
}

// A hint that strikes candidates: its frames and the message; the next press
// carries it out.
void offerStriking(TForm1& form, const QString& text, byte kind, const game_unit::THintMarks& marks)
{
    showHintMarks(form, marks);
    form.state.puzzle.pendingHint = puzzle_core::strikingHint(kind, marks);
    setMsg(form, text);
    countHint(form);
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
void applyHint(TForm1& form)
{
    const puzzle_core::PendingHint hint = form.state.puzzle.pendingHint;
    form.state.puzzle.pendingHint = {};
    if (!puzzle_core::carryOut(hint, form.state.puzzle.board))
        return;
    if (hint.places()) {
        showPlayedDigit(form);
        return;
    }
    for (int i = 1; i <= 6; ++i)
        if (hint.marks[i].cell != 0)
            paintCell(form, hint.marks[i].cell);
}

void showHintMarks(TForm1& form, game_unit::THintMarks marks)
{
    platform::Canvas& canvas = boardOutlines(form, clHintGreen);
    for (int i = 1; i <= 6; ++i) {
        const game_unit::THintMark& mark = marks[i];
        if (mark.cell == 0)
            continue;
        std::int16_t x, y;
        cellOrigin(form, mark.cell, x, y);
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

void showPendingHint(TForm1& form)
{
    const game_unit::THintMarks& marks = form.state.puzzle.pendingHint.marks;
    for (int i = 1; i <= 6; ++i)
        if (marks[i].cell != 0) {
            showHintMarks(form, marks);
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
    if (state.puzzle.gameMode != modePlay)
        return;
    if (state.puzzle.pendingHint) {
        applyHint(*this);
        if (state.puzzle.gameMode != modePlay)
            return;
    }
    if (!checkAndReport(*this) || !givensSolvable(*this) || reportDisagreement(*this))
        return;
    game_unit::TDigitHint place{};
    game_unit::THintMarks marks{};
    byte steps = 0;
    const byte last = state.puzzle.options.candidates ? game_unit::lastRule : game_unit::hintOnlyPlace;
    switch (game_unit::findHint(state.puzzle.board, last, place, marks, &steps)) {
    case game_unit::hintSingle:
        offerPlacing(*this, Texts::tr("enkele optie %1"), game_unit::hintSingle, place);
        return;
    case game_unit::hintOnlyPlace:
        offerPlacing(*this, Texts::tr("enige veld voor optie %1"), game_unit::hintOnlyPlace, place);
        return;
    case game_unit::hintTouchBlock:
        offerStriking(*this, Texts::tr("klik HINT om rode optie(s) te verwijderen"), game_unit::hintTouchBlock,
                      marks);
        return;
    case game_unit::hintSubset:
        offerStriking(*this, Texts::tr("klik HINT om overbodige opties te verwijderen"), game_unit::hintSubset,
                      marks);
        return;
    case game_unit::hintClosedSet:
        offerStriking(*this, closedSetText(marks), game_unit::hintClosedSet, marks);
        return;
    case game_unit::hintContradiction:
        offerStriking(*this, contradictionText(steps), game_unit::hintContradiction, marks);
        return;
    default:
        break;
    }
    if (!state.puzzle.options.candidates) {
        setMsg(*this, Texts::tr("selecteer OPTIES voor meer hulp"));
        return;
    }
    if (game_unit::allFilled(state.puzzle.board))
        setMode(*this, modeSolved);
    else if (game_unit::TDigitHint digit{}; findSolutionDigit(*this, digit))
        offerPlacing(*this, Texts::tr("oplossing: optie %1"), game_unit::hintSolution, digit);
    else
        setMsg(*this, Texts::tr("geen hints gevonden"));
}

}  // namespace unit1
