// The mode display, the message line and the size display of the window.
#pragma once

#include "game_unit/game_unit.h"

#include <QString>

namespace unit1 {

using game_unit::byte;

// Enters mode m (0 grid, 1 digits, 2 play, 3 solved) and shows it in the
// caption, the message line and the latched mode button; other values are
// only stored.
void setMode(byte m);
// Replaces the message line; an empty text empties it.
void setMsg(const QString& text);
// Shows gridWidth and gridHeight in the two size counts.
void showSize();
// Enables or disables the four size buttons.
void enableSizeButtons(bool on);
// The address the help button opens.
QString helpAddress();

}  // namespace unit1
