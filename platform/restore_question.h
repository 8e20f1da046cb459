// The question at start-up whether to open again the puzzle that was open
// when the window was last closed. The asking goes through a function each
// window is given (platform/seams.h), so tests answer without a dialog on
// screen.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {

struct RestoreAnswer {
    bool open = false;    // open the last puzzle now
    bool always = false;  // from now on open it without asking
};

// Asks about the puzzle shown as `name` (empty for one without a file);
// closing the question counts as "do not open", never as "always".
using RestoreQuestion = std::function<RestoreAnswer(QWidget* owner, const QString& name)>;
// The system's message box: open is the default, Escape does not open.
RestoreAnswer systemRestoreQuestion(QWidget* owner, const QString& name);

}  // namespace platform
