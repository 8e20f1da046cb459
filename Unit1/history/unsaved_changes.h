// Whether the position shown differs from the one last opened or saved, the
// changed-state mark in the caption, and the question before such changes
// would be lost.
#pragma once

#include <QString>

namespace unit1 {

class TForm1;
struct TShownPosition;

// Follows the captions the commands of `form` set, from its caption now.
void watchCaption(TForm1& form);
// The position `p` counts as the one on disc from now on.
void markSaved(TForm1& form, const TShownPosition& p);
// The position last opened or saved, as markSaved took it.
const TShownPosition& savedPosition(TForm1& form);
// True when the position shown differs from the saved one.
bool hasUnsavedChanges(TForm1& form);
// Puts the caption in line with the changed state: a "*" after it while
// there are unsaved changes, then the setter's status in digits mode. Text that Qt would take as its own modified
// placeholder in a file name is shown as it is.
void showChangedState(TForm1& form);
// Shows `caption` as if a command had set it, with the changed state.
void showCaption(TForm1& form, const QString& caption);
// The caption as the commands set it, without the mark.
QString captionWithoutMark(TForm1& form);
// To be asked by everything that replaces the position or closes the window:
// true when nothing unsaved would be lost, because there are no changes or
// the user saved them or chose not to; false when the user cancelled or
// the save did not happen.
bool mayDiscardChanges(TForm1& form);

}  // namespace unit1
