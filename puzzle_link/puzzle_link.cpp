// Reading and writing web-player links.
#include "puzzle_link/puzzle_link.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "solver/model_load.h"
#include "translations/marker.h"

namespace puzzle_link {

namespace {

// Turns a web-player link into a solver::Puzzle and back. readLink splits the part after '?' into
// type, width, height and body, then moves one position through the body: walls between columns,
// walls between rows, then the givens. regionsOf turns the walls into group numbers, and the
// finished puzzle is held against the model's limits before it is returned. writeLink produces the
// same order from a puzzle. Text that is not a player link gives a default result, while a damaged
// or unsuitable link gives a refusal with its reason.
constexpr std::string_view typeWords[] = {"suguru", "suguru_edit", "suguru_play"};
// Longer text is no link; the largest board's link is far shorter.
constexpr std::size_t maxLinkBytes = 4096;
constexpr int longestRun = 20;  // g..z

int base32(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'v') return ch - 'a' + 10;
    return -1;
}

// Takes 0 to 31 only: 9 gives '9', 10 gives 'a' and 31 gives 'v'.
char base32Char(int v) {
    return static_cast<char>(v < 10 ? '0' + v : 'a' + v - 10);
}

// Lower case only; the letters from 'g' on stay free for runs of empty cells.
int hexValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return -1;
}

std::string_view trimmed(std::string_view s) {
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Gives at least one part, also for empty text, so readLink may take parts[0] unchecked. A
// separator at the end gives an empty last part.
std::vector<std::string_view> split(std::string_view s, char at) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t to = s.find(at, from);
        parts.push_back(s.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from));
        if (to == std::string_view::npos) return parts;
        from = to + 1;
    }
}

