#pragma once

#include "Contrast.h"

#include <QColor>

// The colours the teaching view adds, chosen by contrast (tst_contrast measures them, also as a
// viewer without red or green cones sees them). The classic view keeps clRed under black text.
namespace TeachingPalette {

// The current line's bar and text. No text colour reads on pure red for every viewer: black falls
// to 3.3:1 without red cones, white is 4.0:1 with all three; on this darker red, white is at least
// 6:1 for all of them.
constexpr Contrast::Rgb kCurrentBar = {176, 0, 0};
constexpr Contrast::Rgb kCurrentText = {255, 255, 255};
// The arrow in the margin at the current line, and the breakpoint dots: distinct from each other
// in shape and lightness, and both dark on the panel.
constexpr Contrast::Rgb kArrow = {0, 0, 0};
constexpr Contrast::Rgb kBreakpoint = {0, 64, 192};
// The line numbers beside them: text, lighter than the code and the arrow, still easily read.
constexpr Contrast::Rgb kLineNumber = {68, 68, 68};
// The variables panel: values on the panel, the ones the step assigned bold on amber, darker than
// the panel for every viewer; the grid marks the row of the step shown in the same amber.
constexpr Contrast::Rgb kChangedBackground = {240, 160, 0};
constexpr Contrast::Rgb kValueText = {0, 0, 0};
// The exercise's cells the program wrote for the learner: a pale rose behind black text, apart
// from the amber row (the text is in italics and underlined too).
constexpr Contrast::Rgb kGivenCell = {255, 200, 210};

inline QColor ToQColor(Contrast::Rgb colour)
{
    return QColor(colour.r, colour.g, colour.b);
}

} // namespace TeachingPalette
