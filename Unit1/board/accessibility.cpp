// The window's accessible names and what it announces.
#include "Unit1/board/accessibility.h"

#include "Unit1/TForm1.h"
#include "Unit1/window_state.h"
#include "platform/announce.h"
#include "translations/texts.h"

namespace unit1 {

namespace {

QString wallNames(game_unit::byte walls)
{
    QStringList names;
    if (walls & game_unit::wallLeft)
        names << Texts::tr("links");
    if (walls & game_unit::wallTop)
        names << Texts::tr("boven");
    if (walls & game_unit::wallRight)
        names << Texts::tr("rechts");
    if (walls & game_unit::wallBottom)
        names << Texts::tr("onder");
    return names.isEmpty() ? Texts::tr("geen muren") : Texts::tr("muren %1").arg(names.join(u' '));
}

QString optionNames(game_unit::byte options)
{
    QStringList digits;
    for (int d = 1; d <= 5; ++d)
        if (options & (1 << d))
            digits << QString::number(d);
    return digits.isEmpty() ? Texts::tr("geen opties") : Texts::tr("opties %1").arg(digits.join(u' '));
}

}  // namespace

// The parts are joined by commas in either language.
QString cellDescription(const game_unit::Board& board, game_unit::byte cell, bool gridMode)
{
    const game_unit::TCell& c = board.cells[cell];
    const int row = (cell - 1) / board.gridWidth + 1;
    const int column = (cell - 1) % board.gridWidth + 1;
    QStringList parts{Texts::tr("rij %1, kolom %2").arg(row).arg(column)};
    if (gridMode || c.group == 0)
        return (parts << wallNames(c.walls)).join(QStringLiteral(", "));
    const int size = board.groupSize[c.group];
    parts << (size == 1 ? Texts::tr("groep van 1 cel") : Texts::tr("groep van %1 cellen").arg(size));
    if (c.digit != 0)
        parts << (c.origin == 1 ? Texts::tr("gegeven %1") : Texts::tr("gespeeld %1")).arg(c.digit);
    else
        parts << optionNames(c.options);
    return parts.join(QStringLiteral(", "));
}

void nameControls(TForm1& form)
{
    form.setAccessibleName(QStringLiteral("brokkel-helper"));
    form.PaintBox1->setAccessibleName(Texts::tr("speelbord"));
    form.StaticText1->setAccessibleName(Texts::tr("aantal kolommen"));
    form.StaticText2->setAccessibleName(Texts::tr("aantal rijen"));
    form.msglabel->setAccessibleDescription(Texts::tr("meldingsregel"));
}

void announceSelection(TForm1& form)
{
    const QString text = form.state.puzzle.selCell == 0
                             ? QString()
                             : cellDescription(form.state.puzzle.board, form.state.puzzle.selCell, form.state.puzzle.gameMode == modeGrid);
    if (text == form.PaintBox1->accessibleDescription())
        return;
    form.PaintBox1->setAccessibleDescription(text);
    platform::announce(form.seams.announcer, form.PaintBox1, QAccessible::DescriptionChanged);
}

void announceMessage(TForm1& form)
{
    platform::announce(form.seams.announcer, form.msglabel, QAccessible::NameChanged);
}

}  // namespace unit1
