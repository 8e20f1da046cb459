// The window's commands as the command table calls them, and the set-up each
// concern needs beside its commands. Every command runs after the window
// has taken the keyboard back.
#pragma once

namespace unit1 {

// Commands beyond the layout's controls.
void startNewPuzzle();
void saveAsText();
void copyPuzzle();
void copyLink();
void pastePuzzle();
void exportPicture();
void printPuzzle();
void makeBookletCommand();
// The setter's commands, for digits mode.
void showDifference();
void proposeGiven();
void showRemovable();
void makeMinimal(bool symmetric);

// Set-up that goes with them: the file dialogs' filters (again after a
// change of language), the drop target,
// the techniques the new-puzzle dialog offers, and stopping a generation,
// booklet or setter's count still running when the window goes.
void installTextFormDialogs();
void installDropTarget();
void installNewPuzzle();
void installBookletCleanup();
void installSetterCleanup();

// True while a booklet is being made.
bool bookletRunning();

}  // namespace unit1
