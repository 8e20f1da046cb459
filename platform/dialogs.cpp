#include "platform/dialogs.h"
#include "translations/texts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

// The filter of the dialog being executed; the chooser's signature, which
// tests answer, stays free of it.
QString activeFilter;

std::optional<QString> askSystem(FileDialogKind kind, QWidget* owner, const QString& current)
{
    // No title or extension. The system's question about an existing file
    // would name the chosen file, not the one written (a prefix or suffix
    // may be added), so the window asks its own.
    const QString path = kind == FileDialogKind::open
        ? QFileDialog::getOpenFileName(owner, QString(), current, activeFilter)
        : QFileDialog::getSaveFileName(owner, QString(), current, activeFilter, nullptr,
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
    activeFilter = filter;
    const auto chosen = fileChooser()(kind_, owner_, fileName);
    activeFilter.clear();
    if (!chosen)
        return false;
    fileName = *chosen;
    return true;
}

namespace {

// Save, don't save, cancel, with save as the default and Escape as cancel.
SaveAnswer askSaveSystem(QWidget* owner)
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
bool askReplaceSystem(QWidget* owner, const QString& path)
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

}  // namespace

ReplaceQuestion& replaceQuestion()
{
    static ReplaceQuestion question = askReplaceSystem;
    return question;
}

void useSystemReplaceQuestion()
{
    replaceQuestion() = askReplaceSystem;
}

SaveQuestion& saveQuestion()
{
    static SaveQuestion question = askSaveSystem;
    return question;
}

void useSystemSaveQuestion()
{
    saveQuestion() = askSaveSystem;
}

}  // namespace platform
