// The colours the window draws with, by name.
#pragma once

#include <QColor>

namespace unit1 {

inline const QColor clWhite{255, 255, 255};
inline const QColor clBlack{0, 0, 0};
inline const QColor clFuchsia{255, 0, 255};  // selection cursor
inline const QColor clMaroon{128, 0, 0};     // given digit
inline const QColor clGray{128, 128, 128};   // candidate digits
inline const QColor clRed{255, 0, 0};        // error circle, struck candidate
inline const QColor clBlue{0, 0, 255};       // candidate under the mouse
inline const QColor clHintGreen{0, 224, 0};  // candidate kept by a hint
inline const QColor clTeal{0, 128, 128};
inline const QColor clSameDigit{255, 236, 150};  // cells of the selected digit

}  // namespace unit1
