// Showing and ending the setter's views over the board.
#pragma once

#include "puzzle_core/setter_view.h"

namespace unit1 {

class TForm1;

using puzzle_core::CellLook;
using puzzle_core::SetterView;

// Shows `view` over the board of the givens, groups and mode shown now.
void showSetterView(TForm1& form, SetterView view);
// The view shown, or null when there is none or it no longer fits.
const SetterView* shownSetterView(TForm1& form);
// Ends the view once the givens, groups or mode it was made for changed.
void endStaleSetterView(TForm1& form);
// Ends any view and forgets what it was made for.
void endSetterView(TForm1& form);

}  // namespace unit1
