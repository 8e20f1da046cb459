// The window's accessible names, the cells' descriptions and what it
// announces.
#include "Unit1/board/accessibility.h"

#include "Unit1/TForm1.h"
#include "Unit1/window_state.h"
#include "platform/announce.h"
#include "platform/grid_surface.h"
#include "puzzle_core/puzzle_core.h"
#include "translations/texts.h"

namespace unit1 {

namespace {

using game_unit::byte;

// "a", "a en b", "a, b en c".
QString spokenList(QStringList items)
{
    // takeLast below needs an item to take, so an empty list is answered here with an empty string
    // and a single item comes back as it is.
    if (items.size() < 2)
        return items.join(QString());
    // Taking the last item out of the list, which is this function's own copy, leaves the others
    // for the comma join: from a, b, c it leaves "a, b" and puts c after "en".
    const QString last = items.takeLast();
    return Texts::tr("%1 en %2").arg(items.join(QStringLiteral(", ")), last);
}

// The sides are told in a fixed order, whatever order the walls were drawn in: a cell with its
// bottom and left walls set reads "muren links onder".
QString wallNames(byte walls)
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

// Bit d of the mask stands for digit d and bit 0 is not read: 22, which is 2 + 4 + 16, gives "1 2
// 4". An empty mask gives an empty string, so callers test for zero first.
QString digitNames(byte mask)
{
    QStringList digits;
    for (int d = 1; d <= 5; ++d)
        if (mask & (1 << d))
            digits << QString::number(d);
    return digits.join(u' ');
}

QString optionNames(byte options)
{
    return options == 0 ? Texts::tr("geen opties") : Texts::tr("opties %1").arg(digitNames(options));
}

// The size and the sides on which the group goes on; a group of one cell,
// or one read from a file that does not hang together, says only its size.
QString groupName(const game_unit::Board& board, byte cell)
{
    // cellDescription returns before calling this for a cell whose group is 0, so a real group
    // number is looked up here.
    const byte group = board.cells[cell].group;
    const int size = board.groupSize[group];
    const int width = board.gridWidth, n = game_unit::cellCount(board);
    // Counted from 0. On a board 5 wide, cell 6 has column 0: cell 5 is the number before it but
    // lies at the end of the row above, so it is no left neighbour.
    const int column = (cell - 1) % width;
    struct Side {
        bool exists;
        int neighbour;
        const char* name;
    };
    // The neighbour number is worked out even where the board ends and may then be no cell at all,
    // so it may index the cells only after `exists` proved true. The names are only marked for
    // translation here and translated when used.
    const Side sides[] = {
        {column > 0, cell - 1, QT_TRANSLATE_NOOP("brokkel", "links")},
        {cell > width, cell - width, QT_TRANSLATE_NOOP("brokkel", "boven")},
        {column < width - 1, cell + 1, QT_TRANSLATE_NOOP("brokkel", "rechts")},
        {cell + width <= n, cell + width, QT_TRANSLATE_NOOP("brokkel", "onder")},
    };
    QStringList joined;
    for (const Side& side : sides)
        if (side.exists && board.cells[side.neighbour].group == group)
            joined << translated(side.name);
    if (joined.isEmpty())
        return Texts::tr("groep van %1")
            .arg(translatedCount(static_cast<unsigned long long>(size), QT_TRANSLATE_NOOP("brokkel", "cel"),
                                 QT_TRANSLATE_NOOP("brokkel", "cellen")));
    return Texts::tr("groep van %1: %2").arg(size).arg(spokenList(joined));
}

// What the hint shown does to the cell: the digit it places there, or the
// candidates it keeps (green) and strikes (red).
QStringList hintNames(const puzzle_core::PendingHint& hint, byte cell)
{
    QStringList names;
    if (!hint)
        return names;
    // A hint that places a digit concerns one cell, and its marks are not told; the other cells
    // get an empty list.
    if (hint.places()) {
        if (hint.place.cell == cell)
            names << Texts::tr("hint: hier een %1").arg(hint.place.digit);
        return names;
    }
    // The loop runs on after a match, so several marks on one cell are all told. One mark can also
    // give two parts: keep 6 and remove 8 read "hint houdt 1 2" and "hint schrapt 3".
    for (const game_unit::THintMark& mark : hint.marks) {
        if (mark.cell != cell)
            continue;
        if (mark.keep != 0)
            names << Texts::tr("hint houdt %1").arg(digitNames(mark.keep));
        if (mark.remove != 0)
            names << Texts::tr("hint schrapt %1").arg(digitNames(mark.remove));
    }
    return names;
}

// The setter's finding shown over the cell, if any.
QString setterName(const puzzle_core::PuzzleCore& puzzle, byte cell)
{
    const puzzle_core::SetterView* view = puzzle_core::fittingView(puzzle);
    // Cells count from 1 and the view's lists from 0, so the last cell covered equals the size of
    // `looks`. `digits` is read at the same index and must be as long.
    if (view == nullptr || cell > view->looks.size())
        return {};
    const byte digit = view->digits[cell - 1];
    switch (view->looks[cell - 1]) {
    case puzzle_core::CellLook::solution: return Texts::tr("oplossing %1").arg(digit);
    case puzzle_core::CellLook::agreed: return Texts::tr("in elke oplossing %1").arg(digit);
    case puzzle_core::CellLook::differs: return Texts::tr("tweede oplossing %1").arg(digit);
    case puzzle_core::CellLook::proposed: return Texts::tr("voorgesteld gegeven %1").arg(digit);
    case puzzle_core::CellLook::removable: return Texts::tr("overbodig gegeven");
    // A cell that the view leaves as it is gives the same empty string as no view, and
    // cellDescription then adds no part.
    case puzzle_core::CellLook::asShown: break;
    }
    return {};
}

}  // namespace

// The parts are joined by commas in either language.
QString cellDescription(const puzzle_core::PuzzleCore& puzzle, byte cell)
{
    const game_unit::Board& board = puzzle.board;
    const game_unit::TCell& c = board.cells[cell];
    // Rows and columns are spoken from 1: on a board 5 wide, cell 8 gives 7 / 5 + 1 = row 2 and 7
    // % 5 + 1 = column 3.
    const int row = (cell - 1) / board.gridWidth + 1;
    const int column = (cell - 1) % board.gridWidth + 1;
    QStringList parts{Texts::tr("rij %1, kolom %2").arg(row).arg(column)};
    // This return also skips digits, hints, circles and the setter's finding, and keeps groupName
    // away from group 0.
    if (puzzle.gameMode == modeGrid || c.group == 0)
        return (parts << wallNames(c.walls)).join(QStringLiteral(", "));
    if (c.digit != 0)
        parts << (c.origin == 1 ? Texts::tr("gegeven %1") : Texts::tr("gespeeld %1")).arg(c.digit);
    else
        parts << optionNames(c.options);
    parts << groupName(board, cell);
    // Adding a list adds its items one by one, so a cell without a hint adds nothing. The setter's
    // finding below is a single string and would leave an empty part between two commas, hence its
    // test.
    parts << hintNames(puzzle.pendingHint, cell);
    if (puzzle.marked[cell])
        parts << Texts::tr("rode cirkel");
    if (const QString setter = setterName(puzzle, cell); !setter.isEmpty())
        parts << setter;
    return parts.join(QStringLiteral(", "));
}

// The texts are looked up in the language of the moment, so a change of language needs another
// call.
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
    form.PaintBox1->showCurrent();
}

