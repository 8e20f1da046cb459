#include "model_load.h"

#include <map>
#include <thread>
#include <vector>

#include "game_unit/game_unit.h"

namespace solver {

namespace gu = game_unit;

ModelProblem modelFit(const Puzzle& p) {
    if (std::string why = shapeProblem(p); !why.empty()) return {ModelFit::shape, 0, why};
    if (p.rows < 4 || p.cols < 4 || p.rows > gu::maxSide || p.cols > gu::maxSide)
        return {ModelFit::side, 0, "the window holds 4..15 cells each way"};
    const int n = p.cellCount();
    std::map<int, int> size;
    for (int id : p.regions) ++size[id];
    if (size.size() > static_cast<std::size_t>(gu::maxGroups))
        return {ModelFit::groupCount, 0, "the window holds at most 100 groups"};
    for (auto [id, s] : size)
        if (s > gu::maxMembers) return {ModelFit::groupCells, id, "region " + std::to_string(id) + " has more than 5 cells"};
    // Walls can only describe regions whose cells hang together side by side.
    std::vector<int> seen(n, 0), todo;
    std::map<int, int> reached;
    for (int c = 0; c < n; ++c) {
        if (seen[c] || reached.count(p.regions[c])) continue;
        int count = 0;
        todo.assign(1, c);
        seen[c] = 1;
        while (!todo.empty()) {
            const int a = todo.back();
            todo.pop_back();
            ++count;
            const int r = a / p.cols, k = a % p.cols;
            const int next[4] = {k > 0 ? a - 1 : -1, k + 1 < p.cols ? a + 1 : -1, r > 0 ? a - p.cols : -1,
                                 r + 1 < p.rows ? a + p.cols : -1};
            for (int b : next)
                if (b >= 0 && !seen[b] && p.regions[b] == p.regions[a]) {
                    seen[b] = 1;
                    todo.push_back(b);
                }
        }
        reached[p.regions[c]] = count;
        if (count != size[p.regions[c]])
            return {ModelFit::disconnected, p.regions[c], "region " + std::to_string(p.regions[c]) + " is not connected"};
    }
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
        return {ModelFit::shape, 0, "the walls do not give valid groups"};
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
                    "given " + std::to_string(p.givens[c]) + " in row " + std::to_string(c / p.cols + 1) +
                        ", column " + std::to_string(c % p.cols + 1) + " clashes with another given"};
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
    ModelProblem problem;
    std::thread([&] { problem = loadModel(p); }).join();
    return problem;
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
