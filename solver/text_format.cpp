// Reading and writing the text form. The reader checks everything it is
// given and names the line of the first fault.
#include "text_format.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "model_load.h"
#include "translations/marker.h"

namespace solver {

namespace {

// The text is a view into the string handed to the reader, so a Line is valid while that string
// lives. The number counts blank lines too, which keeps messages in step with what an editor
// shows.
struct Line {
    int number;
    std::string_view text;
};

// Tests the same three characters that tokens splits on, so a line that is not blank yields at
// least one token. The carriage return is among them so that files with CRLF line ends read the
// same.
bool blank(std::string_view s) {
    for (char ch : s)
        if (ch != ' ' && ch != '\t' && ch != '\r') return false;
    return true;
}

// Splits a line into whitespace-separated tokens.
std::vector<std::string_view> tokens(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r')) ++i;
        const std::size_t b = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r') ++i;
        // After trailing blanks the scan reaches the end with i equal to b; without this test an
        // empty token would be added and the count of entries would be one too high.
        if (i > b) out.push_back(s.substr(b, i - b));
    }
    return out;
}

// A decimal number up to `limit`; -1 when not a number, -2 when too large.
long long number(std::string_view t, long long limit) {
    if (t.empty()) return -1;
    long long v = 0;
    for (char ch : t) {
        if (ch < '0' || ch > '9') return -1;
        v = v * 10 + (ch - '0');
        // Testing after each digit keeps v within ten times the limit plus 9, so a long run of
        // digits cannot overflow. With limit 9, "12" goes 1, then 12, and gives -2; "12x" also
        // gives -2, since the excess is met before the letter.
        if (v > limit) return -2;
    }
    return v;
}

std::string quoted(std::string_view t) {
    std::string s;
    // Works per byte: a character of several UTF-8 bytes turns into as many question marks, so
    // cutting at 20 bytes cannot leave half a character in the message.
    for (char ch : t.substr(0, 20)) s += (static_cast<unsigned char>(ch) < 32 || static_cast<unsigned char>(ch) > 126) ? '?' : ch;
    if (t.size() > 20) s += "...";
    return "\"" + s + "\"";
}

constexpr const char* twoNumbers = QT_TRANSLATE_NOOP("brokkel", "verwacht een regel \"rijen kolommen\" met twee getallen");

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string_view withoutMark(std::string_view text) {
    // substr clips to the text's length, so a text shorter than three bytes compares unequal and
    // comes back whole. The mark holds no newline, so line numbers stay right without it.
    return text.substr(0, 3) == byteOrderMark ? text.substr(3) : text;
}

// Lines that are not blank, numbered from 1 in the whole text.
std::vector<Line> contentLines(std::string_view text) {
    std::vector<Line> lines;
    int lineNo = 0;
    std::size_t pos = 0;
    // With <=, the piece after a final newline is visited as an empty line, which blank then
    // drops. When no newline is left, pos becomes size + 1 and the loop ends before substr could
    // be called out of range.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        ++lineNo;
        std::string_view s = text.substr(pos, end - pos);
        if (!blank(s)) lines.push_back({lineNo, s});
        pos = end + 1;
    }
    return lines;
}

// The header from the first content line; the words are numbers or not.
TextHeader headerOf(const Line& head) {
    TextHeader h;
    h.line = head.number;
    const auto t = tokens(head.text);
    if (t.size() != 2) return h;
    const long long rows = number(t[0], 1000000), cols = number(t[1], 1000000);
    if (rows == -1 || cols == -1) return h;
    h.found = true;
    // A word that is no number has already returned above with found not set. One that is too
    // large still counts as a header but is stored as -1: "12 2000000" gives rows 12 and cols -1,
    // which read turns down.
    h.rows = rows < 0 ? -1 : rows;
    h.cols = cols < 0 ? -1 : cols;
    return h;
}

struct Reader {
    TextReadResult result;

    // Returns false so that a check can record its fault and leave in one statement; callers pass
    // the false on, so the first fault is the one kept.
    bool fail(int line, texts::MarkedText why) {
        result.ok = false;
        result.line = line;
        result.why = std::move(why);
        return false;
    }

