// The mode display, the "opties" and "waarschuwingen" boxes and the help
// button.
#include "window_fixture.h"

#include "Unit1/board/board_view.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace window_test;
using unit1::TForm1;

namespace {

// This and its counterpart each demand all four buttons, so a mix of enabled and disabled ones
// fails both. Negating one of them would let such a mix pass.
bool sizeButtonsEnabled(TForm1& form)
{
    return form.hplusBtn->isEnabled() && form.hminBtn->isEnabled() && form.vplusBtn->isEnabled()
        && form.vminBtn->isEnabled();
}

bool sizeButtonsDisabled(TForm1& form)
{
    return !form.hplusBtn->isEnabled() && !form.hminBtn->isEnabled() && !form.vplusBtn->isEnabled()
        && !form.vminBtn->isEnabled();
}

}  // namespace

// Most mode tests call setMode directly instead of clicking, so they check what entering a mode
// does to the display, whatever the board holds. Each test starts from a new window in grid mode.
class ModeDisplayTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

private slots:
    void init() { form = freshWindow(); }
    void cleanup() { form.reset(); }

    void digitsModeSelectsCellOneAndKeepsTheName()
    {
        nameDocument(QStringLiteral("brox_puzzel"));
        // Cell 30 is selected first so that both the move to cell 1 and the removal of the old
        // frame can be checked.
        unit1::selectCell(window(), 30);
        unit1::setMode(window(), 1);
        QCOMPARE(state().puzzle.gameMode, 1);
        QCOMPARE(state().puzzle.selCell, 1);
        // Unsaved, since the mode differs from the one the window started in.
        QCOMPARE(form->windowTitle(), QString("brokkel-helper:brox_puzzel*"));
        QCOMPARE(form->msglabel->text(), QString("cijfers toevoegen(?), klik PLAY"));
        QVERIFY(form->digitBtn->latched());
        QVERIFY(!form->gridBtn->latched());
        QVERIFY(sizeButtonsDisabled(*form));
        const QImage board = boardImage();
        // The point (2, 20) lies on the left side of the selection frame of cell 1.
        QCOMPARE(rgbAt(board, 2, 20), fuchsia);
        QCOMPARE(countColour(board, cellBox(30, 0, 48), fuchsia), 0);
    }

    void playModeKeepsCaptionAndSelectionAndZeroesHints()
    {
        unit1::setMode(window(), 1);
        // Selected after digits mode is entered, since that moves the selection to cell 1. Play
        // mode must then leave it on 12.
        unit1::selectCell(window(), 12);
        nameDocument(QStringLiteral("brox_puzzel"));
        state().puzzle.hintCount = 17;
        unit1::setMode(window(), 2);
        QCOMPARE(state().puzzle.gameMode, 2);
        QCOMPARE(state().puzzle.hintCount, 0);
        QCOMPARE(state().puzzle.selCell, 12);
        QCOMPARE(form->windowTitle(), QString("brokkel-helper:brox_puzzel*"));
        QCOMPARE(form->msglabel->text(), QString("zoek oplossing.."));
        QVERIFY(form->playBtn->latched());
        QVERIFY(sizeButtonsDisabled(*form));
    }

    // The selection goes; the grid cursor stands on the top-left cell.
    void gridModePutsTheCursorTopLeftAndEnablesSizing()
    {
        unit1::setMode(window(), 2);
        unit1::selectCell(window(), 12);
        nameDocument(QStringLiteral("brox_puzzel"));
        // Back in the mode the window started in, the puzzle no longer counts as changed, so the
        // caption below has no asterisk.
        unit1::setMode(window(), 0);
        QCOMPARE(state().puzzle.selCell, 1);
        // The cursor is three nested square frames, each one pixel thick, with sides of 45, 43 and
        // 41 pixels. A frame of side 45 has 4 * 44 pixels, and the three add up to 504.
        QCOMPARE(countColour(boardImage(), {0, 0, 433, 433}, fuchsia), 4 * 44 + 4 * 42 + 4 * 40);
        // The same count inside the first cell means that the whole cursor is there and nothing is
        // left of the frame around cell 12.
        QCOMPARE(countColour(boardImage(), {0, 0, 48, 48}, fuchsia), 4 * 44 + 4 * 42 + 4 * 40);
        // The file's name stays: the puzzle is still that file's.
        QCOMPARE(form->windowTitle(), QString("brokkel-helper:brox_puzzel"));
        QCOMPARE(form->msglabel->text(), QString("teken lijnen, klik DIGIT"));
        QVERIFY(form->gridBtn->latched());
        QVERIFY(sizeButtonsEnabled(*form));
    }

    void solvedNamesTheHintsUsed_data()
    {
        QTest::addColumn<int>("hints");
        QTest::addColumn<QString>("message");
        QTest::newRow("none") << 0 << "Puzzel is opgelost. Gefeliciteerd !";
        // The wording does not change for a single hint, and with none the part in brackets is
        // left out.
        QTest::newRow("one, still plural") << 1 << "Puzzel is opgelost. Gefeliciteerd ! (1 hints)";
        QTest::newRow("three") << 3 << "Puzzel is opgelost. Gefeliciteerd ! (3 hints)";
        QTest::newRow("the most") << 250 << "Puzzel is opgelost. Gefeliciteerd ! (250 hints)";
    }
    void solvedNamesTheHintsUsed()
    {
        QFETCH(int, hints);
        QFETCH(QString, message);
        unit1::setMode(window(), 1);
        unit1::setMode(window(), 2);
        unit1::selectCell(window(), 7);
        nameDocument(QStringLiteral("x"));
        // The count is set after play mode is entered, because entering it zeroes the hints.
        // Solved must read the count and leave it as it is.
        state().puzzle.hintCount = byte(hints);
        unit1::setMode(window(), 3);
        QCOMPARE(state().puzzle.gameMode, 3);
        QCOMPARE(form->msglabel->text(), message);
        QVERIFY(form->playBtn->latched());
        QVERIFY(sizeButtonsDisabled(*form));
        QCOMPARE(state().puzzle.selCell, 7);
        QCOMPARE(form->windowTitle(), QString("brokkel-helper:x*"));
        QCOMPARE(int(state().puzzle.hintCount), hints);
    }

    void unknownModeIsOnlyStored()
    {
        // The display keeps what the fresh window showed, so message, latched button and size
        // buttons still belong to grid mode although the stored mode is 7.
        unit1::setMode(window(), 7);
        QCOMPARE(state().puzzle.gameMode, 7);
        QCOMPARE(form->msglabel->text(), QString("teken lijnen, klik DIGIT"));
        QVERIFY(form->gridBtn->latched());
        QVERIFY(sizeButtonsEnabled(*form));
    }

    void optiesRepaintsOnlyOutsideGridMode()
    {
        // Every cell gets candidates 1 to 5, so a blank cell in grid mode is due to the mode and
        // not to a lack of candidates.
        for (int c = 1; c <= 81; ++c)
            state().puzzle.board.cells[c].options = 0x3E;
        boardImage();
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        QVERIFY(form->CheckBox1->isChecked());
        // The box from 5 to 43 leaves out the grid lines, so any pixel that is not white would
        // come from a candidate.
        QCOMPARE(countNonWhite(boardImage(), cellBox(41, 5, 43)), 0);

        // The box is unchecked before the mode changes, so the gray counted next comes from the
        // click itself and not from the painting done by setMode.
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        unit1::setMode(window(), 2);
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        // The two opposite corners and the centre stand for the whole board.
        for (byte c : {1, 41, 81})
            QVERIFY(countColour(boardImage(), cellBox(c, 5, 43), gray) > 30);
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        QCOMPARE(countNonWhite(boardImage(), cellBox(41, 5, 43)), 0);
    }

    void warningsBoxChangesNothingButItsMark()
    {
        const QImage before = boardImage();
        // This text differs from the message of a fresh window, so a click that wrote the mode's
        // message again would be noticed.
        unit1::setMsg(window(), "zoek oplossing..");
        QTest::mouseClick(form->warningbox, Qt::LeftButton);
        QVERIFY(form->warningbox->isChecked());
        QCOMPARE(boardImage(), before);
        QCOMPARE(form->msglabel->text(), QString("zoek oplossing.."));
    }

    void helpButtonOpensTheConfiguredAddress()
    {
        QStringList opened;
        form->seams.urlOpener = [&](const QString& address) {
            opened << address;
            return true;
        };
        unit1::setMsg(window(), "teken lijnen, klik DIGIT");
        QTest::mouseClick(form->helpBtn, Qt::LeftButton);
        // Comparing the whole list also checks that one click opens the address only once.
        QCOMPARE(opened, QStringList({QStringLiteral(BROKKEL_HELP_URL)}));
        // A button holding the focus would receive the key presses that follow.
        QVERIFY(!form->helpBtn->hasFocus());
        QCOMPARE(form->msglabel->text(), QString("teken lijnen, klik DIGIT"));
    }

    // A second window opens through its own opener, not the first's.
    void eachWindowOpensThroughItsOwnOpener()
    {
        QStringList first, second;
        form->seams.urlOpener = [&](const QString& address) {
            first << address;
            return true;
        };
        platform::Seams seams = quietSeams();
        seams.urlOpener = [&](const QString& address) {
            second << address;
            return true;
        };
        TForm1 other(std::move(seams));
        other.show();
        // The newer window is clicked first. If the windows shared the last opener set, the next
        // click would add a second address to its list and leave the first list empty.
        QTest::mouseClick(other.helpBtn, Qt::LeftButton);
        QCOMPARE(second, QStringList({QStringLiteral(BROKKEL_HELP_URL)}));
        QTest::mouseClick(form->helpBtn, Qt::LeftButton);
        QCOMPARE(first, second);
        QCOMPARE(second.size(), 1);
    }

    void helpFailureNamesThePageOnTheMessageLine()
    {
        // A false result tells the window that the page was not opened.
        form->seams.urlOpener = [](const QString&) { return false; };
        QTest::mouseClick(form->helpBtn, Qt::LeftButton);
        const QUrl page(unit1::helpAddress(platform::Language::dutch));
        // The expected message is built from a file path, and toLocalFile gives an empty string
        // for any other kind of address.
        QVERIFY(page.isLocalFile());
        QCOMPARE(form->msglabel->text(), "helppagina niet geopend, open zelf: " + page.toLocalFile());
    }

    void systemOpenerRefusesAMissingPage()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // The path lies in a new, empty folder, so the page is sure to be missing and nothing is
        // opened on the desktop.
        QVERIFY(!platform::systemUrlOpener(QUrl::fromLocalFile(root.filePath("missing/index.html")).toString()));
    }

    void helpPageFromTheBuildTreeOnlyWhileNotInstalled()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString build = root.filePath("build/app");
        const QString installed = root.filePath("share/help/index.html");
        const QString source = root.filePath("src/docs/help/index.html");
        QVERIFY(QDir().mkpath(build));
        QVERIFY(QDir().mkpath(root.filePath("elsewhere")));
        const QString installedUrl = QUrl::fromLocalFile(installed).toString();
        const QString sourceUrl = QUrl::fromLocalFile(source).toString();
        // Only the configured address and the program's folder vary between the cases. The last
        // argument is relative to the program's folder: from usr/bin it leads to
        // usr/share/help/index.html.
        const auto choose = [&](const QString& configured, const QString& appDir) {
            return unit1::chooseHelpAddress(configured, appDir, build, source, "../share/help/index.html");
        };
        // Not installed: the build tree falls back, an installed binary does not.
        QCOMPARE(choose(installedUrl, build), sourceUrl);
        // The same folder spelled with a detour still counts as the build tree, which a plain
        // comparison of the two strings would miss.
        QCOMPARE(choose(installedUrl, root.filePath("build/app/../app")), sourceUrl);
        // Outside the build tree and without a page beside the program, the configured address is
        // returned even though no file exists there.
        QCOMPARE(choose(installedUrl, root.filePath("elsewhere")), installedUrl);
        // Installed under another prefix, as a package is: the page beside
        // the program.
        const QString packaged = root.filePath("usr/share/help/index.html");
        QVERIFY(QDir().mkpath(root.filePath("usr/bin")));
        QVERIFY(QDir().mkpath(root.filePath("usr/share/help")));
        QFile packagedPage(packaged);
        // Opening for writing creates an empty file; the choice only needs the page to exist, not
        // to have contents.
        QVERIFY(packagedPage.open(QIODevice::WriteOnly));
        packagedPage.close();
        QCOMPARE(choose(installedUrl, root.filePath("usr/bin")), QUrl::fromLocalFile(packaged).toString());
        // A web address is always used as it is.
        QCOMPARE(choose("https://example.org/help.html", build), QString("https://example.org/help.html"));
        // Once installed, the installed page wins everywhere.
        QVERIFY(QDir().mkpath(root.filePath("share/help")));
        // This page is created last because it changes the outcome: the same call with the build
        // folder gave the source page above.
        QFile page(installed);
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        QCOMPARE(choose(installedUrl, build), installedUrl);
    }

    void showSizeWritesBothCounts()
    {
        // Width and height differ, so swapped labels would fail. Writing the fields directly
        // changes no label until showSize runs.
        state().puzzle.board.gridWidth = 12;
        state().puzzle.board.gridHeight = 5;
        unit1::showSize(window());
        QCOMPARE(form->StaticText1->text(), QString("12"));
        QCOMPARE(form->StaticText2->text(), QString("5"));
    }

    // A message longer than the line ends in "…" within it and shows whole
    // in its tooltip; a short one shows as it is, without a tooltip.
    void longMessageEndsInAnEllipsisAndShowsWholeInTheTooltip()
    {
        // The 120 added letters make the text too wide for the message line.
        const QString longText = QStringLiteral("tekstvorm beschadigd in regel 12: ") + QString(120, QLatin1Char('x'));
        unit1::setMsg(window(), longText);
        const QString shown = form->msglabel->text();
        QVERIFY(shown.endsWith(QChar(0x2026)));
        // Without its last character, the ellipsis, the shown text must be an unchanged beginning
        // of the full one.
        QVERIFY(longText.startsWith(shown.chopped(1)));
        QVERIFY(form->msglabel->fontMetrics().horizontalAdvance(shown) <= form->msglabel->contentsRect().width());
        // The state keeps the whole message; only the label's text is shortened.
        QCOMPARE(state().puzzle.message, longText);
        QCOMPARE(form->msglabel->toolTip(), longText);
        // A short message after a long one must also remove the old tooltip, which would otherwise
        // describe a message no longer shown.
        unit1::setMsg(window(), QStringLiteral("puzzle opgeslagen"));
        QCOMPARE(form->msglabel->text(), QStringLiteral("puzzle opgeslagen"));
        QCOMPARE(form->msglabel->toolTip(), QString());
    }
};

static Register<ModeDisplayTests> registerModeDisplayTests;

#include "mode_display_tests.moc"
