/*
 * Turns the key of a Qt key event into the number the key handlers compare with, through a table
 * for the named keys and a range check for digits and letters.
 */
#include "platform/keys.h"

#include <QKeyEvent>

namespace platform {

std::uint16_t virtualKey(const QKeyEvent& event)
{
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace: return vkBack;
    case Qt::Key_Tab: return vkTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vkReturn;
    case Qt::Key_Escape: return vkEscape;
    case Qt::Key_Space: return vkSpace;
    case Qt::Key_Left: return vkLeft;
    case Qt::Key_Up: return vkUp;
    case Qt::Key_Right: return vkRight;
    case Qt::Key_Down: return vkDown;
    case Qt::Key_Delete: return vkDelete;
    default: break;
    }
    // Qt's codes in these ranges already are the upper-case character codes, so Key_A passes
    // through as 65.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return static_cast<std::uint16_t>(key);
    return 0;
}

}  // namespace platform
