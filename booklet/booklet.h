// A booklet of puzzles to solve on paper: the options a person picks, the
// puzzles made for them or taken from files, each with its solution, its
// number and its level. Making them needs no display; painting is in
// paint.h.
#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "grade.h"
#include "puzzle.h"
#include "translations/marked_text.h"

namespace booklet {

constexpr int minCount = 1;
constexpr int maxCount = 100;

struct BookletOptions {
    int count = 10;             // minCount..maxCount
    int width = 9, height = 9;  // game_unit::minSide..maxSide
    // One of the four levels of solver::levelNames, or a range of them from
    // lowest to highest: the puzzles spread over it in rising order.
    solver::Level lowest = solver::Level::rules34;
    solver::Level highest = solver::Level::rules34;
    int perPage = 4;  // 1, 2, 4 or 6
    QString title;    // may be empty
    std::uint64_t seed = 1;
    // The largest group of the puzzles made: the design's five up to nine.
    int largestGroup = game_unit::smallGroups;
};

struct BookletPuzzle {
    solver::Puzzle puzzle;  // givens, regions and its one solution
    int number = 0;         // 1.., as printed
    // Level::any when unknown: a puzzle of a file that the hint ladder does
    // not solve or that the window's model cannot hold.
    solver::Level level = solver::Level::any;
};

struct Booklet {
    QString title;                       // empty: no title over the first page
    int perPage = 4;                     // 1, 2, 4 or 6
    std::vector<BookletPuzzle> puzzles;  // in the order printed
};

struct MadeBooklet {
    bool ok = false;
    bool cancelled = false;  // stopped through the cancel flag
    texts::MarkedText reason;  // why not ok, to be shown in the language in use
    Booklet booklet;         // no puzzles when not ok

    // `reason` in Dutch, for logs; empty when ok.
    std::string why() const { return texts::dutch(reason); }
};

// True for 1, 2, 4 and 6.
bool validPerPage(int perPage);

// Empty when the options can be made into a booklet; else a message
// naming the first option out of range (count, sides, levels with the
// lowest above the highest, puzzles a page, largest group); optionsProblem gives it in
// Dutch.
texts::MarkedText optionsText(const BookletOptions& options);
std::string optionsProblem(const BookletOptions& options);

// Marks `made` as not made for `reason`, with no puzzles.
void refuse(MadeBooklet& made, texts::MarkedText reason);

// A level or a range of levels by name: one of the four names of
// solver::levelNames, or two of them joined by ".." or "-", lowest first,
// with blanks allowed around the join ("makkelijk-moeilijk",
// "gemiddeld..zeer moeilijk"). Nothing for anything else, a range from
// high to low included.
std::optional<std::pair<solver::Level, solver::Level>> levelRangeByName(std::string_view text);

// The level of puzzle `index` (0..count-1) of the options' range: the
// levels take equal shares in rising order; with fewer puzzles than levels
// some levels are left out. Precondition: optionsProblem is empty.
solver::Level levelOfPuzzle(const BookletOptions& options, int index);

// Called after each puzzle made, with made = 1..count.
using Progress = std::function<void(int made, int count)>;

// Makes options.count new puzzles with solver::generate; puzzle i comes from
// a seed derived from (options.seed, i), so the same options give the same
// booklet. A level not found from one seed is tried from a few more derived
// seeds before it gives up with a Dutch reason naming the puzzle. Stops,
// not ok and cancelled, once *cancel is true. Touches no shared state, so it
// runs on any thread; `progress` is called on that thread.
MadeBooklet makeBooklet(const BookletOptions& options, const std::atomic<bool>* cancel = nullptr,
                        const Progress& progress = {});

// A puzzle read by the caller with the name that messages give it.
struct NamedPuzzle {
    std::string name;
    solver::Puzzle puzzle;
};

// A booklet of the given puzzles in their order, numbered from 1, each
// solved (a stored solution is replaced by the solver's) and graded. Not ok
// with a reason naming the puzzle when one has no solution or several, when
// its solution is not settled within a few seconds, or when there are none
// or more than maxCount. Precondition: solver::shapeProblem of each is
// empty; validPerPage(perPage).
MadeBooklet bookletFromPuzzles(const std::vector<NamedPuzzle>& puzzles, const QString& title, int perPage);

}  // namespace booklet
