// The open and save file dialogs as objects that remember the last chosen
// file name, and the questions whether to save changes first and whether to
// replace a file. The asking goes through functions each window is given
// (platform/seams.h), so tests can answer without a dialog on screen.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace platform {

enum class FileDialogKind { open, save };

// Asks the user for a file; `current` is the name the dialog starts with,
// `filter` the Qt name filters offered (empty: every file). Gives the chosen
// path, or nothing when the user cancelled.
using FileChooser = std::function<std::optional<QString>(FileDialogKind, QWidget* owner, const QString& current,
                                                         const QString& filter)>;

// The system's file dialog; it asks nothing about an existing file.
std::optional<QString> systemFileChooser(FileDialogKind kind, QWidget* owner, const QString& current,
                                         const QString& filter);

class FileDialog {
public:
    // `chooser` must outlive the dialog; replacing the function it holds
    // takes effect at the next execute.
    FileDialog(FileDialogKind kind, QWidget* owner, const FileChooser& chooser)
        : kind_(kind), owner_(owner), chooser_(&chooser)
    {
    }
    // True when a file was chosen; `fileName` then holds it. A cancel leaves
    // `fileName` as it was.
    bool execute();
    // A dialog that has not chosen a file yet starts in the folder of the
    // file `other` chose last, as the system dialogs of other desktops
    // remember the folder in use.
    void startNextTo(const FileDialog& other);
    // The folder of the last chosen file, or the name itself when it names
    // a folder; empty before any choice.
    QString folder() const;
    QString fileName;
    // Qt name filters ("Tekstvorm (*.txt);;Alle bestanden (*)") the system
    // dialog offers; empty offers every file.
    QString filter;
    QWidget* owner() const { return owner_; }

private:
    FileDialogKind kind_;
    QWidget* owner_;
    const FileChooser* chooser_;
};

// The answers to "save the changes first?".
enum class SaveAnswer { save, discard, cancel };

// Asks whether to save the changes before they would be lost; closing the
// question counts as cancel.
using SaveQuestion = std::function<SaveAnswer(QWidget* owner)>;
// The system's message box: save is the default, Escape cancels.
SaveAnswer systemSaveQuestion(QWidget* owner);

// Asks whether the existing file `path` may be replaced; true replaces it,
// false (also closing the question) keeps it.
using ReplaceQuestion = std::function<bool(QWidget* owner, const QString& path)>;
// The system's message box: keeping the file is the default.
bool systemReplaceQuestion(QWidget* owner, const QString& path);

}  // namespace platform
