// JPEG through libjpeg: the luminance alone (no colour is ever made), at a
// reduced scale done by the decoder itself for large photos. libjpeg
// reports a fatal fault by a jump out of the decoder, so each stage that
// can fail runs in a function of its own whose frame holds nothing that
// needs destroying; what lives across stages is owned by the caller.
// Damage libjpeg can step over is counted as warnings, never printed.
#include <algorithm>
#include <csetjmp>
#include <cstdio>  // jpeglib.h uses FILE and size_t without declaring them
#include <vector>

#include <jpeglib.h>

#include "picture_file/decoders.h"
#include "picture_file/picture_file.h"

namespace picture_file::detail {

namespace {

// A progressive JPEG has about ten scans; thousands make a small file cost
// minutes, each scan going over the whole picture again.
constexpr int maxScans = 200;

struct Decoder {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf failed;
};

// libjpeg's fatal faults end here, back in the stage that began.
[[noreturn]] void jumpOut(j_common_ptr common) {
    std::longjmp(reinterpret_cast<Decoder*>(common->client_data)->failed, 1);
}

// The warnings are counted by libjpeg before this is called.
void keepQuiet(j_common_ptr) {}

// Called as the input is taken in; a file beyond maxScans scans is given
// up as damaged.
void limitScans(j_common_ptr common) {
    if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number > maxScans) jumpOut(common);
}

// The scale the decoder is asked for, in eighths: halved while the longer
// side stays at detailSide or more.
int eighths(QSize size) {
    const long long longer = std::max(size.width(), size.height());
    int scale = 8;
    while (scale > 1 && longer * (scale / 2) / 8 >= detailSide) scale /= 2;
    return scale;
}

// The memory the decoder keeps for a picture whose scans are not all in
// one pass: every coefficient of every component, two bytes each.
double coefficientBytes(const jpeg_decompress_struct& info) {
    if (!jpeg_has_multiple_scans(const_cast<j_decompress_ptr>(&info))) return 0;
    double blocks = 0;
    for (int c = 0; c < info.num_components; ++c)
        blocks += static_cast<double>(info.comp_info[c].width_in_blocks) * info.comp_info[c].height_in_blocks;
    return blocks * DCTSIZE2 * sizeof(JCOEF);
}

// Reads the header and settles the output: grey (or CMYK, which libjpeg
// cannot turn grey) at the chosen scale. False when the header is damaged.
bool readHeader(Decoder& d, std::string_view bytes) {
    if (setjmp(d.failed)) return false;
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d.info, TRUE);
    const bool cmyk = d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK;
    d.info.out_color_space = cmyk ? JCS_CMYK : JCS_GRAYSCALE;
    d.info.scale_num = static_cast<unsigned>(eighths(QSize(static_cast<int>(d.info.image_width), static_cast<int>(d.info.image_height))));
    d.info.scale_denom = 8;
    jpeg_calc_output_dimensions(&d.info);
    return true;
}

// Adobe's CMYK, as nearly all CMYK JPEGs are, holds ink inverted: 255 is
// none. The luminance weights are those of the YCbCr of other JPEGs.
void cmykToGrey(const JSAMPLE* cmyk, uchar* grey, JDIMENSION width) {
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4) {
        const int k = cmyk[3];
        grey[x] = static_cast<uchar>((299 * cmyk[0] * k + 587 * cmyk[1] * k + 114 * cmyk[2] * k) / (1000 * 255));
    }
}

// Decodes row after row into `grey`, through `row` for CMYK. False when a
// fault stops it; the rows decoded by then stay.
bool readRows(Decoder& d, QImage& grey, std::vector<JSAMPLE>& row) {
    if (setjmp(d.failed)) return false;
    jpeg_start_decompress(&d.info);
    while (d.info.output_scanline < d.info.output_height) {
        uchar* line = grey.scanLine(static_cast<int>(d.info.output_scanline));
        JSAMPROW target = row.empty() ? line : row.data();
        if (jpeg_read_scanlines(&d.info, &target, 1) != 1) return false;
        if (!row.empty()) cmykToGrey(row.data(), line, d.info.output_width);
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

}  // namespace

Decoded decodeJpeg(std::string_view bytes) {
    Decoded result;
    Decoder d;
    d.info.err = jpeg_std_error(&d.errors);
    d.errors.error_exit = jumpOut;
    d.errors.output_message = keepQuiet;
    d.progress.progress_monitor = limitScans;
    jpeg_create_decompress(&d.info);
    d.info.client_data = &d;
    d.info.progress = &d.progress;
    d.info.mem->max_memory_to_use = static_cast<long>(maxDecodeBytes);
    if (readHeader(d, bytes)) {
        result.size = QSize(static_cast<int>(d.info.image_width), static_cast<int>(d.info.image_height));
        const QSize out(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height));
        const double rowBytes = d.info.output_width * (d.info.out_color_space == JCS_CMYK ? 4.0 : 1.0);
        if (!withinLimits(result.size, 0) ||
            coefficientBytes(d.info) + rowBytes + static_cast<double>(out.width()) * out.height() > maxDecodeBytes) {
            result.outcome = Decoded::Outcome::tooLarge;
        } else {
            result.grey = QImage(out, QImage::Format_Grayscale8);
            result.grey.fill(255);
            std::vector<JSAMPLE> row(d.info.out_color_space == JCS_CMYK ? d.info.output_width * 4 : 0);
            const bool whole = readRows(d, result.grey, row);
            // Rows read before a fault stay in the picture; a picture
            // stopped before its first row is nothing to read.
            if (whole || d.info.output_scanline > 0) {
                result.outcome = Decoded::Outcome::read;
                result.incomplete = !whole || d.errors.num_warnings > 0;
            }
        }
    }
    jpeg_destroy_decompress(&d.info);
    return result;
}

}  // namespace picture_file::detail
