// SPDX-License-Identifier: MIT
#pragma once

// The contrast ratio of two colours as the accessibility guidelines define
// it, from 1 (the same luminance) to 21 (black on white), for tests that
// check drawn colours are legible. An oracle of its own: the sRGB curve is
// undone by Qt's colour management, not by the program's formula, and
// tests/vcl/tst_canvas.cpp holds it to the guidelines' published figures.

#include <QColor>
#include <QColorSpace>
#include <QColorTransform>
#include <QImage>

#include <algorithm>

inline double RelativeLuminance(const QColor &color)
{
    static const QColorTransform toLinear
        = QColorSpace(QColorSpace::SRgb).transformationToColorSpace(QColorSpace(QColorSpace::SRgbLinear));
    const QColor linear = toLinear.map(color);
    return 0.2126 * linear.redF() + 0.7152 * linear.greenF() + 0.0722 * linear.blueF();
}

inline double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour in rows top..bottom that stands out most from the face: the
// text's own colour, since smoothing only blends its edges towards the face.
inline QColor StrongestInk(const QImage &image, int top, int bottom, const QColor &face)
{
    QColor strongest = face;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ContrastRatio(image.pixelColor(x, y), face) > ContrastRatio(strongest, face))
                strongest = image.pixelColor(x, y);
    return strongest;
}
