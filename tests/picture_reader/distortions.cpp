// The distortions, each drawn from ranges by the picture's seed.
#include "distortions.h"

namespace picture_test {

namespace {

// A new distribution for each call keeps all state in `random`, so the values depend only on the
// seed and the order of the calls. The standard fixes the numbers of mt19937 but not how a
// distribution turns them into doubles, so another standard library may give other pictures for
// the same seed.
double uniform(std::mt19937& random, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); }

// The painting every picture starts from: a font, a cell size and thin
// lines picked by the seed.
PictureStyle baseStyle(std::mt19937& random) {
    PictureStyle s;
    // The list of families must not be empty, as its size is the divisor.
    s.family = pictureFamilies()[static_cast<int>(random() % pictureFamilies().size())];
    s.bold = random() % 3 == 0;
    s.thin = 1 + random() % 2;
    // The cell grows with the line, so `thin` has to be drawn first: 1 gives cells of 36 to 57, 2
    // gives 48 to 69.
    s.cell = uniform(random, 24, 45) + 12 * s.thin;
    s.wallFactor = uniform(random, 2.5, 4);
    // Half the pictures get a frame as thick as the walls, the others one of factor 1, like a thin
    // line.
    s.frameFactor = random() % 2 == 0 ? s.wallFactor : 1;
    return s;
}

}  // namespace

// A kind's place in this table goes into the seed of its pictures and decides which corpus puzzles
// it gets. A kind put in between changes the pictures of all kinds after it; one added at the end
// leaves them alone.
const std::vector<Distortion>& distortions() {
    static const std::vector<Distortion> kinds = {
        {"schoon", [](PictureStyle&, std::mt19937&) {}},
        {"lijndiktes 1-3 px, muren 2-4x",
         [](PictureStyle& s, std::mt19937& r) {
             s.thin = 1 + r() % 3;
             // Worked out again because the base cell belonged to the old `thin`; a width of 3
             // gives cells of 60 to 81.
             s.cell = uniform(r, 24, 45) + 12 * s.thin;
             s.wallFactor = uniform(r, 2, 4);
             s.frameFactor = r() % 2 == 0 ? s.wallFactor : 1;
         }},
        {"tekst rondom",
         [](PictureStyle& s, std::mt19937&) {
             s.surroundingText = true;
             s.margin = 0.35;
         }},
        {"gedraaid tot 10 graden", [](PictureStyle& s, std::mt19937& r) { s.rotation = uniform(r, -10, 10); }},
        {"perspectief",
         [](PictureStyle& s, std::mt19937& r) {
             s.perspective = uniform(r, 0.04, 0.18);
             s.rotation = uniform(r, -4, 4);
         }},
        {"ongelijk licht, grijs of geel papier",
         [](PictureStyle& s, std::mt19937& r) {
             s.unevenLight = true;
             s.paperGrey = static_cast<int>(uniform(r, 200, 245));
             s.yellowed = r() % 2 == 0;
         }},
        {"ruis", [](PictureStyle& s, std::mt19937& r) { s.noise = uniform(r, 6, 18); }},
        {"licht vaag", [](PictureStyle& s, std::mt19937& r) { s.blur = uniform(r, 0.6, 1.4); }},
        {"JPEG kwaliteit 20-60", [](PictureStyle& s, std::mt19937& r) { s.jpegQuality = static_cast<int>(uniform(r, 20, 60)); }},
        {"klein (200-400 px)", [](PictureStyle& s, std::mt19937& r) { s.longSide = static_cast<int>(uniform(r, 200, 400)); }},
        {"groot (3000-4000 px)",
         [](PictureStyle& s, std::mt19937& r) {
             s.cell = 120;
             s.longSide = static_cast<int>(uniform(r, 3000, 4000));
         }},
        {"gestippelde of gestreepte grijze lijnen",
         [](PictureStyle& s, std::mt19937& r) {
             s.thinStyle = r() % 2 == 0 ? Qt::DotLine : Qt::DashLine;
             s.thinGrey = static_cast<int>(uniform(r, 120, 200));
         }},
        {"lichte dunne lijnen van 1 px",
         [](PictureStyle& s, std::mt19937& r) {
             // Only the width is reset: a cell drawn for a base width of 2 keeps its 48 to 69.
             s.thin = 1;
             s.thinGrey = static_cast<int>(uniform(r, 190, 225));
         }},
        {"gekleurde cijfers",
         [](PictureStyle& s, std::mt19937& r) {
             const QColor colours[] = {{220, 50, 50}, {30, 40, 120}, {40, 90, 220}, {120, 120, 120}};
             // The divisor must stay equal to the number of colours above.
             s.digitColour = colours[r() % 4];
         }, Distortion::Standing::learning},
        {"gekleurde vlakken per groep", [](PictureStyle& s, std::mt19937&) { s.fills = true; }, Distortion::Standing::learning},
        {"rand afgesneden", [](PictureStyle& s, std::mt19937&) { s.cutFrame = true; }, Distortion::Standing::learning},
        {"sudoku ernaast", [](PictureStyle& s, std::mt19937&) { s.sudokuBeside = true; }, Distortion::Standing::learning},
        {"alles samen",
         [](PictureStyle& s, std::mt19937& r) {
             s.surroundingText = true;
             s.margin = 0.3;
             // Turn and perspective stay milder here than in the kinds of their own, 6 against 10
             // degrees and 0.1 against 0.18. With no standing given, this kind counts as settled.
             s.rotation = uniform(r, -6, 6);
             s.perspective = uniform(r, 0.02, 0.1);
             s.unevenLight = true;
             s.paperGrey = 230;
             s.noise = 6;
             s.blur = 0.7;
             s.jpegQuality = 50;
         }},
        {"handschrift over druk", [](PictureStyle& s, std::mt19937&) { s.handwriting = true; }, Distortion::Standing::open},
        {"groepen alleen door kleur, dunne lijnen", [](PictureStyle& s, std::mt19937&) { s.fillsOnly = true; },
         Distortion::Standing::learning},
        // As a JPEG keeps it: grey alone, in which some tints look alike.
        {"groepen alleen door kleur, als JPEG",
         [](PictureStyle& s, std::mt19937&) {
             s.fillsOnly = true;
             s.jpegQuality = 90;
         }, Distortion::Standing::open},
    };
    return kinds;
}

PictureStyle distortedStyle(std::size_t kind, std::size_t puzzle) {
    // Kind 2 with puzzle 5 gives seed 2006. Seeds stay distinct while puzzle indices are below
    // 1000: kind 0 with puzzle 1000 would share 1001 with kind 1, puzzle 0.
    std::mt19937 random(static_cast<std::uint32_t>(1000 * kind + puzzle + 1));
    PictureStyle style = baseStyle(random);
    // Runs after the base so that it can overwrite it; `kind` is not checked against the table's
    // size.
    distortions()[kind].apply(style, random);
    // Drawn last, from the same generator, so a distortion that takes more or fewer numbers also
    // changes this seed.
    style.seed = random();
    return style;
}

}  // namespace picture_test
