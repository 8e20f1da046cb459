// The kinds of distortion the accuracy table and the benchmark go
// through, and the style of each test picture, fixed by its kind and its
// puzzle's place in the list.
#pragma once

#include <cstddef>
#include <functional>
#include <random>
#include <vector>

#include "picture_maker.h"

namespace picture_test {

struct Distortion {
    const char* name;
    std::function<void(PictureStyle&, std::mt19937&)> apply;
    // Kinds the reader is still learning: held to their own lower share,
    // outside the share of all settled kinds together. Open kinds are
    // measured and held to nothing yet.
    enum class Standing { settled, learning, open };
    Standing standing = Standing::settled;
};

const std::vector<Distortion>& distortions();

// The style of picture `puzzle` of distortion `kind`: a font, cell size
// and line widths, then the distortion, all from a seed of the two.
PictureStyle distortedStyle(std::size_t kind, std::size_t puzzle);

}  // namespace picture_test
