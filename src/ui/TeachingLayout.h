#pragma once

#include "StoredLayout.h"

#include <array>

class TForm1;

// What the teaching view adds to the stored window, and where, at 100 %. The classic window
// stays exactly as StoredLayout has it.
namespace TeachingLayout {

// The variables panel, in the free area under Panel1.
constexpr StoredLayout::Control kVariablesPanel = {"PanelVariables", "Form1", 8, 240, 249, 112};

// A variable's name and value on that panel: two columns, i, n and cifra left, poccif and pocdel
// right (at most 10, so their values need less room than ten digits).
struct VariablePlace {
    const char *name;
    int nameLeft, valueLeft, valueWidth, row;
};
constexpr std::array<VariablePlace, 5> kVariables = {{
    {"i", 4, 52, 88, 0},
    {"n", 4, 52, 88, 1},
    {"cifra", 4, 52, 88, 2},
    {"poccif", 142, 204, 40, 0},
    {"pocdel", 142, 204, 40, 1},
}};
constexpr int kVariableTop = 8;
constexpr int kVariablePitch = 24;
constexpr int kVariableHeight = 20;
constexpr int kVariableFont = 13;
// The step counter, under the variables.
constexpr int kCounterLeft = 8;
constexpr int kCounterTop = 84;
constexpr int kCounterWidth = 233;

// The listing moves right to make a margin for the breakpoint dots, the arrow at the current line
// and the line numbers 1 to 10 the narrator and the questions name: a dot of kDotSize left, the
// arrow right of it, then the number, right-aligned in a column as wide as "10" in the listing's
// font. The lines inside the while loop give up kIndentCut of their leading blanks, so the longest
// still fits the panel; the indentation still shows, as 18 blanks against the while line's 3.
constexpr int kListingLeft = 56;
constexpr int kIndentCut = 10;
constexpr int kDotLeft = 2;
constexpr int kDotSize = 12;
constexpr int kArrowLeft = 17;
constexpr int kArrowWidth = 12;
constexpr int kArrowHeight = 14;
constexpr int kNumberLeft = 32;
constexpr int kNumberWidth = 20;

// The status line, widened to the listing's width and three lines high, for the narrator.
constexpr StoredLayout::Control kStatusLine = {"Label1", "Form1", 328, 288, 473, 60};

// Below it the question panel, and the window a little taller to hold it.
constexpr StoredLayout::Control kQuestionPanel = {"QuestionPanel", "Form1", 328, 352, 473, 52};
constexpr int kClientHeight = 410;

// Lays the window out for the teaching view (its listing margin, status line, question panel,
// variables panel and height), or back as StoredLayout has it.
void Apply(TForm1 &form, bool teaching);
// The same without the window's height: the listing, the status line, the question panel and the
// variables' visibility.
void Place(TForm1 &form, bool teaching);

} // namespace TeachingLayout
