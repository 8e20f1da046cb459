// Start-up, the mode display, the message line, the size buttons, the help
// button and the two check boxes.
#include "Unit1/play/mode_display.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/accessibility.h"
#include "Unit1/board/board_view.h"
#include "Unit1/play/large_groups.h"
#include "Unit1/window_state.h"
#include "platform/language.h"
#include "puzzle_core/button_commands.h"
#include "puzzle_core/findings.h"
#include "puzzle_core/input_commands.h"
#include "puzzle_core/position_commands.h"
#include "translations/texts.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace unit1 {

namespace {

// Qt turns "[*]" in a window title into its own modified mark; doubled, it
// shows as itself.
QString shownAsItIs(QString caption)
{
    return caption.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

}  // namespace

// A highlighted candidate never outlives the mode it was found in.
void setMode(TForm1& form, byte m)
{
    dropHover(form);
    showChanges(form, puzzle_core::enterMode(form.state.puzzle, m));
}

// The board goes first, so that everything after it is drawn where the
// new board has its cells; a hover found on the old board is forgotten
// without a repaint then, since the whole board is repainted. A solved
// puzzle shown anew is shown as one solved in play mode. Whatever changed,
// a screen reader hears the selected cell again when its description did.
void showChanges(TForm1& form, const puzzle_core::Changes& changes)
{
    if (changes.board) {
        form.state.hoverCell = 0;
        form.state.hoverOption = 0;
        placeBoard(form);
        showSize(form);
    } else if (changes.mode) {
        dropHover(form);
    }
    if (changes.cells)
        paintAll(form);
    else
        for (byte c : changes.painted)
            paintCell(form, c);
    for (byte c : changes.walls)
        drawWalls(form, c);
    for (byte c : changes.circled)
        markCell(form, c);
    if (changes.hintMarks)
        showPendingHint(form);
    if (changes.selection || changes.board)
        showSelection(form);
    if (changes.caption)
        showCaption(form);
    if (changes.message)
        showMessage(form);
    if (changes.mode) {
        const byte m = std::min(form.state.puzzle.gameMode, modePlay);
        platform::LatchButton* const buttons[] = {form.gridBtn, form.digitBtn, form.playBtn};
        buttons[m]->latch();
        enableSizeButtons(form, m == modeGrid);
    }
    if (changes.history)
        showHistory(form);
    if (changes.largeGroups)
        showLargeGroups(form);
    announceSelection(form);
}

// Before the commands exist there is nothing to update.
void showHistory(TForm1& form)
{
    const puzzle_core::History& history = form.state.puzzle.history;
    if (QAction* undo = commandAction(form.state, "undoAction"))
        undo->setEnabled(history.undoCount() != 0);
    if (QAction* redo = commandAction(form.state, "redoAction"))
        redo->setEnabled(history.redoCount() != 0);
}

void showCaption(TForm1& form)
{
    const puzzle_core::PuzzleCore& puzzle = form.state.puzzle;
    QString caption = shownAsItIs(puzzle_core::captionOf(puzzle.document));
    if (puzzle.unsaved())
        caption += QLatin1Char('*');
    if (!puzzle.setterStatus.isEmpty())
        caption += QStringLiteral(" \u2013 ") + puzzle.setterStatus;
    form.setWindowTitle(caption);
}

void selectCell(TForm1& form, byte cell)
{
    showChanges(form, puzzle_core::select(form.state.puzzle, cell));
}

// The line has a fixed width; a text longer than it ends in "…" where the
// line ends and shows whole in the line's tooltip.
void setMsg(TForm1& form, const QString& text)
{
    showChanges(form, puzzle_core::say(form.state.puzzle, text));
}

void showMessage(TForm1& form)
{
    const QString& text = form.state.puzzle.message;
    platform::Label* line = form.msglabel;
    const int width = line->contentsRect().width();
    const bool fits = line->fontMetrics().horizontalAdvance(text) <= width;
    line->setText(fits ? text : line->fontMetrics().elidedText(text, Qt::ElideRight, width));
    line->setToolTip(fits ? QString() : text);
    announceMessage(form);
}

void showSize(TForm1& form)
{
    form.StaticText1->setText(QString::number(form.state.puzzle.board.gridWidth));
    form.StaticText2->setText(QString::number(form.state.puzzle.board.gridHeight));
}

// Before the commands exist only the buttons are there.
void enableSizeButtons(TForm1& form, bool on)
{
    for (auto* button : {form.hplusBtn, form.hminBtn, form.vplusBtn, form.vminBtn})
        button->setEnabled(on);
    for (const char* name : {"fewerColumnsAction", "moreColumnsAction", "fewerRowsAction", "moreRowsAction"})
        if (QAction* action = commandAction(form.state, name))
            action->setEnabled(on);
}

QString chooseHelpAddress(const QString& configured, const QString& appDir, const QString& buildAppDir,
                          const QString& sourcePage, const QString& besideApp)
{
    const QUrl url(configured);
    if (!url.isLocalFile() || QFileInfo::exists(url.toLocalFile()))
        return configured;
    if (QDir(appDir).canonicalPath() == QDir(buildAppDir).canonicalPath())
        return QUrl::fromLocalFile(sourcePage).toString();
    const QString beside = QDir(appDir).filePath(besideApp);
    if (!besideApp.isEmpty() && QFileInfo::exists(beside))
        return QUrl::fromLocalFile(QDir::cleanPath(beside)).toString();
    return configured;
}

QString helpAddress(platform::Language language)
{
    const QString dutch = chooseHelpAddress(QStringLiteral(BROKKEL_HELP_URL), QCoreApplication::applicationDirPath(),
                                            QStringLiteral(BROKKEL_BUILD_APP_DIR),
                                            QStringLiteral(BROKKEL_SOURCE_HELP_PAGE),
                                            QStringLiteral(BROKKEL_HELP_BESIDE_APP));
    return language == platform::Language::english ? englishHelpAddress(dutch) : dutch;
}

QString englishHelpAddress(const QString& dutch)
{
    return QUrl(dutch).resolved(QUrl(QStringLiteral("en/index.html"))).toString();
}

void TForm1::FormCreate()
{
    showChanges(*this, puzzle_core::startEmpty(state.puzzle));
    setActiveControlNone();
}

// A page that cannot be shown is named on the message line, so the user
// can open it by hand.
void TForm1::helpBtnClick()
{
    setActiveControlNone();
    const QString address = helpAddress(state.language);
    if (seams.urlOpener(address))
        return;
    const QUrl url(address);
    setMsg(*this,
           Texts::tr("helppagina niet geopend, open zelf: %1").arg(url.isLocalFile() ? url.toLocalFile() : address));
}

// The box's choice has become the puzzle's option already.
void TForm1::CheckBox1Click()
{
    setActiveControlNone();
    dropHover(*this);
}

void TForm1::warningboxClick()
{
    setActiveControlNone();
}

}  // namespace unit1
