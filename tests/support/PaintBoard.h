// SPDX-License-Identifier: MIT
#pragma once

// Pixels as a test sees them: a paint box on a panel of a known button face
// and font, rendered into an image, and the counts and bounds the canvas,
// result panel and window tests read from such images.

#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"

#include <QImage>
#include <QRect>
#include <QSet>
#include <QString>

#include <functional>

inline const QColor kLightFace(0xd4, 0xd0, 0xc8);
inline const QColor kDarkFace(0x35, 0x35, 0x35);
inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kGreen(0, 128, 0);

// A paint box of the given size on a panel of the button face. OnPaint runs
// `paint`; render() returns what the box shows, at a device pixel ratio.
struct PaintBoard
{
    explicit PaintBoard(QSize size = {120, 120}, QColor face = kLightFace)
    {
        QPalette palette = panel.palette();
        palette.setColor(QPalette::Button, face);
        panel.setPalette(palette);
        setFontPixels(13);
        panel.resize(size + QSize(8, 8));
        box = new TPaintBox(&panel);
        box->setGeometry(QRect(QPoint(4, 4), size));
        box->OnPaint = [this](TObject *) {
            if (paint)
                paint(*box->Canvas);
        };
    }

    void setFontPixels(int pixels)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixels);
        panel.setFont(font);
    }

    QImage render(qreal ratio = 1)
    {
        QImage image(box->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::magenta); // shows any pixel left unpainted
        box->render(&image);
        return image;
    }

    TPanel panel;
    TPaintBox *box;
    std::function<void(TCanvas &)> paint;
};

// "(x, y)", to say which pixel a check failed on.
inline QString PixelName(QPoint point)
{
    return QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y());
}

// How many pixels of the area (in device pixels) the predicate counts.
template <class Predicate> int CountPixels(const QImage &image, const QRect &area, Predicate counts)
{
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += counts(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// Smoothed text blends its colour into the face, so where exact colours
// cannot be asked for, pixels are told by their hue.
inline bool IsReddish(const QColor &pixel)
{
    return pixel.red() > pixel.green() + 80 && pixel.red() > pixel.blue() + 80;
}
inline bool IsGreenish(const QColor &pixel)
{
    return pixel.green() > pixel.red() + 40 && pixel.green() > pixel.blue() + 40;
}

// The distinct colours of the image's pixels.
inline QSet<QRgb> ColoursOf(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// The smallest rectangle holding every pixel not of the background colour.
inline QRect InkBounds(const QImage &image, const QColor &background)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}
