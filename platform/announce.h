// Telling assistive technology that a control's accessible text changed.
// The event goes through a replaceable function, so that tests hear what a
// screen reader would be told without one running (Qt delivers no events
// while no screen reader is attached).
#pragma once

#include <QAccessible>

#include <functional>

class QWidget;

namespace platform {

using Announcer = std::function<void(QAccessibleEvent& event)>;

// The announcer in use; tests assign their own and restore the default with
// `useSystemAnnouncer()`.
Announcer& announcer();
void useSystemAnnouncer();

// Tells that the accessible text `kind` (NameChanged, DescriptionChanged)
// of `source` changed.
void announce(QWidget* source, QAccessible::Event kind);

}  // namespace platform
