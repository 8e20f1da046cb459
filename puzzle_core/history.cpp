// The undo and redo lists and the saved position.
#include "puzzle_core/history.h"

#include <utility>

namespace puzzle_core {

void History::start(const Position& now)
{
    undo_.clear();
    redo_.clear();
    settled_ = now;
    saved_ = now;
}

bool History::record(Position now)
{
    const bool changed = !samePuzzle(now, settled_);
    if (changed) {
        // settled_ may be moved from here because it gets a new value below in either case.
        undo_.push_back(std::move(settled_));
        // One entry is added at a time, so dropping a single one restores the limit.
        if (undo_.size() > depth)
            undo_.pop_front();
        redo_.clear();
    }
    settled_ = std::move(now);
    return changed;
}

std::optional<Position> History::undo(const Position& now)
{
    return step(now, undo_, redo_);
}

std::optional<Position> History::redo(const Position& now)
{
    return step(now, redo_, undo_);
}

std::optional<Position> History::step(const Position& now, std::deque<Position>& from, std::deque<Position>& to)
{
    // A change not yet recorded becomes an entry first, so undo takes back that change, while redo
    // finds its list just emptied and gives nothing.
    record(now);
    if (from.empty())
        return std::nullopt;
    to.push_back(std::move(settled_));
    settled_ = std::move(from.back());
    from.pop_back();
    return settled_;
}

}  // namespace puzzle_core
