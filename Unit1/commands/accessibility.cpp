// The window's accessible names and what it announces.
#include "Unit1/commands/accessibility.h"

#include "Unit1/TForm1.h"
#include "Unit1/window_state.h"
#include "platform/announce.h"

namespace unit1 {

namespace {

// Each wall is a bit of its own, so they combine freely but are read in a fixed order: left and
// bottom give "muren links onder".
QString wallNames(game_unit::byte walls)
{
    QStringList names;
    if (walls & game_unit::wallLeft)
        names << QStringLiteral("links");
    if (walls & game_unit::wallTop)
        names << QStringLiteral("boven");
    if (walls & game_unit::wallRight)
        names << QStringLiteral("rechts");
    if (walls & game_unit::wallBottom)
        names << QStringLiteral("onder");
    return names.isEmpty() ? QStringLiteral("geen muren") : QStringLiteral("muren ") + names.join(u' ');
}

QString optionNames(game_unit::byte options)
{
    // Bit d stands for candidate d: the value 6 has bits 1 and 2 set and reads "opties 1 2".
    QStringList digits;
    for (int d = 1; d <= 5; ++d)
        if (options & (1 << d))
            digits << QString::number(d);
    return digits.isEmpty() ? QStringLiteral("geen opties") : QStringLiteral("opties ") + digits.join(u' ');
}

}  // namespace

QString cellDescription(const game_unit::Board& board, game_unit::byte cell, bool gridMode)
{
    const game_unit::TCell& c = board.cells[cell];
    // Cells are numbered from 1 along the rows, hence the - 1 before dividing. On a board 10 wide,
    // cell 13 gives 12 / 10 + 1 = row 2 and 12 % 10 + 1 = column 3.
    const int row = (cell - 1) / board.gridWidth + 1;
    const int column = (cell - 1) % board.gridWidth + 1;
    QString text = QStringLiteral("rij %1, kolom %2, ").arg(row).arg(column);
    // While the grid is being drawn, or for a cell outside any group, the walls are described
    // instead of group size and contents.
    if (gridMode || c.group == 0)
        return text + wallNames(c.walls);
    const int size = board.groupSize[c.group];
    text += size == 1 ? QStringLiteral("groep van 1 cel, ") : QStringLiteral("groep van %1 cellen, ").arg(size);
    // A digit replaces the candidates in the text; origin 1 marks a given, any other origin is
    // read as played.
    if (c.digit != 0)
        return text + (c.origin == 1 ? QStringLiteral("gegeven ") : QStringLiteral("gespeeld ")) + QString::number(c.digit);
    return text + optionNames(c.options);
}

void nameControls(TForm1* form)
{
    form->setAccessibleName(QStringLiteral("brokkel-helper"));
    form->PaintBox1->setAccessibleName(QStringLiteral("speelbord"));
    form->StaticText1->setAccessibleName(QStringLiteral("aantal kolommen"));
    form->StaticText2->setAccessibleName(QStringLiteral("aantal rijen"));
    form->msglabel->setAccessibleDescription(QStringLiteral("meldingsregel"));
}

void announceSelection()
{
    // The selection may be described only once there is a window to carry the text.
    if (Form1 == nullptr)
        return;
    const QString text = selCell == 0 ? QString() : cellDescription(board, selCell, gameMode == modeGrid);
    // The description last set serves as the memory of what was announced, so a call that changes
    // nothing stays silent. With no selection the text is empty, which clears the old description.
    if (text == Form1->PaintBox1->accessibleDescription())
        return;
    // The text is set before the event goes out, so that whoever reacts to the event by asking for
    // the description gets the new one.
    Form1->PaintBox1->setAccessibleDescription(text);
    platform::announce(Form1->PaintBox1, QAccessible::DescriptionChanged);
}

void announceMessage()
{
    platform::announce(Form1->msglabel, QAccessible::NameChanged);
}

}  // namespace unit1
