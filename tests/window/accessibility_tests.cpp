// What a screen reader learns through Qt's accessibility interfaces: the
// Dutch names of the controls, the selected cell as the selection moves,
// and every new text of the message line.
#include "board_driver.h"
#include "window_fixture.h"

#include "Unit1/board/accessibility.h"
#include "Unit1/board/board_view.h"
#include "Unit1/commands/command_table.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"

#include "platform/announce.h"

#include <QAccessible>
#include <QTest>

using namespace window_test;
using unit1::TForm1;

namespace {

struct Heard {
    QObject* object;
    QAccessible::Event type;
    QString text;
};

std::vector<Heard>* heard = nullptr;

// Keeps what a screen reader would be told, with the text it would read
// through the source's accessible interface.
void listen(QAccessibleEvent& event)
{
    if (heard == nullptr)
        return;
    QAccessibleInterface* face = event.accessibleInterface();
    QString text;
    if (face != nullptr)
        text = event.type() == QAccessible::NameChanged ? face->text(QAccessible::Name)
                                                        : face->text(QAccessible::Description);
    heard->push_back({event.object(), event.type(), text});
}

QString nameOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString descriptionOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

}  // namespace

class AccessibilityTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;
    std::vector<Heard> events;

    // The texts told about `object` in events of `type`, in order.
    QStringList told(QObject* object, QAccessible::Event type) const
    {
        QStringList texts;
        for (const Heard& h : events)
            if (h.object == object && h.type == type)
                texts << h.text;
        return texts;
    }

private slots:
    void init()
    {
        form = freshWindow();
        events.clear();
        heard = &events;
        form->seams.announcer = listen;
    }
    void cleanup()
    {
        heard = nullptr;
        form.reset();
    }

    // The minus and plus buttons say which way and what; every control of
    // a command says what the command does.
    void everyControlHasADutchNameAndDescription()
    {
        QCOMPARE(nameOf(form->hminBtn), QString("Kolom minder"));
        QCOMPARE(descriptionOf(form->vplusBtn), QString("een rij meer"));
        QCOMPARE(nameOf(form->loadBtn), QString("Openen"));
        QCOMPARE(nameOf(form->StaticText1), QString("aantal kolommen"));
        QCOMPARE(nameOf(form->PaintBox1), QString("speelbord"));
        for (const unit1::WindowCommand& command : unit1::windowCommands()) {
            if (command.control == nullptr)
                continue;
            auto* control = form->findChild<QWidget*>(command.control);
            QVERIFY2(!nameOf(control).isEmpty(), command.control);
            QCOMPARE(descriptionOf(control), command.description);
        }
    }

    void cellsAreDescribedAsTheyAreShown_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("grid");
        QTest::addColumn<QString>("text");
        QTest::newRow("candidates") << 6 << false << "rij 2, kolom 2, groep van 5 cellen, opties 3 5";
        QTest::newRow("given") << 3 << false << "rij 1, kolom 3, groep van 5 cellen, gegeven 4";
        QTest::newRow("played") << 4 << false << "rij 1, kolom 4, groep van 4 cellen, gespeeld 3";
        QTest::newRow("none left") << 5 << false << "rij 2, kolom 1, groep van 5 cellen, geen opties";
        QTest::newRow("walls in grid mode") << 7 << true << "rij 2, kolom 3, muren links boven onder";
        QTest::newRow("frame corner") << 1 << true << "rij 1, kolom 1, muren links boven";
    }

    void cellsAreDescribedAsTheyAreShown()
    {
        QFETCH(int, cell);
        QFETCH(bool, grid);
        QFETCH(QString, text);
        QVERIFY(smallPuzzleInPlayMode());
        game_unit::placeDigit(state().puzzle.board, 4, 3, 2);
        state().puzzle.board.cells[5].options = 0;
        QCOMPARE(unit1::cellDescription(state().puzzle.board, byte(cell), grid), text);
    }

    // Moving the selection tells the new cell, and a digit typed into it
    // tells the cell again.
    void theSelectedCellIsAnnounced()
    {
        QVERIFY(smallPuzzleInDigitsMode());
        events.clear();
        typeKey(Qt::Key_Right);
        typeText("2");
        QCOMPARE(told(form->PaintBox1, QAccessible::DescriptionChanged),
                 QStringList({"rij 1, kolom 2, groep van 5 cellen, opties 1 2 3 4 5",
                              "rij 1, kolom 2, groep van 5 cellen, gegeven 2"}));
        QCOMPARE(descriptionOf(form->PaintBox1), QString("rij 1, kolom 2, groep van 5 cellen, gegeven 2"));
    }

    void theStartCellIsDescribedWithTheFrame()
    {
        QCOMPARE(descriptionOf(form->PaintBox1), QString("rij 1, kolom 1, muren links boven"));
    }

    void everyNewMessageIsAnnounced()
    {
        unit1::setMsg(window(), QStringLiteral("eerste"));
        unit1::setMsg(window(), QStringLiteral("tweede"));
        QCOMPARE(told(form->msglabel, QAccessible::NameChanged), QStringList({"eerste", "tweede"}));
        QCOMPARE(descriptionOf(form->msglabel), QString("meldingsregel"));
    }
};

static Register<AccessibilityTests> registerAccessibilityTests;

#include "accessibility_tests.moc"
