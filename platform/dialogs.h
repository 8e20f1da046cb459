// The open and save file dialogs as objects that remember the last chosen
// file name. The actual asking goes through a replaceable function, so tests
// can answer with a path or a cancel without a dialog on screen.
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
    QString fileName;
    // Qt name filters ("Tekstvorm (*.txt);;Alle bestanden (*)") the system
    // dialog offers; empty offers every file.
    QString filter;

private:
    FileDialogKind kind_;
    QWidget* owner_;
};

}  // namespace platform