    // One block of rows lines with cols entries each. Digits (0..maxDigit,
    // '.' as 0 when allowDot) or region ids; a line of exactly cols digits
    // without blanks is also taken for digit blocks.
    bool block(const std::vector<Line>& lines, std::size_t& at, int rows, int cols, const texts::MarkedText& what,
               long long maxValue, bool allowDot, std::vector<int>& out) {
        // Moves at past the lines it takes, so the next block starts where this one ended.
        for (int r = 0; r < rows; ++r) {
            if (at >= lines.size())
                return fail(lines.empty() ? 1 : lines.back().number + 1,
                            {QT_TRANSLATE_NOOP("brokkel", "regel %1 van de %2 ontbreekt"), {std::to_string(r + 1)}, {what}});
            const Line& ln = lines[at++];
            std::vector<std::string_view> t = tokens(ln.text);
            // The unspaced form needs one character per value, hence the bound of 9; region ids
            // have a far larger bound and must be spaced. With 4 columns, "1.34" is split into
            // four tokens and read as 1, 0, 3, 4. With one column the single token already is the
            // entry.
            if (maxValue <= 9 && t.size() == 1 && cols > 1 && t[0].size() == static_cast<std::size_t>(cols)) {
                std::string_view w = t[0];
                t.clear();
                for (std::size_t i = 0; i < w.size(); ++i) t.push_back(w.substr(i, 1));
            }
            if (t.size() != static_cast<std::size_t>(cols))
                return fail(ln.number, {QT_TRANSLATE_NOOP("brokkel", "verwacht %2 in deze regel van de %3, gevonden %1"),
                                        {std::to_string(t.size())},
                                        {texts::counted(static_cast<unsigned long long>(cols),
                                                        QT_TRANSLATE_NOOP("brokkel", "waarde"),
                                                        QT_TRANSLATE_NOOP("brokkel", "waarden")),
                                         what}});
            for (auto tok : t) {
                long long v = (allowDot && tok == ".") ? 0 : number(tok, maxValue);
                // Must come before the test for v < 0, which would also catch -2 and report a
                // number that is too large as no number.
                if (v == -2)
                    return fail(ln.number, {QT_TRANSLATE_NOOP("brokkel", "getal te groot in de %2: %1"), {quoted(tok)}, {what}});
                if (v < 0) return fail(ln.number, {QT_TRANSLATE_NOOP("brokkel", "geen getal in de %2: %1"), {quoted(tok)}, {what}});
                out.push_back(static_cast<int>(v));
            }
        }
        return true;
    }

