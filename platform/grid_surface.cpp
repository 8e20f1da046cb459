// The grid surface and how assistive technology reads it: the surface as a
// table, each cell as an object of its own.
#include "platform/grid_surface.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <map>

namespace platform {

namespace {

// Index -1, meaning no current cell, fails here, and so does every index while the grid has no
// rows or no columns. With 3 rows of 4 columns, 0 to 11 pass.
bool holds(const GridSurface& grid, int index)
{
    return index >= 0 && index < grid.rows() * grid.columns();
}

// The cell's square in screen pixels; the grid fills the surface, its last
// grid line included.
QRect cellRect(const GridSurface& grid, int index)
{
    const int columns = grid.columns(), rows = grid.rows();
    if (columns <= 0 || rows <= 0)
        return {};
    // Neighbouring cells share a grid line: one pixel is taken off before dividing and added back
    // to each cell. A surface 201 pixels wide with 10 columns gives a step of 20; cell 3 starts at
    // 60 and is 21 wide, so its last pixel, 80, is the first of cell 4.
    const int width = (grid.width() - 1) / columns, height = (grid.height() - 1) / rows;
    const QPoint topLeft = grid.mapToGlobal(QPoint(index % columns * width, index / columns * height));
    return {topLeft, QSize(width + 1, height + 1)};
}

class AccessibleGrid;

// One cell, told by its place and what it said when made: a cell whose text
// changed is given a new object, so that a reader that follows the focus
// hears it again.
class AccessibleCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    AccessibleCell(GridSurface* grid, int index, QString text)
        : grid_(grid), index_(index), madeWith_(std::move(text))
    {
    }

    const QString& madeWith() const { return madeWith_; }

