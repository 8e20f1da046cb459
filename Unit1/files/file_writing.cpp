// The one way the window writes its other files.
#include "Unit1/files/file_writing.h"

#include "Unit1/TForm1.h"

#include "Unit1/window_state.h"

#include "io_unit/io_unit.h"
#include "platform/dialogs.h"
#include "translations/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace unit1 {

namespace {

// True when both names lead to one file, through links included.
bool sameFile(const QString& a, const QString& b)
{
    // A path that does not exist has an empty canonical name, so two missing files would compare
    // equal without the check for empty.
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

}  // namespace

// A folder is no file to replace: writing to it fails with its own message.
std::optional<QString> chooseFileToWrite(platform::FileDialog& dialog,
                                         const std::function<QString(const QString&)>& written, const QString& own,
                                         const platform::ReplaceQuestion& replace)
{
    while (dialog.execute()) {
        // The dialog's own name is returned, not this one, so the caller must apply the same
        // change again before writing.
        const QString target = written(dialog.fileName);
        const QFileInfo existing(target);
        // The order matters: the user is asked only about an existing file that is neither a
        // folder nor `own`. Declining goes round the loop again.
        if (!existing.exists() || existing.isDir() || sameFile(target, own)
            || replace(dialog.owner(), target))
            return dialog.fileName;
    }
    return std::nullopt;
}

bool namesAFile(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    // `isDir` is true only for a folder that exists, so "missing/.." is caught by its name
    // instead.
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") && !info.isDir();
}

QString writeWholeFile(const QString& path, const QByteArray& bytes)
{
    const io_unit::TWriteResult result = io_unit::writeWholeWithReason(
        std::filesystem::path(QFile::encodeName(path).toStdString()),
        {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
    if (result.status == io_unit::saveOk)
        return {};
    const QString reason = translated(std::string(io_unit::writeFailureWords(result.error)).c_str());
    // The path is joined on after `arg` has run, so a "%1" in a file name stays as it is.
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + translated(io_unit::writeFailurePattern).arg(reason);
}

QString proposedName(TForm1& form)
{
    // Only the last suffix goes: "a.b.txt" gives "a.b", while ".txt" gives nothing and takes the
    // fallback.
    const QString name = QFileInfo(form.state.puzzle.document.name).completeBaseName();
    return name.isEmpty() ? QStringLiteral("brokkel-helper") : name;
}

}  // namespace unit1
