// Comparing positions and the caption of a document.
#include "puzzle_core/position.h"

namespace puzzle_core {

QString captionOf(const Document& document)
{
    const QString program = QStringLiteral("brokkel-helper");
    return document.name.isEmpty() ? program : program + QLatin1Char(':') + document.name;
}

bool samePuzzle(const Position& a, const Position& b)
{
    return a.mode == b.mode && a.board == b.board;
}

}  // namespace puzzle_core
