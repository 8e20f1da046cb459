// Accessible events through a replaceable announcer.
#include "platform/announce.h"

#include <QWidget>

namespace platform {

namespace {

void systemAnnouncer(QAccessibleEvent& event)
{
    QAccessible::updateAccessibility(&event);
}

}  // namespace

Announcer& announcer()
{
    static Announcer current = systemAnnouncer;
    return current;
}

void useSystemAnnouncer()
{
    announcer() = systemAnnouncer;
}

void announce(QWidget* source, QAccessible::Event kind)
{
    QAccessibleEvent event(source, kind);
    announcer()(event);
}

}  // namespace platform