// The message must already stand in the puzzle and on the label: the event only points at the
// label, while the spoken text is read from the puzzle.
void announceMessage(TForm1& form)
{
    platform::announce(form.seams.announcer, form.msglabel, QAccessible::NameChanged);
    form.spoken->say(form.state.puzzle.message);
}

// The mode is named as its button reads; solved has no button.
QString statusText(const puzzle_core::PuzzleCore& puzzle)
{
    QStringList parts{puzzle_core::captionOf(puzzle.document)};
    if (puzzle.unsaved())
        parts << Texts::tr("niet opgeslagen");
    if (!puzzle.setterStatus.isEmpty())
        parts << puzzle.setterStatus;
    // The mode's name is translated by itself and then set into the sentence, so it can share its
    // text with the button. A mode without a case here adds no part.
    switch (puzzle.gameMode) {
    case modeGrid: parts << Texts::tr("stand %1").arg(Texts::tr("rooster")); break;
    case modeDigits: parts << Texts::tr("stand %1").arg(Texts::tr("cijfers")); break;
    case modePlay: parts << Texts::tr("stand %1").arg(Texts::tr("zoek..")); break;
    case modeSolved: parts << Texts::tr("opgelost"); break;
    default: break;
    }
    parts << Texts::tr("%1 kolommen, %2 rijen").arg(puzzle.board.gridWidth).arg(puzzle.board.gridHeight);
    if (!puzzle.message.isEmpty())
        parts << puzzle.message;
    return parts.join(QStringLiteral(", "));
}

// The text is built anew at each call, so it tells the state of that moment.
void speakStatus(TForm1& form)
{
    form.spoken->say(statusText(form.state.puzzle));
}

}  // namespace unit1
