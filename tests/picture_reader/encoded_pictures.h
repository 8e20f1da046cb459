// Test pictures as file bytes in the forms Qt cannot write: a GIF, JPEGs
// in CMYK or with a scan script of their own, and the headers of pictures
// too large to hold, with no pixels after them.
#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QImage>

namespace picture_test {

// A grey picture (Format_Grayscale8) as a GIF with a grey palette.
QByteArray gifOf(const QImage& grey);

// A picture of `width` x `height` as a CMYK JPEG, inverted as Adobe writes
// it; `ink` holds C, M, Y and K of each pixel row by row, 0 none to 255 full.
QByteArray cmykJpeg(int width, int height, const std::vector<std::uint8_t>& ink);

// A grey picture as a progressive JPEG of 253 scans: the first of the DC
// coefficients, then each AC coefficient on its own and refined bit by bit
// in three more, as no encoder would.
QByteArray manyScanJpeg(const QImage& grey);

// Headers saying `side` x `side` pixels, with no pixel data after them.
QByteArray pngHeaderOnly(quint32 side);
QByteArray gifHeaderOnly(quint16 side);
QByteArray bmpHeaderOnly(qint32 side);

}  // namespace picture_test