// A side length in decimal; nothing when it is not one, -1 when it has
// too many digits to count (the side limit names it all the same).
std::optional<long long> side(std::string_view word) {
    if (word.empty() || !std::all_of(word.begin(), word.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return std::nullopt;
    // Nine digits fit the sum below. The -1 counts as a number but fails the lower side limit in
    // readLink, so the refusal is about size.
    if (word.size() > 9) return -1;
    long long v = 0;
    for (char ch : word) v = v * 10 + (ch - '0');
    return v;
}

LinkRead refused(texts::MarkedText why) {
    LinkRead r;
    r.kind = LinkKind::refused;
    r.why = std::move(why);
    return r;
}

// Refused as beyond what the window holds, for the reason `why`.
LinkRead doesNotFit(texts::MarkedText why) {
    return refused({QT_TRANSLATE_NOOP("brokkel", "past niet: %1"), {}, {std::move(why)}});
}

std::string shown(char ch) {
    const auto u = static_cast<unsigned char>(ch);
    return u < 32 || u > 126 ? "?" : std::string(1, ch);
}

// Reads `count` bits packed five to a character from body[at...]; false
// when the body ends first or holds a character outside base 32.
bool readBits(std::string_view body, std::size_t& at, int count, std::vector<bool>& bits, texts::MarkedText& why) {
    // Rounded up to whole characters: the 12 bits of a 4 by 4 board's column walls take 3
    // characters.
    const int chars = (count + 4) / 5;
    for (int i = 0; i < chars; ++i, ++at) {
        if (at >= body.size()) {
            why = QT_TRANSLATE_NOOP("brokkel", "link beschadigd: te kort voor de muren");
            return false;
        }
        const int v = base32(body[at]);
        if (v < 0) {
            why = {QT_TRANSLATE_NOOP("brokkel", "link beschadigd: teken '%1' in de muren"), {shown(body[at])}};
            return false;
        }
        // The highest bit comes first. The size check drops the padding of the last character, so
        // `bits` must arrive empty: with 12 bits wanted, 3 of the 15 read are left out.
        for (int b = 4; b >= 0; --b)
            if (static_cast<int>(bits.size()) < count) bits.push_back((v >> b) & 1);
    }
    return true;
}

// Groups as the walls leave them: cells joined side by side where no wall
// stands, numbered from 1 in reading order of their first cell.
std::vector<int> regionsOf(int rows, int cols, const std::vector<bool>& across, const std::vector<bool>& down) {
    std::vector<int> region(static_cast<std::size_t>(rows * cols), 0);
    int next = 0;
    std::vector<int> stack;
    for (int start = 0; start < rows * cols; ++start) {
        if (region[start] != 0) continue;
        // A cell gets its number before it goes on the stack, so no cell is pushed twice.
        region[start] = ++next;
        stack.push_back(start);
        while (!stack.empty()) {
            const int c = stack.back();
            stack.pop_back();
            const int r = c / cols, k = c % cols;
            const auto visit = [&](int n) {
                if (region[n] == 0) {
                    region[n] = next;
                    stack.push_back(n);
                }
            };
            // A row has cols - 1 walls in `across` but cols in `down`. With 5 columns, cell 7 (row
            // 1, column 2) has wall 6 on its right, 5 on its left, 7 below and 2 above.
            if (k + 1 < cols && !across[r * (cols - 1) + k]) visit(c + 1);
            if (k > 0 && !across[r * (cols - 1) + k - 1]) visit(c - 1);
            if (r + 1 < rows && !down[r * cols + k]) visit(c + cols);
            if (r > 0 && !down[(r - 1) * cols + k]) visit(c - cols);
        }
    }
    return region;
}

// Appends `bits` packed five to a character, the last one padded with zeros.
void writeBits(const std::vector<bool>& bits, std::string& out) {
    // The first bit weighs most: a last group of 1, 0, 1 is filled up to 10100, which is 20 and
    // becomes 'k'.
    for (std::size_t i = 0; i < bits.size(); i += 5) {
        int v = 0;
        for (std::size_t b = 0; b < 5; ++b) v = v * 2 + (i + b < bits.size() && bits[i + b] ? 1 : 0);
        out += base32Char(v);
    }
}

}  // namespace

LinkRead readLink(std::string_view text) {
    // Cutting one byte past the limit keeps a huge text from being scanned whole, yet lets the
    // size check see that it is too long.
    const std::string_view link = trimmed(text.substr(0, maxLinkBytes + 1));
    if (link.size() > maxLinkBytes || link.find_first_of(" \t\r\n") != std::string_view::npos) return {};
    const std::size_t query = link.find('?');
    if (query == std::string_view::npos) return {};
    const std::string_view page = link.substr(0, query);
    // The player's page on some host: ".../p" or ".../p.html".
    if (!(page.ends_with("/p") || page.ends_with("/p.html"))) return {};
    const std::vector<std::string_view> parts = split(link.substr(query + 1), '/');
    const std::string_view type = parts[0];
    // From here on the text counts as a link, so each failure is a refusal with a reason and
    // callers do not try it as another form.
    if (std::find(std::begin(typeWords), std::end(typeWords), type) == std::end(typeWords))
        return refused({QT_TRANSLATE_NOOP("brokkel", "geen suguru-link: het puzzeltype is \"%1\""),
                        {std::string(type.substr(0, 20))}});
    if (parts.size() < 4) return refused(QT_TRANSLATE_NOOP("brokkel", "link beschadigd: breedte, hoogte of inhoud ontbreekt"));
    const std::optional<long long> cols = side(parts[1]), rows = side(parts[2]);
    if (!cols || !rows) return refused(QT_TRANSLATE_NOOP("brokkel", "link beschadigd: breedte en hoogte moeten getallen zijn"));
    // Must come before the wall counts and the narrowing to int, which rely on sides of 4 to 15.
    if (*cols < 4 || *rows < 4 || *cols > 15 || *rows > 15)
        return doesNotFit(solver::sideProblem(*rows, *cols));
    if (parts.size() > 4) return refused(QT_TRANSLATE_NOOP("brokkel", "past niet: gaten (vakjes buiten elke groep) kan het venster niet bevatten"));

    const int w = static_cast<int>(*cols), h = static_cast<int>(*rows);
    const std::string_view body = parts[3];
    std::size_t at = 0;
    texts::MarkedText why;
    std::vector<bool> across, down;
    // Both calls share `at`, so their order is the order in the body; the second set of walls
    // starts on a fresh character.
    if (!readBits(body, at, (w - 1) * h, across, why) || !readBits(body, at, w * (h - 1), down, why))
        return refused(why);

    solver::Puzzle p;
    p.rows = h;
    p.cols = w;
    p.regions = regionsOf(h, w, across, down);
    const int n = w * h;
    // The size of p.givens is the index of the next cell to fill.
    while (static_cast<int>(p.givens.size()) < n && at < body.size()) {
        const char ch = body[at++];
        if (ch >= 'g' && ch <= 'z') {
            const int run = ch - 'g' + 1;
            // With 10 of 16 cells filled, 'm' would add 7 and make 17, so it is refused before
            // anything is inserted.
            if (static_cast<int>(p.givens.size()) + run > n)
                return refused(QT_TRANSLATE_NOOP("brokkel", "link beschadigd: meer lege vakjes dan het bord heeft"));
            p.givens.insert(p.givens.end(), static_cast<std::size_t>(run), 0);
            continue;
        }
        if (ch == '.') return doesNotFit(QT_TRANSLATE_NOOP("brokkel", "een onbekend getal (\".\") kan het venster niet bevatten"));
        int value = hexValue(ch);
        if (ch == '-') {
            // `at` already stands past the '-', so both digits must lie at `at` and `at` + 1.
            if (at + 2 > body.size() || hexValue(body[at]) < 0 || hexValue(body[at + 1]) < 0)
                return refused(QT_TRANSLATE_NOOP("brokkel", "link beschadigd: na '-' horen twee hexadecimale cijfers"));
            value = hexValue(body[at]) * 16 + hexValue(body[at + 1]);
            at += 2;
        } else if (value < 0) {
            return refused({QT_TRANSLATE_NOOP("brokkel", "link beschadigd: teken '%1' bij de getallen"), {shown(ch)}});
        }
        // A written 0 is refused too, so a 0 in the givens only ever means an empty cell. The
        // digits 'a' to 'f' and pairs such as "-10" (16) end here as too large.
        if (value < 1 || value > 9)
            return doesNotFit({QT_TRANSLATE_NOOP("brokkel", "het getal %1 kan in geen groep staan"), {std::to_string(value)}});
        p.givens.push_back(static_cast<std::uint8_t>(value));
    }
    // Cells the body leaves out at its end are empty, as the player reads it.
    p.givens.resize(static_cast<std::size_t>(n), 0);
    if (at < body.size()) return refused(QT_TRANSLATE_NOOP("brokkel", "link beschadigd: tekens na het laatste vakje"));

    // The sides were checked earlier, but the groups are known only now that the walls are read.
    if (const solver::ModelProblem problem = solver::modelFit(p, game_unit::largeGroups); !problem.fits())
        return doesNotFit(problem.why);
    LinkRead r;
    r.kind = LinkKind::ok;
    r.puzzle = std::move(p);
    return r;
}

// Expects rows * cols entries in both regions and givens, as neither size is checked. Group
// numbers themselves are not written, only walls where neighbours differ, so reading the link back
// may number the groups differently.
std::string writeLink(const solver::Puzzle& p) {
    const int w = p.cols, h = p.rows;
    std::vector<bool> across, down;
    for (int r = 0; r < h; ++r)
        for (int k = 0; k + 1 < w; ++k) across.push_back(p.regions[r * w + k] != p.regions[r * w + k + 1]);
    for (int r = 0; r + 1 < h; ++r)
        for (int k = 0; k < w; ++k) down.push_back(p.regions[r * w + k] != p.regions[(r + 1) * w + k]);
    std::string body;
    writeBits(across, body);
    writeBits(down, body);
    int empty = 0;
    // Writes the waiting empty cells and leaves the count at 0: 45 cells become "zzk", for 20, 20
    // and 5.
    const auto flush = [&] {
        while (empty > 0) {
            const int run = std::min(empty, longestRun);
            body += static_cast<char>('g' + run - 1);
            empty -= run;
        }
    };
    for (int c = 0; c < w * h; ++c) {
        const int v = p.givens[c];
        if (v == 0) {
            ++empty;
            continue;
        }
        // Empty cells before this digit must go out first, or the digit would land on an earlier
        // cell.
        flush();
        static constexpr char hex[] = "0123456789abcdef";
        // One hexadecimal digit reaches 15; a larger value takes '-' and two digits, so 18 becomes
        // "-12".
        if (v < 16) {
            body += hex[v];
        } else {
            body += '-';
            body += hex[(v >> 4) & 15];
            body += hex[v & 15];
        }
    }
    flush();
    return "https://puzz.link/p?suguru/" + std::to_string(w) + "/" + std::to_string(h) + "/" + body;
}

}  // namespace puzzle_link
