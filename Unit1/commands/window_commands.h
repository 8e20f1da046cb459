// The window's commands as the command table calls them, and the set-up each
// concern needs beside its commands. Every command runs after the window
// has taken the keyboard back.
#pragma once

namespace unit1 {

class TForm1;

// Commands beyond the layout's controls.
void startNewPuzzle(TForm1& form);
void saveAsText(TForm1& form);
void copyPuzzle(TForm1& form);
void copyLink(TForm1& form);
void pastePuzzle(TForm1& form);
void exportPicture(TForm1& form);
void printPuzzle(TForm1& form);
void makeBookletCommand(TForm1& form);
// The setter's commands, for digits mode.
void showDifference(TForm1& form);
void proposeGiven(TForm1& form);
void showRemovable(TForm1& form);
void makeMinimal(TForm1& form, bool symmetric);

// Set-up that goes with them: the file dialogs' filters (again after a
// change of language), the drop target and the techniques the new-puzzle
// dialog offers. A generation, booklet or setter's count still running
// stops when the window state goes.
void installTextFormDialogs(TForm1& form);
void installDropTarget(TForm1& form);
void installNewPuzzle();

// True while a booklet is being made.
bool bookletRunning(TForm1& form);

}  // namespace unit1
