// The command-line companion `brokkel`: solve, grade, generate, convert,
// link and print booklets of puzzles in the text form of puzzle
// collections, as the window's puzzle files or as web-player links, and
// read puzzles from pictures.
// Results and help asked for go to `out`; errors, with the usage after a
// wrong call, go to `err`.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "puzzle.h"

namespace cli {

// Exit statuses: 0 success (for solve: every puzzle has exactly one
// solution), 1 a result that is not a success, 2 usage or file errors,
// 3 a solve that ran out of its search budget undecided.
constexpr int exitOk = 0;
constexpr int exitResult = 1;
constexpr int exitError = 2;
constexpr int exitUndecided = 3;

// How `scan` and `boekje`, the commands that need Qt Gui and OpenCV, are
// run: `given` is the whole call as given, `command` and `rest` what the
// dispatch read from it after taking out the language options.
using PictureRunner = int (*)(const std::vector<std::string>& given, const std::string& command,
                              const std::vector<std::string>& rest, std::ostream& out, std::ostream& err);

// args excludes the program name. Output that could not be written,
// also at the final flush, makes any command a failure (exitError).
int runCommands(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, PictureRunner pictures);

// runCommands with every command in this process; only a program that
// links the picture commands (brokkel_cli) has it.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// A PictureRunner that replaces this process by the picture program, found
// at BROKKEL_PICTURE_PROGRAM from the folder of this process's own file
// (so in the build tree as where installed), with the same arguments: its
// help, messages and status are those of the command itself. When that
// program is missing or cannot start, says so on `err` and gives exitError.
int execPictureProgram(const std::vector<std::string>& given, const std::string& command,
                       const std::vector<std::string>& rest, std::ostream& out, std::ostream& err);

int solveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int gradeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int generateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int convertCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int linkCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int analyseCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int minimizeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int bookletCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int scanCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Flushes `out`; when any of the results could not be written there, says
// so on `err` with the reason ("schrijffout: schijf vol") and gives
// exitError, else `status`.
int finishOutput(int status, std::ostream& out, std::ostream& err);

// True when the file name marks a puzzle file of the window ("brox_" or
// "brok_" at the start of its last component).
bool isPuzzleFile(const std::string& path);

// Reads a puzzle from a link of the web player, a text-form file or a
// puzzle file (by its name). On failure false with a message in the
// language of this run naming the file (and line, for text). Only a
// regular file is read: a pipe, device or socket (/dev/zero, a pipe
// without a writer) is refused at once. A text file is read no further
// than the text reader's limit.
bool readPuzzle(const std::string& path, solver::Puzzle& p, std::string& error);

// The reason a whole-file write failed (TWriteResult::error), in the
// language of this run.
std::string writeFailure(int error);

// The name a puzzle file for `path` gets: "brox_" in front of its last
// component when missing.
std::string puzzleFileName(const std::string& path);

// Writes the puzzle as a puzzle file in digits mode to puzzleFileName(path);
// `written` gets that name. False with a message when the name is "-" or a
// folder, the window cannot hold the puzzle (groups of up to nine cells
// allowed; a group above five gives the large record) or writing fails ("schrijffout:"
// and its reason; a pipe, device or socket is refused untouched). The file
// is replaced whole or not at all.
bool writePuzzleFile(const solver::Puzzle& p, const std::string& path, std::string& written, std::string& error);

// Writes text to `out` when path is "-", else to the file, replaced whole
// or not at all. False with a message when the name is a folder or writing
// fails, as for writePuzzleFile.
bool writeTextFile(const std::string& text, const std::string& path, std::ostream& out, std::string& error);

// True when both names lead to one existing file, through links included.
bool sameFile(const std::string& a, const std::string& b);

// The grid of digits, one row a line, blanks between; '.' for 0.
std::string gridText(const solver::Puzzle& p, const std::vector<std::uint8_t>& digits);

}  // namespace cli
