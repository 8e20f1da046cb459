#include "model_load.h"

#include <map>

#include "game_unit/game_unit.h"

namespace solver {

namespace gu = game_unit;

// Connected regions are already a shape rule, so walls can describe every
// region that passes.
ModelProblem modelFit(const Puzzle& p) {
    if (std::string why = shapeProblem(p); !why.empty()) return {ModelFit::shape, 0, why};
    if (p.rows < 4 || p.cols < 4 || p.rows > gu::maxSide || p.cols > gu::maxSide)
        return {ModelFit::side, 0, "het venster neemt 4..15 cellen in elke richting"};
    std::map<int, int> size;
    for (int id : p.regions) ++size[id];
    if (size.size() > static_cast<std::size_t>(gu::maxGroups))
        return {ModelFit::groupCount, 0, "het venster neemt hoogstens 100 groepen"};
    for (auto [id, s] : size)
        if (s > gu::maxMembers) return {ModelFit::groupCells, id, "groep " + std::to_string(id) + " heeft meer dan 5 cellen"};
    return {};
}

std::string modelProblem(const Puzzle& p) { return modelFit(p).why; }

// Built on a board of its own, so a refusal at any step leaves the
// caller's board untouched.
ModelProblem loadIntoBoard(const Puzzle& p, gu::Board& board) {
    if (ModelProblem problem = modelFit(p); !problem.fits()) return problem;
    gu::Board b;
    gu::wallsFromRegions(b, p.cols, p.rows, p.regions);
    if (gu::makeGroups(b).kind != gu::groupsOk) return {ModelFit::shape, 0, "de muren geven geen geldige groepen"};
    gu::initOptions(b);
    gu::resetOptions(b);
    const int n = p.cellCount();
    for (int c = 0; c < n; ++c) {
        if (!p.givens[c]) continue;
        const auto cell = static_cast<gu::byte>(c + 1);
        gu::placeDigit(b, cell, p.givens[c], 1);
        if (b.cells[cell].digit != p.givens[c])
            return {ModelFit::clash, c,
                    "gegeven cijfer " + std::to_string(p.givens[c]) + " in rij " + std::to_string(c / p.cols + 1) +
                        ", kolom " + std::to_string(c % p.cols + 1) + " botst met een ander gegeven cijfer"};
    }
    board = b;
    return {};
}

ModelProblem loadProblem(const Puzzle& p) {
    gu::Board scratch;
    return loadIntoBoard(p, scratch);
}

Puzzle puzzleFromBoard(const gu::Board& board) {
    Puzzle p;
    p.rows = board.gridHeight;
    p.cols = board.gridWidth;
    const int n = p.cellCount();
    for (int c = 1; c <= n; ++c) {
        p.regions.push_back(board.cells[c].group);
        p.givens.push_back(board.cells[c].origin == 1 ? board.cells[c].digit : 0);
    }
    return p;
}

}  // namespace solver
