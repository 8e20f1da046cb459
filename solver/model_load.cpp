#include "model_load.h"

#include <map>

#include "game_unit/game_unit.h"
#include "translations/marker.h"

namespace solver {

namespace gu = game_unit;

namespace {

struct LimitWords {
    ModelFit kind;
    std::string text;
};

const LimitWords limits[] = {
    {ModelFit::side, "het venster houdt " + std::to_string(gu::minSide) + ".." + std::to_string(gu::maxSide) +
                         " cellen per kant"},
    {ModelFit::groupCount, "het venster houdt hoogstens " + std::to_string(gu::maxGroups) + " groepen"},
    {ModelFit::groupCells, "een groep heeft hoogstens " + std::to_string(gu::maxMembers) + " cellen"},
};

}  // namespace

std::string limitText(ModelFit kind) {
    for (const LimitWords& limit : limits)
        if (limit.kind == kind) return limit.text;
    return {};
}

std::string sideProblem(long long rows, long long cols) {
    const auto shown = [](long long n) { return n < 0 ? std::string("...") : std::to_string(n); };
    return limitText(ModelFit::side) + ", deze puzzel is " + shown(cols) + " x " + shown(rows);
}

// Connected regions are already a shape rule, so walls can describe every
// region that passes.
ModelProblem modelFit(const Puzzle& p) {
    if (std::string why = shapeProblem(p); !why.empty()) return {ModelFit::shape, 0, why};
    if (p.rows < gu::minSide || p.cols < gu::minSide || p.rows > gu::maxSide || p.cols > gu::maxSide)
        return {ModelFit::side, 0, sideProblem(p.rows, p.cols)};
    std::map<int, int> size;
    for (int id : p.regions) ++size[id];
    if (size.size() > static_cast<std::size_t>(gu::maxGroups))
        return {ModelFit::groupCount, 0, limitText(ModelFit::groupCount)};
    for (auto [id, s] : size)
        if (s > gu::maxMembers)
            return {ModelFit::groupCells, id,
                    limitText(ModelFit::groupCells) + ", groep " + std::to_string(id) + " heeft er meer"};
    return {};
}

std::string modelProblem(const Puzzle& p) { return modelFit(p).why; }

// Built on a board of its own, so a refusal at any step leaves the
// caller's board untouched.
ModelProblem loadIntoBoard(const Puzzle& p, gu::Board& board) {
    if (ModelProblem problem = modelFit(p); !problem.fits()) return problem;
    gu::Board b;
    gu::wallsFromRegions(b, p.cols, p.rows, p.regions);
    if (gu::makeGroups(b).kind != gu::groupsOk) return {ModelFit::shape, 0, QT_TRANSLATE_NOOP("brokkel", "de muren geven geen geldige groepen")};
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
