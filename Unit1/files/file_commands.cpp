// Opening and saving a puzzle through the window's file dialogs, and the
// opening of a file by its name and content.
#include "Unit1/TForm1.h"

#include "Unit1/files/file_writing.h"
#include "Unit1/files/picture_import.h"
#include "Unit1/files/text_form.h"
#include "Unit1/history/puzzle_replace.h"
#include "Unit1/history/unsaved_changes.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "io_unit/io_unit.h"
#include "solver/text_format.h"
#include "translations/texts.h"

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

// The save dialog offers the puzzle's own file, or else only the folder last
// used: never another puzzle's file, which Enter would replace.
QString saveProposal(TForm1& form)
{
    const QString& own = form.state.puzzle.document.file;
    if (!own.isEmpty())
        return own;
    return form.SaveDialog1.fileName.isEmpty() ? form.OpenDialog1.folder() : form.SaveDialog1.folder();
}

// The file library's words, marked for translation, in the language in use.
QString message(std::string_view text)
{
    return translated(std::string(text).c_str());
}

}  // namespace

void TForm1::storeBtnClick()
{
    setActiveControlNone();
    saveWithDialog();
}

// The record and the position it holds are taken before the dialog opens;
// the board never changes. A file written becomes the puzzle's own, which
// the dialog offers next time, prefix included.
bool TForm1::saveWithDialog()
{
    SaveDialog1.fileName = saveProposal(*this);
    puzzle_core::Position written = state.puzzle.position();
    const auto prefixed = [](const QString& name) { return fromPath(io_unit::withSavePrefix(toPath(name))); };
    const auto choose = [this, &prefixed]() -> std::optional<std::filesystem::path> {
        const std::optional<QString> chosen =
            chooseFileToWrite(SaveDialog1, prefixed, state.puzzle.document.file, seams.replaceQuestion);
        if (!chosen)
            return std::nullopt;
        return toPath(*chosen);
    };
    const io_unit::TSaveResult result = io_unit::savePuzzle(state.puzzle.board, state.puzzle.gameMode, choose);
    if (result.status != io_unit::saveCancelled)
        SaveDialog1.fileName = fromPath(result.path);
    setMsg(*this, message(io_unit::saveMessage(result.status)));
    if (result.status != io_unit::saveOk)
        return false;
    state.puzzle.document.file = SaveDialog1.fileName;
    written.document.file = state.puzzle.document.file;
    state.puzzle.history.markSaved(written);
    showChangedState(*this);
    return true;
}

// Unsaved changes are asked about before the dialog opens. A cancel changes
// nothing; opening is as for any file the window gets.
void TForm1::loadBtnClick()
{
    setActiveControlNone();
    if (!mayDiscardChanges(*this))
        return;
    OpenDialog1.startNextTo(SaveDialog1);
    if (OpenDialog1.execute())
        openPuzzleFile(*this, OpenDialog1.fileName, true);
}

// The checks of a puzzle file run in io_unit's order (existence, name,
// record); a name without the prefix is tried as the text form, then as a
// picture, before it is refused for its name.
bool openPuzzleFile(TForm1& form, const QString& path, bool asked)
{
    const std::filesystem::path file = toPath(path);
    const QString name = fromPath(file.filename());
    if (io_unit::kindOfName(file) == io_unit::TFileKind::none && QFileInfo(path).isFile()) {
        QFile text(path);
        if (!text.open(QIODevice::ReadOnly)) {
            setMsg(form, message(io_unit::openMessage(io_unit::openReadError)));
            return false;
        }
        const TextFormRead read = readTextForm(text.read(qint64(solver::maxTextBytes) + 1));
        if (read.kind == TextFormKind::refused) {
            setMsg(form, read.message);
            return false;
        }
        if (read.kind == TextFormKind::ok)
            return replacePosition(form, arrivingPuzzle(form, read.puzzle, name, asked));
        if (isPictureFile(path))
            return openPictureFile(form, path, asked);
    }
    io_unit::TPuzzle puzzle;
    const byte status = io_unit::readPuzzle(file, puzzle);
    if (status != io_unit::openOk) {
        setMsg(form, message(io_unit::openMessage(status)));
        return false;
    }
    IncomingPuzzle incoming;
    incoming.arrival = arrivalOf(form.state.puzzle.board, puzzle, {name, QFileInfo(path).absoluteFilePath()});
    incoming.asked = asked;
    return replacePosition(form, incoming);
}

}  // namespace unit1
