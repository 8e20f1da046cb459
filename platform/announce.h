// Telling assistive technology that a control's accessible text changed.
// The event goes through a function each window is given
// (platform/seams.h), so that tests hear what a screen reader would be told
// without one running (Qt delivers no events while no screen reader is
// attached).
#pragma once

#include <QAccessible>

#include <functional>

class QWidget;

namespace platform {

using Announcer = std::function<void(QAccessibleEvent& event)>;

// Hands the event to Qt's accessibility, which passes it to a screen reader
// when one is attached.
void systemAnnouncer(QAccessibleEvent& event);

// Tells `announcer` that the accessible text `kind` (NameChanged,
// DescriptionChanged) of `source` changed.
void announce(const Announcer& announcer, QWidget* source, QAccessible::Event kind);

}  // namespace platform
