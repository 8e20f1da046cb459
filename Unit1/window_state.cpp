// The window state's printers are complete here, so that their owners can
// go with it.
#include "Unit1/window_state.h"

#include <QPrinter>

namespace unit1 {

WindowState::WindowState() = default;
WindowState::~WindowState() = default;

QAction* commandAction(const WindowState& state, const char* name)
{
    const auto found = state.actions.find(name);
    return found != state.actions.end() ? found->second : nullptr;
}

}  // namespace unit1
