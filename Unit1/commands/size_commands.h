// The grid size commands by key and menu. A press of the key is a press of
// the size button: one step at once and, while the key is held, the steps
// the held button repeats, until the key comes up; from the menu a command
// is one short click.
#pragma once

namespace unit1 {

class TForm1;

// The size buttons' Tags.
constexpr int sizeMoreColumns = 1;
constexpr int sizeFewerColumns = 2;
constexpr int sizeMoreRows = 3;
constexpr int sizeFewerRows = 4;

// One size command; `tag` is one of the four above.
void sizeCommand(TForm1& form, int tag);

// Watches the keys of `form` for the size keys going down and up.
void installSizeKeys(TForm1& form);

}  // namespace unit1
