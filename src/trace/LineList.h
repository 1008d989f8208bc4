#pragma once

#include "TraceSink.h"

#include <optional>
#include <string>
#include <string_view>

// Listing lines as a text, as --breakpoints, a lesson file and the web page's address give them:
// line numbers 1 to 10 in decimal digits, separated by commas, blanks allowed around each
// ("7,9", "7, 9"). An empty text is no line. Nothing for any other text: an empty item ("7,,9"),
// a sign, a line out of range or a character that is not an ASCII digit.
std::optional<Listing::LineSet> ReadLineList(std::string_view text);
// The lines in ascending order, as ReadLineList reads them: "7,9"; "" for none.
std::string LineListText(Listing::LineSet lines);

// The text without the blanks (spaces and tabs) around it: how a list's items and a lesson's keys
// and values are read.
std::string_view WithoutBlanks(std::string_view text);
