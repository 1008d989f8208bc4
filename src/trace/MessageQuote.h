#pragma once

#include <optional>
#include <string>

// Outside text as a message shows it (the rule both front ends quote by): as it is, but every
// character that would be drawn as an empty box or not at all as a visible escape: C0 and C1
// controls and DEL as "\x01", format, surrogate, private-use and unassigned characters and the
// separators other than the plain space as "<U+200F>". A text longer than 80 UTF-16 units as shown
// keeps its start (40 at most) and its end (39 at most) with "…" between, each character whole.
// Right-to-left text that is shown is set in a directional isolate, so it reads as one unit in its
// place. Only the characters shown are read, so a text of millions costs no more than a short one.
namespace MessageQuote {

// What a character is, for a message. One table for both front ends (UnicodeKinds.inc, made from
// Qt's Unicode database and checked against it by tst_sysutils), so the window and a browser with
// another Unicode version quote alike.
enum class Kind : unsigned char {
    Visible,
    Invisible,   // format, surrogate, private-use, unassigned, a separator: an empty box or nothing
    RightToLeft, // of bidirectional class R, AL or AN
};
Kind KindOf(char32_t c);

// The text, read from each of its ends (the two readings are apart: the rule reads no character
// twice).
class Text
{
public:
    virtual ~Text() = default;
    // The next character from the start; nothing at the end.
    virtual std::optional<char32_t> Next() = 0;
    // The next character from the end backwards; nothing before the first.
    virtual std::optional<char32_t> Previous() = 0;
};

std::u32string Quoted(Text &text);

} // namespace MessageQuote
