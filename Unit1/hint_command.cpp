// The hint button.
#include "Unit1/hint_command.h"

#include "Unit1/TForm1.h"
#include "Unit1/board_input.h"
#include "Unit1/board_view.h"
#include "Unit1/check_report.h"
#include "Unit1/colours.h"
#include "Unit1/mode_display.h"
#include "Unit1/solution_report.h"
#include "Unit1/window_state.h"

namespace unit1 {

using game_unit::cells;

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
    setMsg(text + QString::number(hint.digit));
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

// Strikes the red candidates of one entry and repaints its cell, which also
// wipes the entry's frames.
void strikeAndRepaint(const game_unit::THintMark& mark)
{
    cells[mark.cell].options &= static_cast<byte>(mark.remove ^ game_unit::allDigits);
    paintCell(mark.cell);
}

}  // namespace

void applyHint()
{
    switch (pendingHint) {
    case 1:
        playDigit(hint1.cell, hint1.digit);
        break;
    case 2:
        playDigit(hint2.cell, hint2.digit);
        break;
    case 3:
        // Only the first entry loses candidates; the others carried green
        // frames alone.
        strikeAndRepaint(hint3[1]);
        for (int i = 2; i <= 6; ++i) {
            if (hint3[i].cell != 0 && hint3[i].keep != 0)
                paintCell(hint3[i].cell);
        }
        break;
    case 4:
        for (int i = 1; i <= 5; ++i) {
            if (hint4[i].cell != 0)
                strikeAndRepaint(hint4[i]);
        }
        break;
    default:
        break;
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

// Only in play mode. A pending single or only-place hint that fills the
// last cell ends the game there: the solved message stays and nothing more
// is searched. Nothing is searched either while the board disagrees with
// the known solution: rules that build on a wrong digit only spread it.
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
    if (!checkAndReport() || reportDisagreement())
        return;
    if (game_unit::findSingle(hint1)) {
        offerPlacing(QStringLiteral("enkele optie "), hint1, 1);
        return;
    }
    if (game_unit::findOnlyPlace(hint2)) {
        offerPlacing(QStringLiteral("enige veld voor optie "), hint2, 2);
        return;
    }
    if (!CheckBox1->isChecked()) {
        setMsg(QStringLiteral("selecteer OPTIES voor meer hulp"));
        return;
    }
    if (game_unit::findTouchBlock(hint3)) {
        offerStriking(QStringLiteral("klik HINT om rode optie(s) te verwijderen"), hint3, 3);
        return;
    }
    if (game_unit::findSubset(hint4)) {
        offerStriking(QStringLiteral("klik HINT om overbodige opties te verwijderen"), hint4, 4);
        return;
    }
    if (game_unit::allFilled())
        setMode(modeSolved);
    else
        setMsg(QStringLiteral("geen hints gevonden"));
}

}  // namespace unit1
