/*
 * Converts between a set of listing lines and its comma-separated text. ReadLineList cuts the text
 * at each comma and passes every trimmed item to ReadLine; one bad item refuses the whole list.
 */
#include "LineList.h"

// Only the view shrinks, so the result points into the caller's characters and must not outlive
// them.
std::string_view WithoutBlanks(std::string_view text)
{
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

namespace {

// One line's number: 1 to 10, digits only; a leading zero is refused so "07" is not read as 7 by
// one reader and refused by another.
std::optional<Listing::Line> ReadLine(std::string_view item)
{
    // Two characters are enough for 10; the range test below refuses 11 to 99.
    if (item.empty() || item.size() > 2 || item.front() == '0')
        return std::nullopt;
    int number = 0;
    for (const char ch : item) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        number = number * 10 + (ch - '0');
    }
    if (number < 1 || number > Listing::kLines)
        return std::nullopt;
    return Listing::Line(number);
}

} // namespace

std::optional<Listing::LineSet> ReadLineList(std::string_view text)
{
    Listing::LineSet lines;
    text = WithoutBlanks(text);
    if (text.empty())
        return lines;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::optional<Listing::Line> line = ReadLine(WithoutBlanks(text.substr(0, comma)));
        if (!line)
            return std::nullopt;
        lines.Add(*line);
        if (comma == std::string_view::npos)
            return lines;
        // After a trailing comma the rest is empty, so the next pass refuses "7," as an empty
        // item. A repeated line is accepted.
        text.remove_prefix(comma + 1);
    }
}

std::string LineListText(Listing::LineSet lines)
{
    std::string text;
    for (int line = 1; line <= Listing::kLines; ++line) {
        if (!lines.Has(Listing::Line(line)))
            continue;
        if (!text.empty())
            text += ',';
        text += std::to_string(line);
    }
    return text;
}
