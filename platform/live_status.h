// A line a screen reader speaks as soon as it is given a text, wherever the
// keyboard is: an object of the role "notification" that shows no pixels.
// A screen reader ignores a changed text of an object it is not on, but
// speaks a notification when it appears.
#pragma once

#include "platform/announce.h"

#include <QWidget>

namespace platform {

class LiveStatus : public QWidget {
    Q_OBJECT
public:
    explicit LiveStatus(QWidget* parent);

    // Where the events for assistive technology go.
    Announcer announcer = systemAnnouncer;

    // Speaks `text`: it becomes the object's name and the object is told
    // as shown anew. An empty text says nothing.
    void say(const QString& text);
};

}  // namespace platform
