// Showing and ending the setter's views over the board.
#include "Unit1/board/setter_view.h"

#include "Unit1/TForm1.h"
#include "Unit1/window_state.h"

namespace unit1 {

void showSetterView(TForm1& form, SetterView view)
{
    // The view is tied to the puzzle as it stands at this call, so finish changes to givens,
    // groups or mode first.
    form.state.puzzle.setterView = puzzle_core::madeForNow(form.state.puzzle, std::move(view));
    form.PaintBox1->invalidate();
}

const SetterView* shownSetterView(TForm1& form)
{
    return puzzle_core::fittingView(form.state.puzzle);
}

void endStaleSetterView(TForm1& form)
{
    if (puzzle_core::staleView(form.state.puzzle))
        endSetterView(form);
}

void endSetterView(TForm1& form)
{
    // With no view there is nothing to wipe, so repeated calls cost no repaint.
    if (!form.state.puzzle.setterView)
        return;
    form.state.puzzle.setterView.reset();
    form.PaintBox1->invalidate();
}

}  // namespace unit1
