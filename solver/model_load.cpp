#include "model_load.h"

#include <map>
#include <vector>

#include "game_unit/game_unit.h"

namespace solver {

namespace gu = game_unit;

std::string modelProblem(const Puzzle& p) {
    if (std::string why = shapeProblem(p); !why.empty()) return why;
    if (p.rows < 4 || p.cols < 4 || p.rows > gu::maxSide || p.cols > gu::maxSide)
        return "the window holds 4..15 cells each way";
    const int n = p.cellCount();
    std::map<int, int> size;
    for (int id : p.regions) ++size[id];
    if (size.size() > static_cast<std::size_t>(gu::maxGroups)) return "the window holds at most 100 groups";
    for (auto [id, s] : size)
        if (s > gu::maxMembers) return "region " + std::to_string(id) + " has more than 5 cells";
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
            return "region " + std::to_string(p.regions[c]) + " is not connected";
    }
    return {};
}

bool loadIntoModel(const Puzzle& p, std::string& why) {
    why = modelProblem(p);
    gu::resetModel();
    if (!why.empty()) return false;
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
        why = "the walls do not give valid groups";
        gu::resetModel();
        return false;
    }
    gu::initOptions();
    gu::resetOptions();
    for (int c = 0; c < n; ++c) {
        if (!p.givens[c]) continue;
        const auto cell = static_cast<gu::byte>(c + 1);
        gu::placeDigit(cell, p.givens[c], 1);
        if (gu::cells[cell].digit != p.givens[c]) {
            why = "given " + std::to_string(p.givens[c]) + " in row " + std::to_string(c / p.cols + 1) +
                  ", column " + std::to_string(c % p.cols + 1) + " clashes with another given";
            gu::resetModel();
            return false;
        }
    }
    return true;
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