    bool read(std::string_view text) {
        if (text.size() > maxTextBytes) {
            // Newlines before the limit, plus one, give the line on which the first byte too many
            // stands.
            const auto lineOfLimit = std::count(text.begin(), text.begin() + maxTextBytes, '\n') + 1;
            return fail(static_cast<int>(lineOfLimit),
                        {QT_TRANSLATE_NOOP("brokkel", "tekst te lang: meer dan %1 tekens"), {std::to_string(maxTextBytes)}});
        }
        const std::vector<Line> lines = contentLines(withoutMark(text));
        if (lines.empty()) return fail(1, QT_TRANSLATE_NOOP("brokkel", "leeg bestand: verwacht een regel \"rijen kolommen\""));
        std::size_t at = 0;
        const Line& head = lines[at++];
        const TextHeader header = headerOf(head);
        if (!header.found) {
            return fail(head.number, tokens(head.text).size() != 2
                                         ? QT_TRANSLATE_NOOP("brokkel", "verwacht een regel \"rijen kolommen\"")
                                         : twoNumbers);
        }
        const long long rows = header.rows, cols = header.cols;
        if (rows < 0 || cols < 0) return fail(head.number, twoNumbers);
        // The bounds are checked while the values are still long long, before they are narrowed to
        // int and multiplied into a cell count.
        if (rows < 1 || cols < 1 || rows > maxSide || cols > maxSide) return fail(head.number, sizeMessage());
        Puzzle& p = result.puzzle;
        p.rows = static_cast<int>(rows);
        p.cols = static_cast<int>(cols);
        std::vector<int> givens, regions, solution;
        const std::size_t givensAt = at;
        if (!block(lines, at, p.rows, p.cols, QT_TRANSLATE_NOOP("brokkel", "gegeven cijfers"), 9, true, givens)) return false;
        const std::size_t regionsAt = at;
        if (!block(lines, at, p.rows, p.cols, QT_TRANSLATE_NOOP("brokkel", "groepen"), 1000000000, false, regions)) return false;
        // Any content line after the regions is taken as the start of a solution, so a stray line
        // there is reported as a faulty solution row; the check for unexpected lines fires after a
        // full solution.
        const bool hasSolution = at < lines.size();
        const std::size_t solutionAt = at;
        if (hasSolution && !block(lines, at, p.rows, p.cols, QT_TRANSLATE_NOOP("brokkel", "oplossing"), 9, false, solution)) return false;
        if (at < lines.size()) return fail(lines[at].number, QT_TRANSLATE_NOOP("brokkel", "onverwachte regel na de puzzel"));

        const int n = p.rows * p.cols;
        // A block takes one content line per row, so the row is the offset from the block's first
        // line. With 5 columns, cell 12 lies in row 2, two entries further on; blank lines between
        // rows do no harm because the entry carries its own number.
        auto lineOf = [&](std::size_t blockAt, int cell) { return lines[blockAt + cell / p.cols].number; };
        // Region ids may be any number up to the bound given to block, so they are counted in a
        // map rather than used as indexes. The checks on digits below need the finished counts.
        std::unordered_map<int, int> size;
        for (int c = 0; c < n; ++c)
            if (++size[regions[c]] > maxRegionCells)
                return fail(lineOf(regionsAt, c), groupCellsProblem(regions[c], game_unit::largeGroups));
        p.givens.assign(givens.begin(), givens.end());
        p.regions = regions;
        if (const int c = splitRegionCell(p); c >= 0) return fail(lineOf(regionsAt, c), splitRegionMessage(regions[c]));
        // A region of k cells takes the digits 1 to k, so a given 4 in a region of 3 cells fails;
        // 0, an empty cell, passes.
        for (int c = 0; c < n; ++c)
            if (givens[c] > size[regions[c]])
                return fail(lineOf(givensAt, c),
                            {QT_TRANSLATE_NOOP("brokkel", "gegeven cijfer %1 in groep %2 van %3"),
                             {std::to_string(givens[c]), std::to_string(regions[c])}, {cellsText(size[regions[c]])}});
        if (hasSolution) {
            // Unlike a given, a solution digit may not be 0, which block lets through.
            for (int c = 0; c < n; ++c)
                if (solution[c] < 1 || solution[c] > size[regions[c]])
                    return fail(lineOf(solutionAt, c), {QT_TRANSLATE_NOOP("brokkel", "oplossingscijfer %1 past niet in groep %2"),
                                                        {std::to_string(solution[c]), std::to_string(regions[c])}});
            p.solution.assign(solution.begin(), solution.end());
        }
        result.ok = true;
        return true;
    }
};

}  // namespace

TextHeader readHeader(std::string_view text) {
    // Cuts the text at the limit instead of refusing it, so a header can be shown even for a text
    // that readText rejects as too long.
    const std::vector<Line> lines = contentLines(withoutMark(text.substr(0, maxTextBytes)));
    return lines.empty() ? TextHeader{} : headerOf(lines.front());
}

TextReadResult readText(std::string_view text) {
    Reader r;
    r.read(text);
    // read fills the puzzle as it goes, so after a late fault it holds a size and perhaps givens
    // and regions; clearing it keeps a half-read puzzle from the caller.
    if (!r.result.ok) r.result.puzzle = Puzzle{};
    return r.result;
}

// Writes a form that readText accepts, with empty cells as 0 rather than a dot. Givens and regions
// must hold rows times cols entries, and so must the solution unless it is empty, as grid indexes
// them without a check.
std::string writeText(const Puzzle& p) {
    std::string out = std::to_string(p.rows) + " " + std::to_string(p.cols) + "\n";
    auto grid = [&](auto const& v) {
        for (int r = 0; r < p.rows; ++r) {
            for (int c = 0; c < p.cols; ++c) {
                if (c) out += ' ';
                out += std::to_string(static_cast<int>(v[r * p.cols + c]));
            }
            out += '\n';
        }
    };
    grid(p.givens);
    grid(p.regions);
    if (!p.solution.empty()) grid(p.solution);
    return out;
}

}  // namespace solver
