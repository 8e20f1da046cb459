// Digit shapes: the longer side of the box fills the square less a pixel
// each side, and a slight blur lets strokes a pixel off still meet.
#include "digit_shape.h"

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

namespace picture_reader {

DigitShape digitShape(const float* darkness, int width, int height) {
    const cv::Mat crop(height, width, CV_32F, const_cast<float*>(darkness));
    const double scale = (shapeSide - 2.0) / std::max(width, height);
    const int w = std::clamp(static_cast<int>(std::lround(width * scale)), 1, shapeSide - 2);
    const int h = std::clamp(static_cast<int>(std::lround(height * scale)), 1, shapeSide - 2);
    cv::Mat scaled;
    cv::resize(crop, scaled, cv::Size(w, h), 0, 0, scale < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);
    cv::Mat square = cv::Mat::zeros(shapeSide, shapeSide, CV_32F);
    scaled.copyTo(square(cv::Rect((shapeSide - w) / 2, (shapeSide - h) / 2, w, h)));
    cv::GaussianBlur(square, square, cv::Size(3, 3), 0.7);
    DigitShape shape{};
    double norm = 0;
    for (int i = 0; i < shapeSide * shapeSide; ++i) norm += square.at<float>(i) * square.at<float>(i);
    if (norm <= 0) return shape;
    const float inverse = static_cast<float>(1 / std::sqrt(norm));
    for (int i = 0; i < shapeSide * shapeSide; ++i) shape[static_cast<std::size_t>(i)] = square.at<float>(i) * inverse;
    return shape;
}

float similarity(const DigitShape& a, const DigitShape& b) {
    float dot = 0;
    for (std::size_t i = 0; i < a.size(); ++i) dot += a[i] * b[i];
    return dot;
}

}  // namespace picture_reader
