// What a screen reader learns through Qt's accessibility interfaces: the
// Dutch names of the controls, the board as a table of described cells, the
// selected cell told as the focus as it moves or changes, and every new
// text of the message line.
#include "board_driver.h"
#include "hint_play.h"
#include "window_fixture.h"

#include "Unit1/board/accessibility.h"
#include "Unit1/board/board_view.h"
#include "Unit1/commands/command_table.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"

#include "platform/announce.h"
#include "puzzle_core/pending_hint.h"
#include "puzzle_core/puzzle_core.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace window_test;
using unit1::TForm1;

namespace {

struct Heard {
    QObject* object;
    QAccessible::Event type;
    QString text;
    QAccessible::Id id;  // of the object told about: a cell for the focus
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
        text = event.type() == QAccessible::DescriptionChanged ? face->text(QAccessible::Description)
                                                               : face->text(QAccessible::Name);
    heard->push_back({event.object(), event.type(), text, face != nullptr ? QAccessible::uniqueId(face) : 0});
}

QString nameOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString descriptionOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// The text of the label that names `field` for a screen reader; empty for
// none.
QString labelOf(QWidget* field)
{
    const auto labels = QAccessible::queryAccessibleInterface(field)->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
}

// The object names of the widgets Tab reaches from `first`, `count` of
// them.
QStringList tabOrderFrom(QWidget* first, int count)
{
    QStringList order;
    QWidget* widget = first;
    for (int i = 0; i < count; ++i) {
        order << widget->objectName();
        do
            widget = widget->nextInFocusChain();
        while (widget != first
               && (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(first->window())
                   || widget->objectName().startsWith(QLatin1String("qt_"))));
    }
    return order;
}

// Runs `ask`, which opens a modal dialog, and hands the dialog to `read`
// before cancelling it.
void withDialog(const std::function<void()>& ask, const std::function<void(QWidget&)>& read)
{
    QTimer::singleShot(0, [&read] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            read(*dialog);
            dialog->close();
        }
    });
    ask();
}

