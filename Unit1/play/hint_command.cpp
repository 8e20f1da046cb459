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
    if (form.state.hintCount < maxHintCount)
        ++form.state.hintCount;
}

// A hint that places a digit: the message ends in the digit and the cursor
// goes to its cell; the next press carries it out.
void offerPlacing(TForm1& form, const QString& text, const game_unit::TDigitHint& hint, byte kind)
{
    setMsg(form, QString(text).arg(hint.digit));
    selectCell(form, hint.cell);
    form.state.pendingHint = kind;
    countHint(form);
}

// A hint that strikes candidates: its frames and the message; the next press
// carries it out.
void offerStriking(TForm1& form, const QString& text, const game_unit::THintMarks& marks, byte kind)
{
    showHintMarks(form, marks);
    form.state.pendingHint = kind;
    setMsg(form, text);
    countHint(form);
}

// The marks a striking hint of this kind was shown with; none for the
// other kinds.
const game_unit::THintMarks& marksOf(TForm1& form, byte kind)
{
    static const game_unit::THintMarks none{};
    switch (kind) {
    case game_unit::hintTouchBlock: return form.state.hint3;
    case game_unit::hintSubset: return form.state.hint4;
    case game_unit::hintClosedSet: return form.state.hint5;
    case game_unit::hintContradiction: return form.state.hint6;
    default: return none;
    }
}

// The digit a placing hint of this kind was shown with.
const game_unit::TDigitHint& placeOf(TForm1& form, byte kind)
{
    return kind == game_unit::hintSingle      ? form.state.hint1
           : kind == game_unit::hintOnlyPlace ? form.state.hint2
                                              : form.state.hintSolution;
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
    const byte kind = form.state.pendingHint;
    if (kind != 0) {
        const game_unit::THintMarks& marks = marksOf(form, kind);
        game_unit::carryOutHint(form.state.board, kind, placeOf(form, kind), marks);
        if (kind == game_unit::hintSingle || kind == game_unit::hintOnlyPlace || kind == game_unit::hintSolution) {
            showPlayedDigit(form);
        } else {
            for (int i = 1; i <= 6; ++i)
                if (marks[i].cell != 0)
                    paintCell(form, marks[i].cell);
        }
    }
    form.state.pendingHint = 0;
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
    const game_unit::THintMarks& marks = marksOf(form, form.state.pendingHint);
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
    if (state.gameMode != modePlay)
        return;
    if (state.pendingHint != 0) {
        applyHint(*this);
        if (state.gameMode != modePlay)
            return;
    }
    if (!checkAndReport(*this) || !givensSolvable(*this) || reportDisagreement(*this))
        return;
    game_unit::TDigitHint place{};
    game_unit::THintMarks marks{};
    byte steps = 0;
    const byte last = CheckBox1->isChecked() ? game_unit::lastRule : game_unit::hintOnlyPlace;
    switch (game_unit::findHint(state.board, last, place, marks, &steps)) {
    case game_unit::hintSingle:
        state.hint1 = place;
        offerPlacing(*this, Texts::tr("enkele optie %1"), state.hint1, game_unit::hintSingle);
        return;
    case game_unit::hintOnlyPlace:
        state.hint2 = place;
        offerPlacing(*this, Texts::tr("enige veld voor optie %1"), state.hint2, game_unit::hintOnlyPlace);
        return;
    case game_unit::hintTouchBlock:
        state.hint3 = marks;
        offerStriking(*this, Texts::tr("klik HINT om rode optie(s) te verwijderen"), state.hint3,
                      game_unit::hintTouchBlock);
        return;
    case game_unit::hintSubset:
        state.hint4 = marks;
        offerStriking(*this, Texts::tr("klik HINT om overbodige opties te verwijderen"), state.hint4,
                      game_unit::hintSubset);
        return;
    case game_unit::hintClosedSet:
        state.hint5 = marks;
        offerStriking(*this, closedSetText(state.hint5), state.hint5, game_unit::hintClosedSet);
        return;
    case game_unit::hintContradiction:
        state.hint6 = marks;
        offerStriking(*this, contradictionText(steps), state.hint6, game_unit::hintContradiction);
        return;
    default:
        break;
    }
    if (!CheckBox1->isChecked()) {
        setMsg(*this, Texts::tr("selecteer OPTIES voor meer hulp"));
        return;
    }
    if (game_unit::allFilled(state.board))
        setMode(*this, modeSolved);
    else if (findSolutionDigit(*this, state.hintSolution))
        offerPlacing(*this, Texts::tr("oplossing: optie %1"), state.hintSolution, game_unit::hintSolution);
    else
        setMsg(*this, Texts::tr("geen hints gevonden"));
}

}  // namespace unit1
