// The view size of the window: 100, 125, 150 or 200 %, chosen through the
// window's "Weergave" actions (Ctrl+plus, Ctrl+minus, Ctrl+0), remembered in
// the settings, and never more than the screen holds: a window too large for
// its screen's free area is shown smaller, whole.
#pragma once

class QAction;

namespace unit1 {

class TForm1;

// The sizes offered, in percent, smallest first.
inline constexpr int viewSizes[] = {100, 125, 150, 200};

// Makes the "Weergave" action of `form` (its menu holds the size commands;
// `form` lists it where its commands go), takes the remembered size and
// shows the window at it as far as the screen allows; the size is fitted
// again whenever the window is shown or its screen changes.
void installViewSize(TForm1& form);

// The "Weergave" action of the window, whose menu holds the commands.
QAction* viewSizeAction(TForm1& form);

// The size chosen, in percent: one of viewSizes.
int chosenViewSize(TForm1& form);
// Chooses `percent`, remembers it and shows the window at it. Ignored unless
// it is one of viewSizes and, above 100, the screen holds the window whole
// at it; 100 shows the window as large as the screen allows.
void chooseViewSize(TForm1& form, int percent);
// Shows the window at the chosen size or, when its screen is too small for
// that, at the largest scale that fits (in whole pixels per cell).
void fitViewSize(TForm1& form);
// Gives the size commands their texts in the language in use.
void nameViewSizes(TForm1& form);

}  // namespace unit1