// A key as the user types it: to the widget that holds the keyboard.
void press(TForm1& form, Qt::Key key)
{
    QTest::keyClick(form.focusWidget(), key);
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

    // Cells of the small puzzle in play mode, with a red circle on cell 9
    // and a hint shown: a striking one on cell 10, or a placing one on 11.
    void cellsAreDescribedAsTheyAreShown_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("grid");
        QTest::addColumn<bool>("placing");
        QTest::addColumn<QString>("text");
        QTest::newRow("candidates") << 6 << false << false << "rij 2, kolom 2, opties 3 5, groep van 5: links en boven";
        QTest::newRow("given") << 3 << false << false << "rij 1, kolom 3, gegeven 4, groep van 5: links";
        QTest::newRow("played") << 4 << false << false << "rij 1, kolom 4, gespeeld 3, groep van 4: onder";
        QTest::newRow("three sides") << 8 << false << false
                                     << "rij 2, kolom 4, opties 1 2, groep van 4: links, boven en onder";
        QTest::newRow("none left") << 5 << false << false << "rij 2, kolom 1, geen opties, groep van 5: boven en rechts";
        QTest::newRow("circle") << 9 << false << false << "rij 3, kolom 1, opties 1 2 3, groep van 3: rechts, rode cirkel";
        QTest::newRow("striking hint") << 10 << false << false
                                       << "rij 3, kolom 2, opties 1 2 3, groep van 3: links en rechts, hint houdt 1, "
                                          "hint schrapt 2 3";
        QTest::newRow("placing hint") << 11 << false << true
                                      << "rij 3, kolom 3, opties 1 2 3, groep van 3: links, hint: hier een 2";
        QTest::newRow("placing hint elsewhere") << 10 << false << true
                                                << "rij 3, kolom 2, opties 1 2 3, groep van 3: links en rechts";
        QTest::newRow("walls in grid mode") << 7 << true << false << "rij 2, kolom 3, muren links boven onder";
        QTest::newRow("frame corner") << 1 << true << false << "rij 1, kolom 1, muren links boven";
    }

    void cellsAreDescribedAsTheyAreShown()
    {
        QFETCH(int, cell);
        QFETCH(bool, grid);
        QFETCH(bool, placing);
        QFETCH(QString, text);
        QVERIFY(smallPuzzleInPlayMode());
        puzzle_core::PuzzleCore& puzzle = state().puzzle;
        game_unit::placeDigit(puzzle.board, 4, 3, 2);
        puzzle.board.cells[5].options = 0;
        puzzle.marked[9] = 1;
        game_unit::THintMarks marks{};
        marks[0] = {10, 1 << 1, (1 << 2) | (1 << 3)};
        puzzle.pendingHint = placing ? puzzle_core::placingHint(game_unit::hintSingle, {11, 2})
                                     : puzzle_core::strikingHint(game_unit::hintTouchBlock, marks);
        if (grid)
            puzzle.gameMode = unit1::modeGrid;
        QCOMPARE(unit1::cellDescription(puzzle, byte(cell)), text);
    }

    // Rows and columns as the board shows them, each cell an object of its
    // own at its place, the selected one focused while the board has the
    // keyboard.
    void theBoardIsATableOfItsCells()
    {
        QVERIFY(smallPuzzleInPlayMode());
        unit1::selectCell(window(), 7);
        QVERIFY(activate(*form));
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(form->PaintBox1);
        QCOMPARE(board->role(), QAccessible::Table);
        QVERIFY(board->state().focused);
        QAccessibleTableInterface* table = board->tableInterface();
        QVERIFY(table != nullptr);
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->columnCount(), 4);
        QCOMPARE(board->childCount(), 16);
        QCOMPARE(table->cellAt(4, 0), nullptr);
        QCOMPARE(table->cellAt(0, 4), nullptr);

        QAccessibleInterface* cell = table->cellAt(1, 2);
        QVERIFY(cell != nullptr);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->text(QAccessible::Name), unit1::cellDescription(state().puzzle, 7));
        QCOMPARE(cell->tableCellInterface()->rowIndex(), 1);
        QCOMPARE(cell->tableCellInterface()->columnIndex(), 2);
        QCOMPARE(cell->parent(), board);
        QCOMPARE(board->indexOfChild(cell), 6);
        QCOMPARE(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        QVERIFY(cell->state().focused);
        QVERIFY(cell->state().selected);
        QCOMPARE(board->focusChild(), cell);
        QCOMPARE(table->selectedCells(), QList<QAccessibleInterface*>{cell});
        QVERIFY(!table->cellAt(1, 1)->state().focused);

        resize(5, 6);
        QCOMPARE(table->rowCount(), 6);
        QCOMPARE(table->columnCount(), 5);
        QCOMPARE(table->cellAt(5, 4)->text(QAccessible::Name), unit1::cellDescription(state().puzzle, 30));
    }

    // The board holds the keyboard from the start and after the commands
    // that give it back; taking it changes no pixel.
    void theBoardHoldsTheKeyboard()
    {
        QCOMPARE(form->focusWidget(), form->PaintBox1);
        QVERIFY(smallPuzzleInDigitsMode());
        QVERIFY(activate(*form));
        QVERIFY(form->PaintBox1->hasFocus());
        const QImage before = windowImage();
        form->setFocus();
        QCOMPARE(windowImage(), before);
        form->hintBtn->click();
        QVERIFY(form->PaintBox1->hasFocus());
        QCOMPARE(windowImage(), before);
    }

    // Moving the selection tells the new cell as the focus; a digit typed
    // into it tells it again as a new object, which a reader that follows
    // the focus speaks; a key that changes nothing tells nothing.
    void theSelectedCellIsToldAsTheFocus()
    {
        QVERIFY(smallPuzzleInDigitsMode());
        QVERIFY(activate(*form));
        events.clear();
        press(*form, Qt::Key_Right);
        QTest::keyClicks(form->focusWidget(), QStringLiteral("2"));
        press(*form, Qt::Key_Left);
        press(*form, Qt::Key_Left);
        QCOMPARE(told(form->PaintBox1, QAccessible::Focus),
                 QStringList({"rij 1, kolom 2, opties 1 2 3 4 5, groep van 5: links, rechts en onder",
                              "rij 1, kolom 2, gegeven 2, groep van 5: links, rechts en onder",
                              "rij 1, kolom 1, opties 1 3 4 5, groep van 5: rechts en onder"}));
        QCOMPARE(events.size(), 3u + told(form->msglabel, QAccessible::NameChanged).size());
        QVERIFY(events[0].id != events[1].id);
    }

    // Back from elsewhere, the board tells its cell again.
    void theCellIsToldAgainWhenTheBoardTakesTheKeyboardBack()
    {
        QVERIFY(smallPuzzleInDigitsMode());
        QVERIFY(activate(*form));
        form->setFocus();
        events.clear();
        form->setActiveControlNone();
        QCOMPARE(told(form->PaintBox1, QAccessible::Focus),
                 QStringList({"rij 1, kolom 1, opties 1 2 3 4 5, groep van 5: rechts en onder"}));
    }

    // A hint shown and carried out changes the selected cell without moving
    // the selection; what was told last is what the cell says now.
    void theFocusedCellStaysCurrentThroughAHint()
    {
        QVERIFY(enterPuzzle(touchPuzzle));
        unit1::selectCell(window(), 6);
        QVERIFY(activate(*form));
        press(*form, Qt::Key_F6);  // every rule, the striking ones too
        events.clear();
        pressHint();
        QStringList texts = told(form->PaintBox1, QAccessible::Focus);
        QVERIFY(!texts.isEmpty());
        QVERIFY2(texts.last().contains("hint schrapt 1"), qPrintable(texts.last()));
        pressHint();
        texts = told(form->PaintBox1, QAccessible::Focus);
        QCOMPARE(texts.last(), unit1::cellDescription(state().puzzle, 6));
        QVERIFY(!texts.last().contains(QStringLiteral("opties 1")));
    }

    // Every field of the new-puzzle dialog is labelled by its label and Tab
    // follows the rows as they stand.
    void theNewPuzzleDialogIsLabelledAndTabsInScreenOrder()
    {
        QStringList labels, order;
        QString levelName;
        withDialog(
            [] {
                platform::NewPuzzleOffer offer;
                offer.levels = QStringList{"makkelijk", "moeilijk"};
                offer.techniques = QStringList{"geen", "paren"};
                platform::systemNewPuzzleAsker(&window(), {}, offer);
            },
            [&](QWidget& dialog) {
                for (const char* field : {"width", "height", "level", "technique", "seed"})
                    labels << labelOf(dialog.findChild<QWidget*>(field));
                levelName = dialog.findChild<QWidget*>("level")->accessibleName();
                order = tabOrderFrom(dialog.findChild<QWidget*>("width"), 6);
            });
        QCOMPARE(labels, QStringList({"Breedte:", "Hoogte:", "Niveau:", "Moet vragen:", "Seed:"}));
        QCOMPARE(levelName, QString("Niveau"));
        QCOMPARE(order, QStringList({"width", "height", "level", "technique", "symmetric", "seed"}));
    }

    // The export dialog's file field is named by its label, not as "text".
    void theExportDialogsFileFieldIsLabelled()
    {
        QString label, name;
        withDialog([] { platform::systemExportAsker(&window(), {QStringLiteral("/tmp/a.png"), false}); },
                   [&](QWidget& dialog) {
                       auto* path = dialog.findChild<QLineEdit*>();
                       label = labelOf(path);
                       name = QAccessible::queryAccessibleInterface(path)->text(QAccessible::Name);
                   });
        QCOMPARE(label, QString("Bestand (.png of .svg):"));
        QCOMPARE(name, QString("Bestand (.png of .svg)"));
    }

    // Each new message is told as the line's text and spoken as a
    // notification, which a reader speaks wherever the keyboard is; an
    // emptied line says nothing.
    void everyNewMessageIsAnnounced()
    {
        unit1::setMsg(window(), QStringLiteral("eerste"));
        unit1::setMsg(window(), QString());
        unit1::setMsg(window(), QStringLiteral("tweede"));
        QCOMPARE(told(form->msglabel, QAccessible::NameChanged), QStringList({"eerste", "", "tweede"}));
        QCOMPARE(told(form->spoken, QAccessible::ObjectShow), QStringList({"eerste", "tweede"}));
        QCOMPARE(QAccessible::queryAccessibleInterface(form->spoken)->role(), QAccessible::Notification);
        QCOMPARE(descriptionOf(form->msglabel), QString("meldingsregel"));
        QCOMPARE(form->spoken->size(), QSize(0, 0));
    }

    // A message that a key brings is spoken too: a refused play mode.
    void aMessageOfAKeyIsSpoken()
    {
        QVERIFY(smallPuzzleInDigitsMode());
        QVERIFY(activate(*form));
        events.clear();
        press(*form, Qt::Key_F4);
        QCOMPARE(told(form->spoken, QAccessible::ObjectShow), QStringList{message()});
    }

    void statusTellsWhereThePlayerIs_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("setter");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << 0 << "" << false << "" << "" << "brokkel-helper, stand rooster, 9 kolommen, 9 rijen";
        QTest::newRow("unsaved digits") << 1 << "brox_a" << true << "uniek, niveau moeilijk" << "klik PLAY"
                                        << "brokkel-helper:brox_a, niet opgeslagen, uniek, niveau moeilijk, "
                                           "stand cijfers, 9 kolommen, 9 rijen, klik PLAY";
        QTest::newRow("play") << 2 << "brox_a" << false << "" << "" << "brokkel-helper:brox_a, stand zoek.., 9 kolommen, 9 rijen";
        QTest::newRow("solved") << 3 << "" << false << "" << "Puzzel is opgelost. Gefeliciteerd !"
                                << "brokkel-helper, opgelost, 9 kolommen, 9 rijen, Puzzel is opgelost. Gefeliciteerd !";
    }
    void statusTellsWhereThePlayerIs()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(bool, changed);
        QFETCH(QString, setter);
        QFETCH(QString, message);
        QFETCH(QString, text);
        puzzle_core::PuzzleCore puzzle;
        puzzle.gameMode = byte(mode);
        puzzle.history.markSaved(puzzle.position());
        if (changed)
            puzzle.board.cells[1].digit = 1;
        puzzle.document.name = name;
        puzzle.setterStatus = setter;
        puzzle.message = message;
        QCOMPARE(unit1::statusText(puzzle), text);
    }

    // F12 speaks the status of the window as it is, the size as the counts
    // show it; nothing else changes.
    void whereAmIIsAKey()
    {
        QVERIFY(smallPuzzleInDigitsMode());
        unit1::showSize(window());  // the fixture sizes the board without the counts
        QVERIFY(activate(*form));
        const QString line = message();
        events.clear();
        press(*form, Qt::Key_F12);
        const QStringList spoken = told(form->spoken, QAccessible::ObjectShow);
        QCOMPARE(spoken, QStringList{unit1::statusText(state().puzzle)});
        const QString size = QStringLiteral("%1 kolommen, %2 rijen").arg(form->StaticText1->text(), form->StaticText2->text());
        QVERIFY2(spoken.value(0).contains(size), qPrintable(spoken.value(0) + " / " + size));
        QCOMPARE(message(), line);
    }
};

static Register<AccessibilityTests> registerAccessibilityTests;

#include "accessibility_tests.moc"
