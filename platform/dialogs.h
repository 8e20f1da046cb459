// The open and save file dialogs as objects that remember the last chosen
// file name, and the question whether to save changes first. The actual
// asking goes through replaceable functions, so tests can answer without a
// dialog on screen.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace platform {

enum class FileDialogKind { open, save };

// Asks the user for a file; `current` is the name the dialog starts with.
// Gives the chosen path, or nothing when the user cancelled.
using FileChooser =
    std::function<std::optional<QString>(FileDialogKind, QWidget* owner, const QString& current)>;

// The chooser in use; tests assign their own and restore the default with
// `useSystemFileChooser()`.
FileChooser& fileChooser();
void useSystemFileChooser();

class FileDialog {
public:
    explicit FileDialog(FileDialogKind kind, QWidget* owner = nullptr) : kind_(kind), owner_(owner) {}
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
};

// The answers to "save the changes first?".
enum class SaveAnswer { save, discard, cancel };

// Asks whether to save the changes before they would be lost; closing the
// question counts as cancel.
using SaveQuestion = std::function<SaveAnswer(QWidget* owner)>;

// The question in use; tests assign their own and restore the default with
// `useSystemSaveQuestion()`.
SaveQuestion& saveQuestion();
void useSystemSaveQuestion();

// Asks whether the existing file `path` may be replaced; true replaces it,
// false (also closing the question) keeps it.
using ReplaceQuestion = std::function<bool(QWidget* owner, const QString& path)>;

// The question in use; tests assign their own and restore the default with
// `useSystemReplaceQuestion()`.
ReplaceQuestion& replaceQuestion();
void useSystemReplaceQuestion();

}  // namespace platform
