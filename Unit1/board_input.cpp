// Mouse on the board and the keyboard.
#include "Unit1/TForm1.h"

namespace unit1 {

void TForm1::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}

void TForm1::PaintBox1MouseMove(Qt::KeyboardModifiers, int, int) {}

void TForm1::PaintBox1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}

void TForm1::FormKeyDown(std::uint16_t&, Qt::KeyboardModifiers) {}

void TForm1::FormKeyPress(QChar&) {}

}  // namespace unit1
