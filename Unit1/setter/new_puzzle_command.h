// A new puzzle from the window: made by the generator off the
// user-interface thread, then opened in play mode.
#pragma once

#include "solver/generate.h"

#include <QString>

namespace unit1 {

class TForm1;

// The level names the window offers, easiest first.
QStringList levelNames();
// The generator's options for a choice in the dialog: the same options
// `brokkel generate` takes for that size, level and seed.
solver::GenerateOptions generateOptions(int width, int height, int level, std::uint64_t seed);

// True while a new puzzle is being made.
bool newPuzzleRunning(TForm1& form);
// Stops the puzzle being made; the position stays as it is.
void cancelNewPuzzle(TForm1& form);

// The new-puzzle command: asks for the options, then makes the puzzle.
void startNewPuzzle(TForm1& form);

}  // namespace unit1
