#include "platform/dialogs.h"
#include "translations/texts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

std::optional<QString> systemFileChooser(FileDialogKind kind, QWidget* owner, const QString& current,
                                         const QString& filter)
{
    // No title or extension. The system's question about an existing file
    // would name the chosen file, not the one written (a prefix or suffix
    // may be added), so the window asks its own.
    const QString path = kind == FileDialogKind::open
        ? QFileDialog::getOpenFileName(owner, QString(), current, filter)
        : QFileDialog::getSaveFileName(owner, QString(), current, filter, nullptr,
                                       QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

void FileDialog::startNextTo(const FileDialog& other)
{
    if (fileName.isEmpty())
        fileName = other.folder();
}

QString FileDialog::folder() const
{
    if (fileName.isEmpty())
        return {};
    const QFileInfo last(fileName);
    return last.isDir() ? fileName : last.absolutePath();
}

bool FileDialog::execute()
{
    const auto chosen = (*chooser_)(kind_, owner_, fileName, filter);
    if (!chosen)
        return false;
    fileName = *chosen;
    return true;
}

// Save, don't save, cancel, with save as the default and Escape as cancel.
SaveAnswer systemSaveQuestion(QWidget* owner)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("brokkel-helper"),
                    Texts::tr("De puzzel heeft wijzigingen die niet zijn opgeslagen."), QMessageBox::NoButton,
                    owner);
    box.setInformativeText(Texts::tr("Wilt u de wijzigingen eerst opslaan?"));
    QPushButton* save = box.addButton(Texts::tr("Opslaan"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(Texts::tr("Niet opslaan"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(Texts::tr("Annuleren"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnswer::save;
    if (box.clickedButton() == discard)
        return SaveAnswer::discard;
    return SaveAnswer::cancel;
}

// Replace or cancel, with cancel as the default, so that Enter keeps the
// file.
bool systemReplaceQuestion(QWidget* owner, const QString& path)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("brokkel-helper"),
                    Texts::tr("Het bestand %1 bestaat al.").arg(QFileInfo(path).fileName()), QMessageBox::NoButton,
                    owner);
    box.setInformativeText(Texts::tr("Wilt u het vervangen?"));
    QPushButton* replace = box.addButton(Texts::tr("Vervangen"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(Texts::tr("Annuleren"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == replace;
}

}  // namespace platform
