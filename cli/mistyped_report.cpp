/*
 * Turns the solver's search for suspect givens into text: a verdict without suspects gives one
 * fixed line, and otherwise each set of cells becomes a line naming its givens by row and column.
 */
#include "mistyped_report.h"

#include "mistyped_givens.h"
#include "options.h"
#include "translations/english.h"

namespace cli {

namespace {

// "de 4 in rij 2, kolom 3": the given of a 0-based cell, counted from 1.
std::string givenAt(const solver::Puzzle& p, int cell) {
    // Cells are numbered row by row from 0. With 6 columns, cell 14 gives row 14 / 6 + 1 = 3 and
    // column 14 % 6 + 1 = 3.
    return texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "de %1 in rij %2, kolom %3")),
                       {std::to_string(p.givens[cell]), std::to_string(cell / p.cols + 1),
                        std::to_string(cell % p.cols + 1)});
}

}  // namespace

std::string suspectReport(const solver::Puzzle& p, const solver::SuspectOptions& opt) {
    const solver::SuspectResult r = solver::findSuspects(p, opt);
    switch (r.verdict) {
    case solver::SuspectVerdict::regionsBlocked:
        return tx(QT_TRANSLATE_NOOP("brokkel", "ook zonder gegeven cijfers geen oplossing: controleer de groepen\n"));
    case solver::SuspectVerdict::notFound:
        // A search cut short by its budget proves less than a finished one, so the two get
        // different lines.
        return r.budgetSpent ? tx(QT_TRANSLATE_NOOP("brokkel", "geen verdacht gegeven cijfer gevonden binnen de zoektijd\n"))
                             : tx(QT_TRANSLATE_NOOP("brokkel", "geen verdacht gegeven cijfer gevonden\n"));
    case solver::SuspectVerdict::found:
        break;
    }
    std::string text;
    for (const auto& set : r.sets) {
        // Reads set[0] without a test, so a set must hold at least one cell. Further cells are
        // joined to the same line.
        text += texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "verdacht: %1")), {givenAt(p, set[0])});
        for (std::size_t i = 1; i < set.size(); ++i)
            text += texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", " samen met %1")), {givenAt(p, set[i])});
        text += '\n';
    }
    return text;
}

}  // namespace cli
