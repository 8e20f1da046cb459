// Undo and redo of the changes to the open puzzle, and the position that
// counts as saved. Each entry holds a whole position, so an undo puts back
// exactly what was there.
#pragma once

#include "puzzle_core/position.h"

#include <cstddef>
#include <deque>
#include <optional>

namespace puzzle_core {

class History {
public:
    // Changes kept for undo and redo together; the oldest goes first.
    static constexpr std::size_t depth = 1000;

    // Forgets every change; `now` starts the history and counts as saved.
    void start(const Position& now);
    // Records the change from the last settled position to `now` when the
    // puzzle or the mode differ; the redo list then goes. Either way `now`
    // is the settled position from here on. True when a change was recorded.
    bool record(Position now);
    // Records `now` first, then gives the position before the last change,
    // which is settled from here on, the position it replaces going onto
    // the redo list; nothing when there is no change to undo.
    std::optional<Position> undo(const Position& now);
    // The same the other way: the position the last undo left.
    std::optional<Position> redo(const Position& now);

    // `p` counts as the one on disc from now on.
    void markSaved(Position p) { saved_ = std::move(p); }
    const Position& saved() const { return saved_; }
    // True when `now` differs from the saved position.
    bool unsaved(const Position& now) const { return !samePuzzle(now, saved_); }

    std::size_t undoCount() const { return undo_.size(); }
    std::size_t redoCount() const { return redo_.size(); }

private:
    std::optional<Position> step(const Position& now, std::deque<Position>& from, std::deque<Position>& to);

    std::deque<Position> undo_;
    std::deque<Position> redo_;
    // The position at the last record, undo or redo: where the next change
    // starts from.
    Position settled_;
    Position saved_;
};

}  // namespace puzzle_core
