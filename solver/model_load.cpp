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

namespace {

ModelProblem loadModel(const Puzzle& p) {
    ModelProblem problem = modelFit(p);
    gu::resetModel();
    if (problem.kind != ModelFit::fits) return problem;
    gu::gridWidth = static_cast<gu::byte>(p.cols);
    gu::gridHeight = static_cast<gu::byte>(p.rows);
    gu::setOuterWalls();
    const int n = p.cellCount();
    for (int c = 0; c < n; ++c) {
        const int col = c % p.cols;
        if (col + 1 < p.cols && p.regions[c + 1] != p.regions[c]) {
            gu::cells[c + 1].walls |= gu::wallRight;
            gu::cells[c + 2].walls |= gu::wallLeft;
        }
        if (c + p.cols < n && p.regions[c + p.cols] != p.regions[c]) {
            gu::cells[c + 1].walls |= gu::wallBottom;
            gu::cells[c + 1 + p.cols].walls |= gu::wallTop;
        }
    }
    if (gu::makeGroups().kind != gu::groupsOk) {
        gu::resetModel();
        return {ModelFit::shape, 0, "de muren geven geen geldige groepen"};
    }
    gu::initOptions();
    gu::resetOptions();
    for (int c = 0; c < n; ++c) {
        if (!p.givens[c]) continue;
        const auto cell = static_cast<gu::byte>(c + 1);
        gu::placeDigit(cell, p.givens[c], 1);
        if (gu::cells[cell].digit != p.givens[c]) {
            gu::resetModel();
            return {ModelFit::clash, c,
                    "gegeven cijfer " + std::to_string(p.givens[c]) + " in rij " + std::to_string(c / p.cols + 1) +
                        ", kolom " + std::to_string(c % p.cols + 1) + " botst met een ander gegeven cijfer"};
        }
    }
    return {};
}

}  // namespace

bool loadIntoModel(const Puzzle& p, std::string& why) {
    why = loadModel(p).why;
    return why.empty();
}

ModelProblem loadProblem(const Puzzle& p) {
    const gu::TModelKeeper keep;
    return loadModel(p);
}

Puzzle puzzleFromModel() {
    Puzzle p;
    p.rows = gu::gridHeight;
    p.cols = gu::gridWidth;
    const int n = p.cellCount();
    for (int c = 1; c <= n; ++c) {
        p.regions.push_back(gu::cells[c].group);
        p.givens.push_back(gu::cells[c].origin == 1 ? gu::cells[c].digit : 0);
    }
    return p;
}

}  // namespace solver
