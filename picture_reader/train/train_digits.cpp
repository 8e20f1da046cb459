// Trains the digit table: paints 1..9 in every font the set-up installs
// (sans and serif, regular, bold and condensed, a few monospaced, and the
// grotesque, book and geometric faces of the URW set) at the
// small sizes of low-resolution pictures and at a large size, takes each
// digit's shape as the reader does, and writes the shapes as
// digit_table.cpp. Usage: train_digits OUT.cpp
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include "../digit_shape.h"

namespace {

const char* const fontFiles[] = {
    "truetype/dejavu/DejaVuSans.ttf",          "truetype/dejavu/DejaVuSans-Bold.ttf",
    "truetype/dejavu/DejaVuSansCondensed.ttf", "truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
    "truetype/dejavu/DejaVuSerif.ttf",         "truetype/dejavu/DejaVuSerif-Bold.ttf",
    "truetype/dejavu/DejaVuSerifCondensed.ttf", "truetype/dejavu/DejaVuSerifCondensed-Bold.ttf",
    "truetype/dejavu/DejaVuSansMono.ttf",      "truetype/freefont/FreeSans.ttf",
    "truetype/freefont/FreeSansBold.ttf",      "truetype/freefont/FreeSerif.ttf",
    "truetype/freefont/FreeSerifBold.ttf",     "truetype/freefont/FreeMono.ttf",
    "truetype/liberation/LiberationSans-Regular.ttf", "truetype/liberation/LiberationSans-Bold.ttf",
    "truetype/liberation/LiberationSansNarrow-Regular.ttf", "truetype/liberation/LiberationSansNarrow-Bold.ttf",
    "truetype/liberation/LiberationSerif-Regular.ttf", "truetype/liberation/LiberationSerif-Bold.ttf",
    "truetype/liberation/LiberationMono-Regular.ttf", "truetype/liberation/LiberationMono-Bold.ttf",
    "truetype/dejavu/DejaVuSansMono-Bold.ttf", "truetype/freefont/FreeMonoBold.ttf",
    "opentype/urw-base35/NimbusSans-Regular.otf", "opentype/urw-base35/NimbusSans-Bold.otf",
    "opentype/urw-base35/NimbusSansNarrow-Regular.otf", "opentype/urw-base35/NimbusSansNarrow-Bold.otf",
    "opentype/urw-base35/NimbusRoman-Regular.otf", "opentype/urw-base35/NimbusRoman-Bold.otf",
    "opentype/urw-base35/C059-Roman.otf", "opentype/urw-base35/C059-Bold.otf",
    "opentype/urw-base35/P052-Roman.otf", "opentype/urw-base35/P052-Bold.otf",
    "opentype/urw-base35/URWBookman-Light.otf", "opentype/urw-base35/URWBookman-Demi.otf",
    "opentype/urw-base35/URWGothic-Book.otf", "opentype/urw-base35/URWGothic-Demi.otf",
};
const int pixelSizes[] = {9, 12, 16, 48};

// The shape of `digit` painted in `font` (of the font file itself, not
// one fontconfig would pick for its family); all zeros when the font
// paints nothing.
picture_reader::DigitShape paintedShape(const QRawFont& font, int digit) {
    const int side = static_cast<int>(font.pixelSize() * 2);
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    {
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes(font.glyphIndexesForString(QString::number(digit)));
        run.setPositions({QPointF(side / 4.0, side * 0.75)});
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::black);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    int left = side, top = side, right = -1, bottom = -1;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (image.constScanLine(y)[x] < 128) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    std::vector<float> darkness;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) darkness.push_back((255 - image.constScanLine(y)[x]) / 255.0f);
    return picture_reader::digitShape(darkness.data(), right - left + 1, bottom - top + 1);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "gebruik: train_digits UIT.cpp\n";
        return 2;
    }
    // Written whole at the end, so a failure leaves the old table.
    std::ostringstream out;
    out << "// Made by picture_reader/train/train_digits.cpp (target digit_table); do\n"
           "// not edit by hand.\n"
           "#include \"digit_table.h\"\n\nnamespace picture_reader {\n\nnamespace {\n\n"
           "const DigitTemplate table[] = {\n";
    int count = 0;
    for (const char* file : fontFiles) {
        const QString path = QString("/usr/share/fonts/") + file;
        QRawFont font(path, 48);
        if (!font.isValid()) {
            std::cerr << "train_digits: lettertype ontbreekt: " << file << '\n';
            return 1;
        }
        for (const int pixels : pixelSizes) {
            font.setPixelSize(pixels);
            for (int digit = 1; digit <= 9; ++digit) {
                const auto shape = paintedShape(font, digit);
                float top = 0;
                for (const float v : shape) top = std::max(top, v);
                if (top <= 0) continue;
                out << "    {" << digit << ", \"";
                for (const float v : shape) out << "0123456789abcdef"[std::min(15, static_cast<int>(v / top * 15 + 0.5f))];
                out << "\"},\n";
                ++count;
            }
        }
    }
    out << "};\n\n}  // namespace\n\nstd::span<const DigitTemplate> digitTemplates() { return table; }\n\n"
           "}  // namespace picture_reader\n";
    std::ofstream file(argv[1]);
    file << out.str();
    if (!file.flush()) {
        std::cerr << "train_digits: " << argv[1] << ": schrijffout\n";
        return 1;
    }
    std::cerr << "train_digits: " << count << " vormen geschreven\n";
    return 0;
}
