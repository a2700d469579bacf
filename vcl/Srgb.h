// SPDX-License-Identifier: MIT
#pragma once

// The sRGB curve undone, for the contrast that picks legible colours
// (Graphics.cpp): the linear light each eight-bit channel value stands for,
// from 0 to 1, as the accessibility guidelines' relative luminance uses it.
//
// A table of the 256 values, made by the compiler. The curve's power of 2.4
// would otherwise be std::pow at run time, whose first call at start-up (the
// focus frame of the search box) maps the C library's power tables and code,
// about a quarter of a MiB of the program's peak memory; and std::pow cannot
// run at compile time. tests/vcl/tst_canvas.cpp holds the table to std::pow.

#include <array>

namespace srgb_detail {

// x^2.4 for 0 < x <= 1: y = x^2.4 is the root of y^5 = x^12, found by
// Newton's method, y' = (4y + x^12 / y^4) / 5. Started at x^2, above the
// root, each step comes down towards it and never passes it (the function is
// convex), so the steps end when one no longer goes lower; then y is as near
// the root as doubles go.
constexpr double powerTwoPointFour(double x)
{
    const double x2 = x * x, x4 = x2 * x2, x12 = x4 * x4 * x4;
    double y = x2;
    for (;;) {
        const double y4 = (y * y) * (y * y);
        const double next = (4 * y + x12 / y4) / 5;
        if (next >= y)
            return y;
        y = next;
    }
}

constexpr std::array<double, 256> linearChannels()
{
    std::array<double, 256> linear {};
    for (int value = 0; value < 256; ++value) {
        const double channel = value / 255.0;
        linear[value] = channel <= 0.04045 ? channel / 12.92 : powerTwoPointFour((channel + 0.055) / 1.055);
    }
    return linear;
}

} // namespace srgb_detail

// Indexed by the channel value as drawn, 0 to 255.
inline constexpr std::array<double, 256> kLinearChannel = srgb_detail::linearChannels();
