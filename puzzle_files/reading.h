// The one way in for a puzzle from outside: a file by its name, text that
// came without one (the clipboard, a drop), or what a person names on the
// command line. It tells what arrived (a puzzle file of the window with its
// whole position, the text form, a link of the web player) and gives the
// puzzle or the refusal, worded for the one who reads. No Qt.
#pragma once

#include <string>
#include <string_view>

#include "io_unit/io_unit.h"
#include "solver/puzzle.h"
#include "translations/marked_text.h"

namespace puzzle_files {

// Who reads. The command line takes every puzzle the solver can work on, a
// puzzle file too as the solver's puzzle, and names the file (and the line
// of a text) in each refusal. The window takes only what its board holds
// and keeps a puzzle file's whole position; its refusals are those of its
// message line, which names no folder.
enum class Use { commandLine, window };

enum class Kind {
    none,    // nothing was read: the file is missing, a folder, a pipe, device or socket, or unreadable
    other,   // read, but none of the kinds below (for the window perhaps a picture)
    record,  // a puzzle file of the window, told by its name
    text,    // the text form
    link,    // a link of the web player
};

// What arrived, and the puzzle or why it was refused.
struct Reading {
    Kind kind = Kind::none;
    bool ok = false;
    io_unit::TPuzzle record{};  // ok record: the checked record with its whole position
    // ok text or link, and for the command line an ok record: givens and
    // groups, with the solution a text brings.
    solver::Puzzle puzzle;
    // Not ok: the refusal in Dutch with its values. Empty only for text of
    // no kind that came without a file: there is nothing to say about it.
    texts::MarkedText why;
};

// The file at `path`. A name with the "brox_" or "brok_" prefix is a puzzle
// file; any other file is a link when its content is one, else the text
// form: for the command line always, for the window only when it begins
// with the line "rows cols" (kind other otherwise, refused by its name).
// Only a regular file is read, no further than a record or the text
// reader's limit and one byte more.
Reading readFile(const std::string& path, Use use);

// Text that came without a file, for the window: a link, or the text form
// when it begins with the line "rows cols"; kind other, with nothing to
// say, for any other text.
Reading readText(std::string_view text);

// What a person names on the command line: a link of the web player, else
// the file of that name (readFile for the command line).
Reading readNamed(const std::string& given);

}  // namespace puzzle_files
