// Bridges a solver puzzle to the window's model (game_unit), whose limits
// are narrower: 4..15 cells each way, groups of 1..5 cells that the walls
// can describe (connected), at most 100 groups.
#pragma once

#include <string>

#include "puzzle.h"

namespace solver {

// Why a puzzle does not fit the window's model.
enum class ModelFit { fits, shape, side, groupCount, groupCells, clash };

struct ModelProblem {
    ModelFit kind = ModelFit::fits;
    int where = 0;    // the region (groupCells) or the cell index (clash)
    std::string why;  // the reason in words, empty when it fits
};

// Size and groups against the window's model; givens are not looked at.
ModelProblem modelFit(const Puzzle& p);
// Empty when the puzzle fits the window's model, else the reason.
std::string modelProblem(const Puzzle& p);

// Puts the puzzle into game_unit's model as digits mode would hold it:
// size, walls from the regions and the frame, groups, fresh candidates,
// then the givens placed with origin 1. False with a reason (and the model
// reset) when it does not fit or a given is not a candidate any more.
bool loadIntoModel(const Puzzle& p, std::string& why);

// What loadIntoModel would refuse; the caller's model is put back after.
ModelProblem loadProblem(const Puzzle& p);

// The model's size, groups (as region ids) and given digits (origin 1) as a
// puzzle; no solution. Needs valid group numbers in the cells.
Puzzle puzzleFromModel();

}  // namespace solver
