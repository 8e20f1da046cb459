// Bridges a solver puzzle to a board of game_unit, whose limits
// are narrower: 4..15 cells each way, groups of 1..5 cells (1..9 when the
// caller asks for the larger genre) that the walls can describe
// (connected), at most 100 groups.
#pragma once

#include <string>

#include "game_unit/game_unit.h"
#include "puzzle.h"

namespace solver {

// Why a puzzle does not fit the window's model.
enum class ModelFit { fits, shape, side, groupCount, groupCells, clash };

struct ModelProblem {
    ModelFit kind = ModelFit::fits;
    int where = 0;    // the region (groupCells) or the cell index (clash)
    texts::MarkedText why;  // the reason in words, empty when it fits

    bool fits() const { return kind == ModelFit::fits; }
};

// The board's limits in words, one entry a limit (side, groupCount,
// groupCells, the last with the largest group allowed: game_unit's
// smallGroups unless the caller asks for largeGroups); empty for the other
// kinds. Every part that names a limit takes its words from here.
texts::MarkedText limitText(ModelFit kind, int largestGroup = game_unit::smallGroups);
// The group limit with the group that broke it: "een groep heeft hoogstens
// 9 cellen, groep 3 heeft er meer".
texts::MarkedText groupCellsProblem(int region, int largestGroup);
// The side limit with the size that broke it, as "... , deze puzzel is
// cols x rows"; a size given as -1 (beyond counting) shows as "...".
texts::MarkedText sideProblem(long long rows, long long cols);

// Size and groups against the window's model, its groups at most
// `largestGroup` cells; givens are not looked at.
ModelProblem modelFit(const Puzzle& p, int largestGroup = game_unit::smallGroups);
// Empty when the puzzle fits the window's model, else the reason in Dutch.
std::string modelProblem(const Puzzle& p);

// Puts the puzzle into `board` as digits mode would hold it: size, walls
// from the regions and the frame, groups, fresh candidates, then the givens
// placed with origin 1. The reason when it does not fit (groups of more than
// `largestGroup` cells included) or a given is not a candidate any more;
// `board` is then exactly as it was.
ModelProblem loadIntoBoard(const Puzzle& p, game_unit::Board& board, int largestGroup = game_unit::smallGroups);

// What loadIntoBoard would refuse, worked out on a board of its own.
ModelProblem loadProblem(const Puzzle& p, int largestGroup = game_unit::smallGroups);

// The board's size, groups (as region ids) and given digits (origin 1) as a
// puzzle; no solution. Needs valid group numbers in the cells.
Puzzle puzzleFromBoard(const game_unit::Board& board);

}  // namespace solver
