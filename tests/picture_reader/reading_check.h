// Comparing a reading with the puzzle painted.
#pragma once

#include <string>
#include <vector>

#include "picture_reader/picture_reader.h"
#include "solver/puzzle.h"

namespace picture_test {

// Group numbers renumbered 0.. in reading order of each group's first
// cell, so that two numberings of the same groups compare equal.
std::vector<int> renumbered(const std::vector<int>& regions);

// Empty when the reading has the puzzle's size, groups (whatever their
// numbers) and givens; else what differs first, in words.
std::string readingDifference(const solver::Puzzle& painted, const picture_reader::Reading& reading);

// The two ways a reading can mislead: cells and wall pieces read wrong
// that the reader did not name as doubtful, and those named that were read
// right. Both zero for an exact reading without doubts; a reading of
// another size, or none, counts every cell as silently wrong.
struct ErrorCounts {
    int silentlyWrong = 0;
    int doubtedRight = 0;
};
ErrorCounts errorCounts(const solver::Puzzle& truth, const picture_reader::Reading& reading);

}  // namespace picture_test