    // A reader may still hold a cell after the grid was destroyed or shrank, so the methods that
    // use the index check this first.
    bool isValid() const override { return grid_ != nullptr && holds(*grid_, index_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ != nullptr ? grid_->window()->windowHandle() : nullptr; }
    // Looked up through Qt at each call instead of stored, so the cell keeps no pointer to the
    // table object that could go stale.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        // The text is asked of the grid afresh; `madeWith_` serves only the comparison in
        // AccessibleGrid::child.
        return kind == QAccessible::Name && isValid() ? grid_->cellText(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return isValid() ? cellRect(*grid_, index_) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = s.selectable = true;
        if (!isValid()) {
            s.invisible = true;
            return s;
        }
        // The current cell stays selected when the keyboard is elsewhere, but counts as focused
        // only while the grid has the focus.
        const bool isCurrent = grid_->current() == index_;
        s.selected = isCurrent;
        s.focused = isCurrent && grid_->hasFocus();
        s.invisible = !grid_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes the table-cell part lies at another address than
        // the object's start, and the caller turns the bare pointer straight back into that
        // interface.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return isValid() && grid_->current() == index_; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return isValid() ? index_ % grid_->columns() : -1; }
    // With 10 columns, index 13 is row 1, column 3.
    int rowIndex() const override { return isValid() ? index_ / grid_->columns() : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<GridSurface> grid_;
    int index_;
    QString madeWith_;
};

// The grid as a table. Its cells live in Qt's cache of interfaces, which
// owns them; the grid forgets them when it goes.
class AccessibleGrid : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleGrid(GridSurface* grid) : QAccessibleWidget(grid, QAccessible::Table), grid_(grid) {}
    ~AccessibleGrid() override
    {
        // The map holds only ids; deleting by id makes Qt's cache destroy the cell object and drop
        // its entry.
        for (const auto& [index, id] : cells_)
            QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Other interface types stay with the base class, so what a plain widget offers is kept.
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        return s;
    }

    // Counts the cells the grid has, not the objects made; those come into being when child is
    // asked for them.
    int childCount() const override { return grid_->rows() * grid_->columns(); }
    // A cell that says something else than when its object was made gets a
    // new object.
    QAccessibleInterface* child(int index) const override
    {
        if (!holds(*grid_, index))
            return nullptr;
        const QString text = grid_->cellText(index);
        const auto known = cells_.find(index);
        if (known != cells_.end()) {
            // The cast holds because only AccessibleCell objects are registered under these ids.
            // Qt may no longer know the id, hence the null check.
            auto* cell = static_cast<AccessibleCell*>(QAccessible::accessibleInterface(known->second));
            if (cell != nullptr && cell->madeWith() == text)
                return cell;
            // The old object is destroyed here, so a pointer from an earlier call must not be kept
            // across a change of the cell's text.
            QAccessible::deleteAccessibleInterface(known->second);
            cells_.erase(known);
        }
        auto* cell = new AccessibleCell(grid_, index, text);
        // Registering hands the cell to Qt's cache, which owns it from then on, and gives the id
        // by which a later call finds it.
        cells_[index] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Finds only cells that child has already made and not replaced since; the search compares
        // object addresses.
        for (const auto& [index, known] : cells_)
            if (QAccessible::accessibleInterface(known) == child)
                return index;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint at = grid_->mapFromGlobal(QPoint(x, y));
        const int columns = grid_->columns(), rows = grid_->rows();
        if (!grid_->rect().contains(at) || columns <= 0 || rows <= 0)
            return nullptr;
        // Multiplying before dividing keeps the integer division exact enough: at x 100 on a width
        // of 201 with 10 columns, 1000 / 201 gives column 4. The point lies inside the surface, so
        // the column stays below `columns`, and the row below `rows`.
        const int column = at.x() * columns / grid_->width(), row = at.y() * rows / grid_->height();
        return child(row * columns + column);
    }
    QAccessibleInterface* focusChild() const override
    {
        return grid_->hasFocus() ? child(grid_->current()) : nullptr;
    }

    QAccessibleInterface* cellAt(int row, int column) const override
    {
        const int columns = grid_->columns();
        // The column needs its own check, as a column too large would land in a later row: with 10
        // columns, row 0 and column 12 make index 12, which is row 1, column 2. A row too large is
        // refused by child.
        if (column < 0 || column >= columns || row < 0)
            return nullptr;
        return child(row * columns + column);
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return grid_->columns(); }
    int rowCount() const override { return grid_->rows(); }
    // Selection is simply the current cell, so there is at most one, and whole rows or columns are
    // never selected.
    int selectedCellCount() const override { return holds(*grid_, grid_->current()) ? 1 : 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        if (QAccessibleInterface* cell = child(grid_->current()))
            return {cell};
        return {};
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // A reader cannot change the selection, as it follows `current`; false reports the request as
    // refused.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    GridSurface* grid_;
    // Cell index to Qt's id; mutable because the const child fills it on demand.
    mutable std::map<int, QAccessible::Id> cells_;
};

// Qt offers objects to the installed factories in turn; null leaves an object that is no
// GridSurface to the others.
QAccessibleInterface* gridFactory(const QString&, QObject* object)
{
    if (auto* grid = qobject_cast<GridSurface*>(object))
        return new AccessibleGrid(grid);
    return nullptr;
}

}  // namespace

GridSurface::GridSurface(QWidget* parent, QColor background) : Surface(parent, background)
{
    // The static makes the first grid install the factory once for the whole program, before any
    // reader can ask about a grid.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    (void)factoryInstalled;
    setFocusPolicy(Qt::StrongFocus);
}

void GridSurface::showCurrent()
{
    const int index = current();
    if (!hasFocus() || !holds(*this, index))
        return;
    const QString text = cellText(index);
    // Callers may call this after any change: a repeat with the same cell and text stays silent.
    if (index == toldIndex_ && text == toldText_)
        return;
    toldIndex_ = index;
    toldText_ = text;
    QAccessibleEvent event(this, QAccessible::Focus);
    // The event carries only the index; looking up its object leads to AccessibleGrid::child,
    // which makes a new one when the text has changed.
    event.setChild(index);
    announcer(event);
}

// Qt tells the grid itself as focused; the cell follows, as it does in
// Qt's own tables.
void GridSurface::focusInEvent(QFocusEvent* event)
{
    Surface::focusInEvent(event);
    showCurrent();
}

// Back in focus, the cell is told again, whether or not it changed.
void GridSurface::focusOutEvent(QFocusEvent* event)
{
    Surface::focusOutEvent(event);
    // No valid cell has index -1, so the comparison in showCurrent fails at the next focus and the
    // cell is announced.
    toldIndex_ = -1;
    toldText_.clear();
}

}  // namespace platform
