// The choice between Dutch and English: the context menu's language entries
// retranslate every text of the window at once and back, leave pixels and
// geometry alone, are remembered for the next window, and pick the help
// page of the language.
#include "hint_play.h"
#include "window_fixture.h"

#include "Unit1/board/board_view.h"
#include "Unit1/commands/command_table.h"
#include "Unit1/commands/language_choice.h"
#include "Unit1/play/mode_display.h"
#include "platform/language.h"
#include "platform/shell.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include <tuple>
#include <utility>

using namespace window_test;
using unit1::TForm1;

namespace {

// The entry of the "Taal" submenu with object name `name`, as the context
// menu shows it.
QAction* languageEntry(const char* name)
{
    QAction* submenu = unit1::languageAction(window());
    if (submenu == nullptr || submenu->menu() == nullptr)
        return nullptr;
    return submenu->menu()->findChild<QAction*>(QLatin1String(name));
}

QString nameOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// The texts a language gives some of every kind: a caption of each kind of
// control, a context-menu line, a tooltip, accessible names and the
// selected cell's description.
struct Shown {
    QString grid, digits, horizontal, options, warnings, undo, languageMenu, openTip, hminName, board, cell;
};

Shown shown(TForm1& form)
{
    return {form.gridBtn->text(),
            form.digitBtn->text(),
            form.Label1->text(),
            form.CheckBox1->text(),
            form.warningbox->text(),
            unit1::commandAction(state(), "undoAction")->text(),
            unit1::languageAction(window())->text(),
            form.loadBtn->toolTip(),
            nameOf(form.hminBtn),
            nameOf(form.PaintBox1),
            QAccessible::queryAccessibleInterface(form.PaintBox1)->child(state().puzzle.selCell - 1)->text(QAccessible::Name)};
}

void compare(const Shown& actual, const Shown& expected)
{
    QCOMPARE(actual.grid, expected.grid);
    QCOMPARE(actual.digits, expected.digits);
    QCOMPARE(actual.horizontal, expected.horizontal);
    QCOMPARE(actual.options, expected.options);
    QCOMPARE(actual.warnings, expected.warnings);
    QCOMPARE(actual.undo, expected.undo);
    QCOMPARE(actual.languageMenu, expected.languageMenu);
    QCOMPARE(actual.openTip, expected.openTip);
    QCOMPARE(actual.hminName, expected.hminName);
    QCOMPARE(actual.board, expected.board);
    QCOMPARE(actual.cell, expected.cell);
}

QString openKeys()
{
    return QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText);
}

}  // namespace

class LanguageTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        form = freshWindow();
    }
    void cleanup()
    {
        form.reset();
        platform::useLanguage(platform::Language::dutch);
    }

    // The message line keeps what it said until the next message, which
    // comes in the language chosen.
    void englishChoiceRetranslatesTheWindowAndDutchRestoresIt()
    {
        unit1::selectCell(window(), 2);
        const Shown dutch{"rooster", "cijfers", "horizontaal", "opties", "waarschuwingen", "Ongedaan maken", "Taal",
                          "puzzel openen van schijf (" + openKeys() + ")", "Kolom minder", "speelbord",
                          "rij 1, kolom 2, muren boven"};
        compare(shown(*form), dutch);
        const QImage before = windowImage();
        const QImage boardBefore = boardImage();
        const QRect geometry = form->geometry();

        QAction* english = languageEntry("englishAction");
        QVERIFY(english != nullptr);
        QCOMPARE(english->text(), QString("English"));
        QVERIFY(!english->isChecked());
        english->trigger();
        QVERIFY(english->isChecked());
        QVERIFY(!languageEntry("dutchAction")->isChecked());
        compare(shown(*form), {"grid", "digits", "horizontal", "options", "warnings", "Undo", "Language",
                               "open puzzle from disk (" + openKeys() + ")", "Fewer columns", "board",
                               "row 1, column 2, walls top"});
        QCOMPARE(form->msglabel->text(), QString("teken lijnen, klik DIGIT"));
        QCOMPARE(form->geometry(), geometry);
        QCOMPARE(boardImage(), boardBefore);
        QVERIFY(windowImage() != before);

        languageEntry("dutchAction")->trigger();
        compare(shown(*form), dutch);
        QCOMPARE(windowImage(), before);

        english->trigger();
        unit1::commandAction(state(), "digitsAction")->trigger();
        QCOMPARE(form->msglabel->text(), QString("error: group > 5"));
        unit1::commandAction(state(), "gridAction")->trigger();
        QCOMPARE(form->msglabel->text(), QString("draw lines, click digits"));
        languageEntry("dutchAction")->trigger();
        unit1::commandAction(state(), "gridAction")->trigger();
        QCOMPARE(form->msglabel->text(), QString("teken lijnen, klik DIGIT"));
    }

    // The next window reads the settings the last choice went to; Qt's
    // own texts are installed with it.
    void languageChoiceIsRememberedByTheNextWindow()
    {
        for (const auto& [entry, language, grid] : {std::tuple{"englishAction", platform::Language::english, "grid"},
                                                    std::tuple{"dutchAction", platform::Language::dutch, "rooster"}}) {
            languageEntry(entry)->trigger();
            platform::useLanguage(language == platform::Language::english ? platform::Language::dutch
                                                                         : platform::Language::english);
            form.reset();
            form = std::make_unique<TForm1>(quietSeams());
            QCOMPARE(form->state.language, language);
            QCOMPARE(form->gridBtn->text(), QString(grid));
            QVERIFY(languageEntry(entry)->isChecked());
        }
    }

    // The readers' refusals of pasted text come in the language in use; the
    // characters and numbers they quote stay as given, placeholders too.
    void pastedRefusalsComeInTheLanguage()
    {
        QVERIFY(activate(*form));
        languageEntry("englishAction")->trigger();
        const QString empty = QStringLiteral("4 4\n") + QStringLiteral("0 0 0 0\n").repeated(4);
        const std::pair<QString, QString> cases[] = {
            {"https://puzz.link/p?suguru/5/5/cih4Z", "link damaged: character 'Z' in the walls"},
            {"https://puzz.link/p?%1%2/5/5/x", "not a suguru link: the puzzle type is \"%1%2\""},
            {"https://puzz.link/p?suguru/3/16/x",
             "does not fit: the window holds 4..15 cells a side, this puzzle is 3 x 16"},
            {"4 4\n0 0 0 0\n0 0 0 0\n\n0 0 x 0\n",
             "text form damaged in line 5: not a number in the given digits: \"x\""},
            {empty + "1 2 1 3\n4 4 5 5\n6 6 7 7\n8 8 9 9\n", "text form damaged in line 6: group 1 is not connected"},
            {empty + "1 1 1 1\n1 1 1 1\n1 1 2 2\n2 2 2 2\n",
             "text form damaged in line 8: a group has at most 9 cells, group 1 has more"},
        };
        for (const auto& [pasted, expected] : cases) {
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(message(), expected);
        }
    }

    // The English help page names the window's controls by their English
    // captions, and no text it quotes tells to click a control by a name
    // in capitals, which no caption has.
    void englishHelpPageNamesTheControlsAsTheyReadInEnglish()
    {
        const QString page = QString::fromUtf8(readFile(QStringLiteral(BROKKEL_SOURCE_ENGLISH_HELP_PAGE)));
        QVERIFY(!page.isEmpty());
        languageEntry("englishAction")->trigger();
        QStringList captions{QStringLiteral("Cancel")};  // the dialogs' own
        for (const QAbstractButton* button : form->findChildren<QAbstractButton*>())
            captions << button->text();
        static const QRegularExpression control(QStringLiteral("<span class=\"knop\">([^<]*)</span>"));
        for (auto found = control.globalMatch(page); found.hasNext();) {
            const QString name = found.next().captured(1).simplified();
            QVERIFY2(captions.contains(name), qPrintable(name));
        }
        static const QRegularExpression capitals(QStringLiteral("\\b(click|tick|select)\\s+[A-Z]{2,}"));
        const QRegularExpressionMatch told = capitals.match(page);
        QVERIFY2(!told.hasMatch(), qPrintable(told.captured()));
    }

    void helpOpensThePageOfTheLanguage()
    {
        QStringList opened;
        form->seams.urlOpener = [&](const QString& address) {
            opened << address;
            return true;
        };
        QTest::mouseClick(form->helpBtn, Qt::LeftButton);
        languageEntry("englishAction")->trigger();
        QTest::mouseClick(form->helpBtn, Qt::LeftButton);
        QCOMPARE(opened.size(), 2);
        QVERIFY(opened[0].endsWith("/help/index.html"));
        QCOMPARE(opened[1], unit1::englishHelpAddress(opened[0]));
        QVERIFY(opened[1].endsWith("/help/en/index.html"));
    }
};

static Register<LanguageTests> registerLanguageTests;

#include "language_tests.moc"
