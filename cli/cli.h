// The command-line companion `brokkel`: solve, grade, generate and convert
// puzzles in the text form of puzzle collections or as the window's puzzle
// files. Results go to `out`, usage and errors to `err`.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "puzzle.h"

namespace cli {

// Exit statuses: 0 success (for solve: every puzzle has exactly one
// solution), 1 a result that is not a success, 2 usage or file errors.
constexpr int exitOk = 0;
constexpr int exitResult = 1;
constexpr int exitError = 2;

// args excludes the program name.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

int solveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int gradeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int generateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int convertCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// True when the file name marks a puzzle file of the window ("brox_" or
// "brok_" at the start of its last component).
bool isPuzzleFile(const std::string& path);

// Reads a puzzle from a text-form file or a puzzle file (by its name). On
// failure false with a message naming the file (and line, for text).
bool readPuzzle(const std::string& path, solver::Puzzle& p, std::string& error);

// Writes the puzzle as a puzzle file in digits mode to `path` with the
// "brox_" prefix put in front of its name when missing; `written` gets the
// name used. False with a message when the window cannot hold the puzzle or
// writing fails.
bool writePuzzleFile(const solver::Puzzle& p, const std::string& path, std::string& written, std::string& error);

// Writes text to a file, or to `out` when path is "-".
bool writeTextFile(const std::string& text, const std::string& path, std::ostream& out, std::string& error);

// The grid of digits, one row a line, blanks between.
std::string gridText(const solver::Puzzle& p, const std::vector<std::uint8_t>& digits);

}  // namespace cli
