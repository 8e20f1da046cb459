// Key codes as the window's key handlers know them: the classic virtual-key
// numbers (Backspace 8, Space 32, arrows 37..40, Delete 46, digits and
// letters their upper-case character codes).
#pragma once

#include <cstdint>

class QKeyEvent;

namespace platform {

constexpr std::uint16_t vkBack = 8;
constexpr std::uint16_t vkTab = 9;
constexpr std::uint16_t vkReturn = 13;
constexpr std::uint16_t vkEscape = 27;
constexpr std::uint16_t vkSpace = 32;
constexpr std::uint16_t vkLeft = 37;
constexpr std::uint16_t vkUp = 38;
constexpr std::uint16_t vkRight = 39;
constexpr std::uint16_t vkDown = 40;
constexpr std::uint16_t vkDelete = 46;

// The virtual-key number of the event's key; 0 for keys without one here.
std::uint16_t virtualKey(const QKeyEvent& event);

}  // namespace platform
