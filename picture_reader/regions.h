// Groups from walls.
#pragma once

#include <vector>

namespace picture_reader {

// The group of every cell, numbered 0.. in reading order of each group's
// first cell: cells hang together across every piece of line that is not
// a wall. `right` holds rows*(cols-1) entries, `below` (rows-1)*cols.
std::vector<int> regionsOf(int rows, int cols, const std::vector<bool>& right, const std::vector<bool>& below);

}  // namespace picture_reader
