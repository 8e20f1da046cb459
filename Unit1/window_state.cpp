// The window state's printers are complete here, so that their owners can
// go with it.
#include "Unit1/window_state.h"

#include <QPrinter>

namespace unit1 {

WindowState::WindowState() = default;
WindowState::~WindowState() = default;

}  // namespace unit1
