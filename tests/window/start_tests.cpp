// The window as it opens: its state, its controls and its keyboard rule.
#include "window_fixture.h"

#include "Unit1/window_state.h"

#include <QFontInfo>
#include <QTest>

using namespace window_test;
using unit1::TForm1;

namespace {

// Checks a newly opened window against fixed expectations: its mode and board, its fixed size, and
// the look and keyboard behaviour of its controls. The layout table holds one ControlRow per
// control, and a single test walks it, finding the widget by object name and comparing place,
// caption, tooltip, font and text colour. captionOf() hides the difference between buttons and
// labels from that loop. A new control is covered by adding a row, provided its object name
// matches.
struct ControlRow {
    const char* name;
    QRect bounds;
    QString caption;
    QString tooltip;
    int fontHeight;  // 0: not checked
    bool bold;
    QColor colour;  // invalid: the system's window text
};

// Default-constructed, so isValid() is false, which the layout test takes as "use the form's own
// text colour". It must stay above layout, whose rows copy it during static initialisation in
// order of declaration.
const QColor windowText;

// Bounds are x, y, width and height in window pixels. The name must equal the widget's object
// name, since findChild() looks it up by that.
const std::vector<ControlRow> layout = {
    {"loadBtn", {8, 8, 57, 28}, "open", "puzzel openen van schijf (Ctrl+O)", 19, false, Qt::blue},
    {"storeBtn", {72, 8, 57, 28}, "save", "puzzel opslaan op schijf (Ctrl+S)", 19, false, Qt::blue},
    {"gridBtn", {160, 8, 73, 28}, "rooster", "nieuw rooster tekenen (F2)", 19, false, QColor(128, 0, 0)},
    {"digitBtn", {240, 8, 73, 28}, "cijfers", "gegeven cijfers invoeren (F3)", 19, false, QColor(128, 0, 0)},
    {"playBtn", {320, 8, 73, 28}, "zoek..", "puzzel oplossen (F4)", 19, false, Qt::black},
    {"Label3", {488, 16, 55, 16}, "versie 2.1", "", 13, false, windowText},
    {"helpBtn", {664, 8, 65, 28}, "help", "helppagina openen (F1)", 19, false, QColor(255, 0, 255)},
    {"Label1", {32, 48, 60, 15}, "horizontaal", "", 12, false, windowText},
    {"Label2", {184, 48, 45, 15}, "vertikaal", "", 12, false, windowText},
    {"CheckBox1", {320, 48, 81, 17}, "opties", "opties (kandidaten) in de vakjes tonen (F6)", 16, false, windowText},
    {"hminBtn", {8, 64, 23, 22}, "-", "een kolom minder (Ctrl+Pijl links)", 27, true, windowText},
    {"StaticText1", {32, 64, 73, 25}, "9", "", 19, true, windowText},
    {"hplusBtn", {104, 64, 23, 22}, "+", "een kolom meer (Ctrl+Pijl rechts)", 27, true, windowText},
    {"vminBtn", {160, 64, 23, 22}, "-", "een rij minder (Ctrl+Pijl omhoog)", 27, true, windowText},
    {"StaticText2", {184, 64, 73, 25}, "9", "", 19, true, Qt::black},
    {"vplusBtn", {256, 64, 23, 22}, "+", "een rij meer (Ctrl+Pijl omlaag)", 27, true, windowText},
    {"warningbox", {320, 72, 145, 17}, "waarschuwingen", "waarschuwingen na elke zet (F7)", 16, false, Qt::black},
    {"hintBtn", {488, 64, 73, 28}, "hint", "hint uitvoeren of zoeken (F5, H)", 19, false, QColor(255, 0, 255)},
    {"optresetBtn", {576, 64, 75, 28}, "reset opts.", "opties in de vakjes herstellen (F8)", 13, false, QColor(0, 128, 128)},
    {"clearBtn", {664, 64, 65, 28}, "clear", "alles wissen (Ctrl+Del)", 19, false, Qt::red},
    {"msglabel", {8, 832, 721, 25}, "teken lijnen, klik DIGIT", "", 16, false, windowText},
};

// Check boxes are QAbstractButtons too, so the first cast covers them. Other widget types give a
// null QString, which compares equal to an empty caption.
QString captionOf(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    return {};
}

}  // namespace

class StartTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;
private slots:
    void init() { form = freshWindow(); }
    void cleanup() { form.reset(); }

    void opensInGridModeWithNothingSelected()
    {
        QCOMPARE(form->windowTitle(), QString("brokkel-helper"));
        QCOMPARE(form->msglabel->text(), QString("teken lijnen, klik DIGIT"));
        QCOMPARE(state().puzzle.gameMode, 0);
        QVERIFY(form->gridBtn->latched());
        QVERIFY(!form->digitBtn->latched());
        QVERIFY(!form->playBtn->latched());
        for (auto* b : {form->hplusBtn, form->hminBtn, form->vplusBtn, form->vminBtn})
            QVERIFY(b->isEnabled());
        QCOMPARE(form->StaticText1->text(), QString("9"));
        QCOMPARE(form->StaticText2->text(), QString("9"));
        QCOMPARE(state().puzzle.selCell, 1);  // the grid cursor
        QVERIFY(!form->CheckBox1->isChecked());
        QVERIFY(!form->warningbox->isChecked());
        QVERIFY(!form->Timer1->enabled());
        QCOMPARE(form->Timer1->interval(), 333);
        // The 9 x 9 board carries its frame walls and nothing else.
        QCOMPARE(state().puzzle.board.cells[1].walls, game_unit::wallLeft | game_unit::wallTop);
        // Cell 41 is the middle of the board: 40 = 4 * 9 + 4, so row 5, column 5, touching no
        // edge.
        QCOMPARE(state().puzzle.board.cells[41].walls, 0);
        QCOMPARE(state().puzzle.board.cells[81].walls, game_unit::wallRight | game_unit::wallBottom);
    }

    void windowHasFixedClientSizeWithoutMaximise()
    {
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(form->size(), QSize(746, 872));
        QCOMPARE(form->minimumSize(), QSize(746, 872));
        QCOMPARE(form->maximumSize(), QSize(746, 872));
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    void everyControlHasItsPlaceCaptionHintAndFont()
    {
        for (const ControlRow& row : layout) {
            auto* w = form->findChild<QWidget*>(row.name);
            // Ends the test before a null pointer is used below, and prints the name that was not
            // found.
            QVERIFY2(w != nullptr, row.name);
            QCOMPARE(w->geometry(), row.bounds);
            QCOMPARE(captionOf(w), row.caption);
            QCOMPARE(w->toolTip(), row.tooltip);
            // A click must not move the keyboard focus to a control, or keys would stop reaching
            // the window.
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
            QCOMPARE(w->font().pixelSize(), row.fontHeight);
            QCOMPARE(w->font().bold(), row.bold);
            // QFontInfo reports the font really in use after matching, whereas QFont would only
            // repeat the family asked for.
            QCOMPARE(QFontInfo(w->font()).family(), QString("Liberation Sans"));
            const QColor expected = row.colour.isValid() ? row.colour : form->palette().color(QPalette::WindowText);
            // Qt keeps separate palette roles for button text and for other text, so the role to
            // read follows the widget type.
            const auto role = qobject_cast<QAbstractButton*>(w) ? QPalette::ButtonText : QPalette::WindowText;
            // Reading the Active group keeps the result the same whether or not the window has the
            // focus.
            QCOMPARE(w->palette().color(QPalette::Active, role), expected);
        }
        // The tags tell the four buttons apart by number: 1 and 2 change the width, 3 and 4 the
        // height.
        QCOMPARE(form->hplusBtn->tag, 1);
        QCOMPARE(form->hminBtn->tag, 2);
        QCOMPARE(form->vplusBtn->tag, 3);
        QCOMPARE(form->vminBtn->tag, 4);
        QCOMPARE(form->StaticText1->alignment(), Qt::AlignCenter);
        QCOMPARE(form->StaticText1->frameShadow(), QFrame::Sunken);
        QCOMPARE(form->PaintBox1->objectName(), QString("PaintBox1"));
    }

    void keysMeantForAControlGoToTheWindow()
    {
        // A check box would toggle on Space; the window takes the key first.
        QTest::keyClick(form->CheckBox1, Qt::Key_Space);
        QVERIFY(!form->CheckBox1->isChecked());
        QTest::keyClick(form->hintBtn, Qt::Key_Space);
        QTest::keyClick(form->PaintBox1, Qt::Key_Return);
        QVERIFY(!form->CheckBox1->isChecked());
    }

    void clickingAControlLeavesNoFocusOnIt()
    {
        QTest::mouseClick(form->warningbox, Qt::LeftButton);
        // The box must still toggle, which shows that refusing the focus does not cost it the
        // click.
        QVERIFY(form->warningbox->isChecked());
        QVERIFY(!form->warningbox->hasFocus());
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        QVERIFY(!form->CheckBox1->hasFocus());
    }
};

// A static object is constructed at program start, so the class is registered without being named
// elsewhere in this file.
static Register<StartTests> registerStartTests;

#include "start_tests.moc"
