// Opening and saving a puzzle through the window's file dialogs.
#include "Unit1/TForm1.h"

#include "Unit1/board_view.h"
#include "Unit1/mode_display.h"
#include "Unit1/shown_position.h"
#include "Unit1/undo_history.h"
#include "Unit1/unsaved_changes.h"
#include "Unit1/window_state.h"
#include "io_unit/io_unit.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <optional>

namespace unit1 {

namespace {

std::filesystem::path toPath(const QString& name)
{
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

QString fromPath(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

// The dialog as the file-choice of io_unit: its chosen name, or nothing
// when the user cancelled.
io_unit::TChooseFile chooseWith(platform::FileDialog& dialog)
{
    return [&dialog]() -> std::optional<std::filesystem::path> {
        if (!dialog.execute())
            return std::nullopt;
        return toPath(dialog.fileName);
    };
}

// A dialog that has not chosen a file yet starts in the folder of the file
// the other dialog chose last, as the system dialogs of other desktops
// remember the folder in use.
void startNextTo(platform::FileDialog& dialog, const platform::FileDialog& other)
{
    if (dialog.fileName.isEmpty() && !other.fileName.isEmpty())
        dialog.fileName = QFileInfo(other.fileName).absolutePath();
}

// The mode of an opened puzzle. The count of hints belongs to the puzzle
// that is replaced. A solved puzzle is shown as one solved in play mode:
// "zoek.." down and the size buttons off, whatever mode the window was in.
void enterOpenedMode(byte mode)
{
    hintCount = 0;
    if (mode == modeSolved) {
        Form1->playBtn->latch();
        enableSizeButtons(false);
    }
    setMode(mode);
}

QString message(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void TForm1::storeBtnClick()
{
    setActiveControlNone();
    saveWithDialog();
}

// The record and the position it holds are taken before the dialog opens; the model never changes. The
// dialog offers the name actually written, prefix included, next time.
bool TForm1::saveWithDialog()
{
    startNextTo(SaveDialog1, OpenDialog1);
    const TShownPosition written = capturePosition(captionWithoutMark());
    const io_unit::TSaveResult result = io_unit::savePuzzle(gameMode, chooseWith(SaveDialog1));
    if (result.status != io_unit::saveCancelled)
        SaveDialog1.fileName = fromPath(result.path);
    setMsg(message(io_unit::saveMessage(result.status)));
    if (result.status != io_unit::saveOk)
        return false;
    markSaved(written);
    showChangedState();
    return true;
}

// Unsaved changes are asked about before the dialog opens. A cancel changes
// nothing, and a refused file leaves model, board, caption
// and a shown hint as they were. A puzzle that was read replaces the
// position: the hint shown for the old one goes, the circles with their
// flags go, and a selection beyond the new board is dropped before the
// board is placed at the new size. The new puzzle starts a new history.
void TForm1::loadBtnClick()
{
    setActiveControlNone();
    if (!mayDiscardChanges())
        return;
    startNextTo(OpenDialog1, SaveDialog1);
    const io_unit::TLoadResult result = io_unit::loadPuzzle(enterOpenedMode, chooseWith(OpenDialog1));
    if (result.cancelled)
        return;
    if (result.status != io_unit::openOk) {
        setMsg(message(io_unit::openMessage(result.status)));
        return;
    }
    pendingHint = 0;
    clearMarks();
    if (selCell > game_unit::cellCount())
        hideCursor();
    frameBoard(windowBackground());
    placeBoard();
    showSize();
    setWindowTitle(QStringLiteral("brokkel-helper:") + fromPath(result.path.filename()));
    startHistory();
}

}  // namespace unit1
