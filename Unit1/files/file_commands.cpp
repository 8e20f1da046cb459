// Opening and saving a puzzle through the window's file dialogs, and the
// opening of a file by its name, through the one reader of puzzles.
#include "Unit1/TForm1.h"

#include "Unit1/files/file_writing.h"
#include "Unit1/files/picture_import.h"
#include "Unit1/files/text_form.h"
#include "Unit1/history/puzzle_replace.h"
#include "Unit1/history/unsaved_changes.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "io_unit/io_unit.h"
#include "puzzle_files/reading.h"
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
    showChanges(*this, puzzle_core::savedAs(state.puzzle, std::move(written), SaveDialog1.fileName));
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

// A file of no puzzle kind is tried as a picture before it is refused for
// its name.
bool openPuzzleFile(TForm1& form, const QString& path, bool asked)
{
    const puzzle_files::Reading read = puzzle_files::readFile(toPath(path).native(), puzzle_files::Use::window);
    if (read.kind == puzzle_files::Kind::other && isPictureFile(path))
        return openPictureFile(form, path, asked);
    if (!read.ok) {
        setMsg(form, translated(read.why));
        return false;
    }
    const QString name = fromPath(toPath(path).filename());
    if (read.kind != puzzle_files::Kind::record)
        return replacePosition(form, arrivingPuzzle(form, read.puzzle, name, asked));
    IncomingPuzzle incoming;
    incoming.arrival = arrivalOf(form.state.puzzle.board, read.record, {name, QFileInfo(path).absoluteFilePath()});
    incoming.asked = asked;
    return replacePosition(form, incoming);
}

}  // namespace unit1
