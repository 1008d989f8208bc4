#pragma once

#include <cstdint>

// How well two colours tell apart, as WCAG 2 measures it, and how they look to a viewer without
// red or without green cones. Plain arithmetic on 8-bit sRGB colours.
namespace Contrast {

struct Rgb {
    std::uint8_t r, g, b;
};

constexpr bool operator==(Rgb a, Rgb b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// WCAG 2's relative luminance: 0 for black, 1 for white.
double RelativeLuminance(Rgb colour);
// WCAG 2's contrast ratio, from 1 (the same) to 21 (black and white); the order does not matter.
double Ratio(Rgb a, Rgb b);

enum class Vision { Normal, Protanopia, Deuteranopia };

// The colour as the viewer sees it: Machado, Oliveira and Fernandes (2009), severity 1, applied
// to linear RGB, clamped to the gamut and rounded back to 8-bit sRGB.
Rgb Simulate(Rgb colour, Vision vision);

// The contrast ratio of two colours as the viewer sees them.
double RatioSeenWith(Vision vision, Rgb a, Rgb b);

} // namespace Contrast
