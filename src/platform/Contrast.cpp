/*
 * Measures contrast by undoing the sRGB encoding, weighting the linear channels into a luminance
 * and comparing two luminances. Simulate takes the same way into linear light, applies a matrix
 * and encodes the result again, so RatioSeenWith can hand simulated colours to Ratio.
 */
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace Contrast {

namespace {

double ToLinear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t FromLinear(double linear)
{
    // The matrices have negative entries and some above 1, so a result can leave the range a byte
    // can hold: pure red under kProtanopia gives a blue of -0.003882, which becomes 0.
    const double c = std::clamp(linear, 0.0, 1.0);
    const double encoded = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return std::uint8_t(std::lround(encoded * 255.0));
}

using Matrix = double[3][3];

// Machado et al. 2009, table of simulation matrices, severity 1.0.
constexpr Matrix kProtanopia = {
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
};
constexpr Matrix kDeuteranopia = {
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
};

} // namespace

double RelativeLuminance(Rgb colour)
{
    return 0.2126 * ToLinear(colour.r) + 0.7152 * ToLinear(colour.g) + 0.0722 * ToLinear(colour.b);
}

double Ratio(Rgb a, Rgb b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb Simulate(Rgb colour, Vision vision)
{
    if (vision == Vision::Normal)
        return colour;
    // Rows of both matrices sum to 1 within rounding, so greys stay grey.
    const Matrix &m = vision == Vision::Protanopia ? kProtanopia : kDeuteranopia;
    const double in[3] = {ToLinear(colour.r), ToLinear(colour.g), ToLinear(colour.b)};
    double out[3];
    for (int row = 0; row < 3; ++row)
        out[row] = m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2];
    return {FromLinear(out[0]), FromLinear(out[1]), FromLinear(out[2])};
}

double RatioSeenWith(Vision vision, Rgb a, Rgb b)
{
    return Ratio(Simulate(a, vision), Simulate(b, vision));
}

} // namespace Contrast
