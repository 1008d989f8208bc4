#include "MessageQuote.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace MessageQuote {

namespace {

// The longest quote shown whole, in UTF-16 units as shown (as a window or a page counts length).
constexpr std::size_t kLongestQuote = 80;

constexpr char32_t kEllipsis = U'\u2026';
constexpr char32_t kFirstStrongIsolate = U'\u2068';
constexpr char32_t kPopDirectionalIsolate = U'\u2069';

std::u32string Hex(char32_t c, std::size_t digits, bool upper)
{
    const char *const figures = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::u32string hex;
    for (char32_t rest = c; rest != 0 || hex.size() < digits; rest >>= 4)
        hex.insert(hex.begin(), char32_t(figures[rest & 0xF]));
    return hex;
}

// One character as the message shows it: itself, or its escape.
struct Piece {
    std::u32string shown;
    std::size_t units = 0; // its length in UTF-16
    bool rightToLeft = false;
};

Piece Shown(char32_t c)
{
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
        std::u32string escape = U"\\x" + Hex(c, 2, false);
        return {escape, escape.size(), false};
    }
    const Kind kind = KindOf(c);
    if (kind == Kind::Invisible && c != U' ') {
        std::u32string escape = U"<U+" + Hex(c, 4, true) + U">";
        return {escape, escape.size(), false};
    }
    return {std::u32string(1, c), c > 0xFFFF ? 2u : 1u, kind == Kind::RightToLeft};
}

// Where each run of characters of one kind starts, in order; the last run ends at U+10FFFF.
struct Run {
    char32_t start;
    Kind kind;
};
constexpr Run kRuns[] = {
#include "UnicodeKinds.inc"
};

} // namespace

Kind KindOf(char32_t c)
{
    const Run *const end = std::end(kRuns);
    const Run *const after
        = std::upper_bound(std::begin(kRuns), end, c, [](char32_t code, const Run &run) { return code < run.start; });
    return after == std::begin(kRuns) ? Kind::Visible : (after - 1)->kind;
}

std::u32string Quoted(Text &text)
{
    std::vector<Piece> head;
    std::size_t headUnits = 0;
    bool whole = true;
    while (const std::optional<char32_t> c = text.Next()) {
        Piece piece = Shown(*c);
        if (headUnits + piece.units > kLongestQuote) {
            whole = false;
            break;
        }
        headUnits += piece.units;
        head.push_back(std::move(piece));
    }

    std::vector<const Piece *> shown;
    std::vector<Piece> tail;
    if (whole) {
        for (const Piece &piece : head)
            shown.push_back(&piece);
    } else {
        // The start and the end, with the ellipsis between them. The text shows more than
        // kLongestQuote, so the two cannot overlap.
        std::size_t startUnits = 0;
        for (const Piece &piece : head) {
            if (startUnits + piece.units > kLongestQuote / 2)
                break;
            startUnits += piece.units;
            shown.push_back(&piece);
        }
        std::size_t tailUnits = 0;
        while (const std::optional<char32_t> c = text.Previous()) {
            Piece piece = Shown(*c);
            if (tailUnits + piece.units > kLongestQuote / 2 - 1)
                break;
            tailUnits += piece.units;
            tail.push_back(std::move(piece));
        }
    }

    std::u32string quoted;
    bool rightToLeft = false;
    for (const Piece *piece : shown) {
        quoted += piece->shown;
        rightToLeft = rightToLeft || piece->rightToLeft;
    }
    if (!whole) {
        quoted += kEllipsis;
        for (auto piece = tail.rbegin(); piece != tail.rend(); ++piece) {
            quoted += piece->shown;
            rightToLeft = rightToLeft || piece->rightToLeft;
        }
    }
    if (rightToLeft)
        return kFirstStrongIsolate + quoted + kPopDirectionalIsolate;
    return quoted;
}

} // namespace MessageQuote
