#include "mistyped_report.h"

#include "mistyped_givens.h"

namespace cli {

namespace {

// "de 4 in rij 2, kolom 3": the given of a 0-based cell, counted from 1.
std::string givenAt(const solver::Puzzle& p, int cell) {
    return "de " + std::to_string(p.givens[cell]) + " in rij " + std::to_string(cell / p.cols + 1) + ", kolom " +
           std::to_string(cell % p.cols + 1);
}

}  // namespace

std::string suspectReport(const solver::Puzzle& p) {
    const solver::SuspectResult r = solver::findSuspects(p);
    switch (r.verdict) {
    case solver::SuspectVerdict::regionsBlocked:
        return "ook zonder gegeven cijfers geen oplossing: controleer de groepen\n";
    case solver::SuspectVerdict::notFound:
        return r.budgetSpent ? "geen verdacht gegeven cijfer gevonden binnen de zoektijd\n"
                             : "geen verdacht gegeven cijfer gevonden\n";
    case solver::SuspectVerdict::found:
        break;
    }
    std::string text;
    for (const auto& set : r.sets) {
        text += "verdacht: " + givenAt(p, set[0]);
        for (std::size_t i = 1; i < set.size(); ++i) text += " samen met " + givenAt(p, set[i]);
        text += '\n';
    }
    return text;
}

}  // namespace cli
