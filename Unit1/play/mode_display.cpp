// Start-up, the mode display, the message line, the size buttons, the help
// button and the two check boxes.
#include "Unit1/play/mode_display.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/board_input.h"
#include "Unit1/board/board_view.h"
#include "Unit1/commands/accessibility.h"
#include "Unit1/window_state.h"
#include "platform/language.h"
#include "platform/shell.h"
#include "translations/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace unit1 {

namespace {

const QString caption = QStringLiteral("brokkel-helper");

}  // namespace

// A highlighted candidate never outlives the mode it was found in, nor the
// grid cursor grid mode: entering grid mode puts it on the top-left cell.
void setMode(byte m)
{
    dropHover();
    const byte was = gameMode;
    if (was == modeGrid && m != modeGrid)
        hideCursor();
    gameMode = m;
    switch (m) {
    case modeGrid:
        if (was != modeGrid || selCell == 0)
            selectCell(1);
        Form1->setWindowTitle(caption);
        setMsg(Texts::tr("teken lijnen, klik DIGIT"));
        Form1->gridBtn->latch();
        enableSizeButtons(true);
        break;
    case modeDigits:
        selectCell(1);
        Form1->setWindowTitle(caption);
        setMsg(Texts::tr("cijfers toevoegen(?), klik PLAY"));
        Form1->digitBtn->latch();
        enableSizeButtons(false);
        break;
    case modePlay:
        setMsg(Texts::tr("zoek oplossing.."));
        Form1->playBtn->latch();
        enableSizeButtons(false);
        hintCount = 0;
        break;
    case modeSolved: {
        setMsg(hintCount > 0 ? Texts::tr("Puzzel is opgelost. Gefeliciteerd ! (%1 hints)").arg(hintCount)
                             : Texts::tr("Puzzel is opgelost. Gefeliciteerd !"));
        break;
    }
    default:
        break;
    }
}

// The line has a fixed width; a text longer than it shows whole in the
// line's tooltip.
void setMsg(const QString& text)
{
    platform::Label* line = Form1->msglabel;
    line->setText(text);
    const bool fits = line->fontMetrics().horizontalAdvance(text) <= line->contentsRect().width();
    line->setToolTip(fits ? QString() : text);
    announceMessage();
}

void showSize()
{
    Form1->StaticText1->setText(QString::number(board.gridWidth));
    Form1->StaticText2->setText(QString::number(board.gridHeight));
}

void enableSizeButtons(bool on)
{
    for (auto* button : {Form1->hplusBtn, Form1->hminBtn, Form1->vplusBtn, Form1->vminBtn})
        button->setEnabled(on);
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

QString helpAddress()
{
    const QString dutch = chooseHelpAddress(QStringLiteral(BROKKEL_HELP_URL), QCoreApplication::applicationDirPath(),
                                            QStringLiteral(BROKKEL_BUILD_APP_DIR),
                                            QStringLiteral(BROKKEL_SOURCE_HELP_PAGE),
                                            QStringLiteral(BROKKEL_HELP_BESIDE_APP));
    return platform::languageInUse() == platform::Language::english ? englishHelpAddress(dutch) : dutch;
}

QString englishHelpAddress(const QString& dutch)
{
    return QUrl(dutch).resolved(QUrl(QStringLiteral("en/index.html"))).toString();
}

void TForm1::FormCreate()
{
    setMode(modeGrid);
    placeBoard();
    game_unit::setOuterWalls(board);
    game_unit::clearCells(board);
    setActiveControlNone();
    // Cell 1 was selected before the frame was set: its description names
    // the frame's walls only from here.
    announceSelection();
}

// Serves all four size buttons, told apart by their Tag; any mouse button.
void TForm1::hplusBtnMouseDown(platform::SpeedButton* sender, Qt::MouseButton, int, int)
{
    setMsg(QString());
    if (gameMode != modeGrid)
        return;
    sizeAction = static_cast<byte>(sender->tag);
    Timer1Timer();
    Timer1->setEnabled(true);
}

void TForm1::hplusBtnMouseUp(platform::SpeedButton*, Qt::MouseButton, int, int)
{
    Timer1->setEnabled(false);
}

// One size step; at a limit the size stays but the walls are still reset
// and the board placed anew. The grid cursor keeps its row and column as
// far as the new size has them.
void TForm1::Timer1Timer()
{
    const int cursorRow = selCell == 0 ? -1 : (selCell - 1) / board.gridWidth;
    const int cursorColumn = selCell == 0 ? -1 : (selCell - 1) % board.gridWidth;
    hideCursor();
    frameBoard(windowBackground());
    switch (sizeAction) {
    case 1:
        if (board.gridWidth < game_unit::maxSide)
            ++board.gridWidth;
        break;
    case 2:
        if (board.gridWidth > 4)
            --board.gridWidth;
        break;
    case 3:
        if (board.gridHeight < game_unit::maxSide)
            ++board.gridHeight;
        break;
    case 4:
        if (board.gridHeight > 4)
            --board.gridHeight;
        break;
    default:
        break;
    }
    showSize();
    game_unit::setOuterWalls(board);
    placeBoard();
    if (cursorRow >= 0)
        selectCell(static_cast<byte>(std::min<int>(cursorRow, board.gridHeight - 1) * board.gridWidth
                                     + std::min<int>(cursorColumn, board.gridWidth - 1) + 1));
}

// A page that cannot be shown is named on the message line, so the user
// can open it by hand.
void TForm1::helpBtnClick()
{
    setActiveControlNone();
    const QString address = helpAddress();
    if (platform::openUrl(address))
        return;
    const QUrl url(address);
    setMsg(Texts::tr("helppagina niet geopend, open zelf: %1").arg(url.isLocalFile() ? url.toLocalFile() : address));
}

void TForm1::CheckBox1Click()
{
    setActiveControlNone();
    dropHover();
    if (gameMode != modeGrid)
        paintAll();
}

void TForm1::warningboxClick()
{
    setActiveControlNone();
}

}  // namespace unit1
