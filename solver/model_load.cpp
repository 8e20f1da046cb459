/*
 * Checks whether a puzzle fits the window's model and converts between solver puzzles and game
 * boards. modelFit tests sizes, groups and shape without a board; loadIntoBoard runs it first,
 * then builds walls, groups, options and givens in that order. Refusals travel as a ModelProblem
 * carrying a translatable reason. Puzzle cells count from 0 and board cells from 1, so each
 * crossing shifts the index by one.
 */
#include "model_load.h"

#include <map>

#include "game_unit/game_unit.h"
#include "translations/marker.h"

namespace solver {

namespace gu = game_unit;

texts::MarkedText limitText(ModelFit kind, int largestGroup) {
    switch (kind) {
    case ModelFit::side:
        return {QT_TRANSLATE_NOOP("brokkel", "het venster houdt %1..%2 cellen per kant"),
                {std::to_string(gu::minSide), std::to_string(gu::maxSide)}};
    case ModelFit::groupCount:
        return {QT_TRANSLATE_NOOP("brokkel", "het venster houdt hoogstens %1 groepen"), {std::to_string(gu::maxGroups)}};
    case ModelFit::groupCells:
        return {QT_TRANSLATE_NOOP("brokkel", "een groep heeft hoogstens %1 cellen"), {std::to_string(gu::groupLimit(largestGroup))}};
    default:
        return {};
    }
}

// The limit sentence goes in as a nested text, numbered after the plain arguments: the region is
// %1 and the limit %2.
texts::MarkedText groupCellsProblem(int region, int largestGroup) {
    return {QT_TRANSLATE_NOOP("brokkel", "%2, groep %1 heeft er meer"), {std::to_string(region)},
            {limitText(ModelFit::groupCells, largestGroup)}};
}

// Takes rows first but shows columns first: 3 rows and 20 columns read "20 x 3". A negative count
// is shown as "...".
texts::MarkedText sideProblem(long long rows, long long cols) {
    const auto shown = [](long long n) { return n < 0 ? std::string("...") : std::to_string(n); };
    return {QT_TRANSLATE_NOOP("brokkel", "%3, deze puzzel is %1 x %2"), {shown(cols), shown(rows)},
            {limitText(ModelFit::side)}};
}

// The window's limits are narrower than the solver's shape rules, so they
// are named first: a puzzle beyond both hears the limit every other part
// names. Connected regions are a shape rule, so walls can describe every
// region that passes.
ModelProblem modelFit(const Puzzle& p, int largestGroup) {
    if (p.rows < gu::minSide || p.cols < gu::minSide || p.rows > gu::maxSide || p.cols > gu::maxSide)
        return {ModelFit::side, 0, sideProblem(p.rows, p.cols)};
    // The sides are known to be in range by now, so cellCount() is small; a table of another
    // length is refused before its groups are counted.
    if (p.regions.size() != static_cast<std::size_t>(p.cellCount())) return {ModelFit::shape, 0, shapeText(p)};
    std::map<int, int> size;
    for (int id : p.regions)
        if (id >= 0) ++size[id];  // a negative id is the shape rules' to name
    if (size.size() > static_cast<std::size_t>(gu::maxGroups))
        return {ModelFit::groupCount, 0, limitText(ModelFit::groupCount)};
    // The map is ordered by id, so of several groups that are too large the lowest id is reported.
    for (auto [id, s] : size)
        if (s > gu::groupLimit(largestGroup))
            return {ModelFit::groupCells, id, groupCellsProblem(id, largestGroup)};
    if (texts::MarkedText why = shapeText(p); !why.empty()) return {ModelFit::shape, 0, why};
    return {};
}

std::string modelProblem(const Puzzle& p) { return texts::dutch(modelFit(p).why); }

// Built on a board of its own, so a refusal at any step leaves the
// caller's board untouched.
ModelProblem loadIntoBoard(const Puzzle& p, gu::Board& board, int largestGroup) {
    // The middle field of a ModelProblem depends on its kind: the region id for groupCells, the
    // 0-based cell for clash, otherwise 0.
    if (ModelProblem problem = modelFit(p, largestGroup); !problem.fits()) return problem;
    gu::Board b;
    gu::wallsFromRegions(b, p.cols, p.rows, p.regions);
    if (gu::makeGroups(b, largestGroup).kind != gu::groupsOk) return {ModelFit::shape, 0, QT_TRANSLATE_NOOP("brokkel", "de muren geven geen geldige groepen")};
    gu::initOptions(b);
    gu::resetOptions(b);
    const int n = p.cellCount();
    for (int c = 0; c < n; ++c) {
        if (!p.givens[c]) continue;
        const auto cell = static_cast<gu::byte>(c + 1);
        gu::placeDigit(b, cell, p.givens[c], 1);
        // A clash shows as a digit that did not land, so of two conflicting givens the later in
        // reading order is named. With 9 columns, c = 17 is board cell 18 and is reported as row
        // 2, column 9.
        if (b.cells[cell].digit != p.givens[c])
            return {ModelFit::clash, c,
                    {QT_TRANSLATE_NOOP("brokkel", "gegeven cijfer %1 in rij %2, kolom %3 botst met een ander gegeven cijfer"),
                     {std::to_string(p.givens[c]), std::to_string(c / p.cols + 1), std::to_string(c % p.cols + 1)}}};
    }
    board = b;
    return {};
}

// Runs the whole load on a scratch board, so it also finds clashing givens that modelProblem,
// which places no digits, does not look for.
ModelProblem loadProblem(const Puzzle& p, int largestGroup) {
    gu::Board scratch;
    return loadIntoBoard(p, scratch, largestGroup);
}

// Only digits with origin 1 come back as givens; any other cell gets 0. The solution is left
// unset.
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
