// Saving the position as text form, and the file dialogs' filters.
#pragma once

namespace unit1 {

class TForm1;

void saveAsText(TForm1& form);
// The file dialogs' filters, again after a change of language.
void installTextFormDialogs(TForm1& form);

}  // namespace unit1
