// A surface that shows a grid of cells and takes the keyboard: assistive
// technology reads it as a table whose focused cell is the current one. A
// screen reader speaks what has the focus, so the current cell is told as
// focused whenever it moves or what it says changes.
#pragma once

#include "platform/announce.h"
#include "platform/surface.h"

#include <QString>

#include <functional>

namespace platform {

class GridSurface : public Surface {
    Q_OBJECT
public:
    explicit GridSurface(QWidget* parent, QColor background = Qt::white);

    // What the grid holds, asked whenever a reader asks. Cells are numbered
    // from 0, row by row; `cellText` is only asked for 0 <= index < rows *
    // columns.
    std::function<int()> rows = [] { return 0; };
    std::function<int()> columns = [] { return 0; };
    std::function<QString(int index)> cellText = [](int) { return QString(); };
    // The current cell, -1 for none.
    std::function<int()> current = [] { return -1; };
    // Where the events for assistive technology go.
    Announcer announcer = systemAnnouncer;

    // Tells the current cell as focused while the grid has the focus and
    // the cell, or what it says, differs from what was told last; nothing
    // else.
    void showCurrent();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int toldIndex_ = -1;
    QString toldText_;
};

}  // namespace platform
