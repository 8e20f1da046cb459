#include "platform/dialogs.h"

#include <QFileDialog>

namespace platform {

namespace {

std::optional<QString> askSystem(FileDialogKind kind, QWidget* owner, const QString& current)
{
    // No title, filter or extension; an existing file is replaced without a
    // question, as the program's own save does not ask either.
    const QString path = kind == FileDialogKind::open
        ? QFileDialog::getOpenFileName(owner, QString(), current)
        : QFileDialog::getSaveFileName(owner, QString(), current, QString(), nullptr,
                                       QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

}  // namespace

FileChooser& fileChooser()
{
    static FileChooser chooser = askSystem;
    return chooser;
}

void useSystemFileChooser()
{
    fileChooser() = askSystem;
}

bool FileDialog::execute()
{
    const auto chosen = fileChooser()(kind_, owner_, fileName);
    if (!chosen)
        return false;
    fileName = *chosen;
    return true;
}

}  // namespace platform
