// Links of the web player that puzzles of this genre travel as:
//   https://puzz.link/p?suguru/<cols>/<rows>/<body>
// (also "suguru_edit" and "suguru_play", other hosts of the same player,
// "http://" or no scheme). The body holds the walls between side-by-side
// cells, then those between cells above one another, each run of bits
// packed five to a character in base 32 (0-9, a-v, high bit first), then
// one token a cell in row order: 0-9/a-f a number, "-" and two hex digits a
// larger one, "." an unknown number, g-z a run of 1..20 empty cells.
// Everything read is outside input: any text gives a puzzle the window can
// hold or a reason, never a crash. No Qt.
#pragma once

#include <string>
#include <string_view>

#include "solver/puzzle.h"
#include "translations/marked_text.h"

namespace puzzle_link {

enum class LinkKind {
    notLink,  // not a link of the web player at all
    refused,  // a link, but damaged, of another puzzle type or beyond the window's limits
    ok,
};

struct LinkRead {
    LinkKind kind = LinkKind::notLink;
    solver::Puzzle puzzle;  // when ok: regions numbered from 1, givens; no solution
    texts::MarkedText why;  // when refused: the reason, to be shown in the language in use

    // `why` in Dutch, for logs; empty unless refused.
    std::string message() const { return texts::dutch(why); }
};

// Reads a link, surrounding blanks and line ends allowed. A puzzle that is
// ok fits the window's larger genre: 4..15 cells a side, connected groups
// of 1..9 cells, at most 100 groups, givens within their group's size;
// whether a group above five cells is taken is the reader's to decide.
LinkRead readLink(std::string_view text);

// The canonical link of the puzzle's groups and givens (a solution is not
// part of it): https://puzz.link/p?suguru/<cols>/<rows>/<body>, runs of
// empty cells as long as the format allows. Needs tables of rows * cols.
std::string writeLink(const solver::Puzzle& p);

}  // namespace puzzle_link
