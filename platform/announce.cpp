// Accessible events through the announcer a window is given.
#include "platform/announce.h"

#include <QWidget>

namespace platform {

void systemAnnouncer(QAccessibleEvent& event)
{
    QAccessible::updateAccessibility(&event);
}

void announce(const Announcer& announcer, QWidget* source, QAccessible::Event kind)
{
    QAccessibleEvent event(source, kind);
    announcer(event);
}

}  // namespace platform
