// The spoken line and the accessible object it is read as.
#include "platform/live_status.h"

#include <QAccessibleWidget>

namespace platform {

namespace {

QAccessibleInterface* liveStatusFactory(const QString&, QObject* object)
{
    if (auto* status = qobject_cast<LiveStatus*>(object))
        return new QAccessibleWidget(status, QAccessible::Notification);
    return nullptr;
}

}  // namespace

// No size, so it covers nothing and takes no click.
LiveStatus::LiveStatus(QWidget* parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(liveStatusFactory);
        return true;
    }();
    (void)factoryInstalled;
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

void LiveStatus::say(const QString& text)
{
    if (text.isEmpty())
        return;
    setAccessibleName(text);
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    announcer(event);
}

}  // namespace platform
