// Whether the position shown differs from the one last opened or saved,
// what follows every change (the setter's status and views, the caption),
// and the question before unsaved changes would be lost.
#pragma once

#include <QString>

namespace unit1 {

class TForm1;

// True when the position shown differs from the saved one.
bool hasUnsavedChanges(TForm1& form);
// The setter's status and views follow the position, and the caption
// shows its changed state.
void showChangedState(TForm1& form);
// To be asked by everything that replaces the position or closes the window:
// true when nothing unsaved would be lost, because there are no changes or
// the user saved them or chose not to; false when the user cancelled or
// the save did not happen.
bool mayDiscardChanges(TForm1& form);

}  // namespace unit1
