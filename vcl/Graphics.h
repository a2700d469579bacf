// SPDX-License-Identifier: MIT
#pragma once

// Colours and the canvas.
//
// TColor keeps the designed platform's encoding, 0x00BBGGRR, with system
// colours in the high byte; clBtnFace becomes the palette's button colour of
// the widget drawn on, at drawing time, so a dark theme gives a dark panel.
// Fixed colours are drawn exactly as given on a light face; on a dark face
// (one where white stands out more than black) a colour that would reach
// less than 4.5:1 contrast against it is lightened, keeping its hue and
// saturation, just enough to reach that.
//
// TCanvas draws on a QPainter the way the designed platform's canvas does:
// whole pixels from the top-left, a box (X1, Y1, X2, Y2) covering
// X1 <= x < X2 and Y1 <= y < Y2, a solid one-pixel pen, a solid brush, no
// antialiasing of shapes. Every shape is painted as fills (the pen's outline
// as the shape minus the shape one pixel in), so it lands on whole logical
// pixels at any device pixel ratio. Reproduced: Rectangle, Ellipse, Pie,
// TextWidth and TextOut with an opaque text cell. Left out: pen widths and
// styles, brush styles, font faces set by the program, every other call.

#include <QFont>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QColor;
class QPainter;
class QPalette;
class QWidget;

enum TColor : std::uint32_t {
    clBlack = 0x000000,
    clGreen = 0x008000,
    clRed = 0x0000FF,
    clWhite = 0xFFFFFF,
    clBtnFace = 0x8000000F,
};

// The colour as drawn on a widget of that palette.
QColor ColorToQColor(TColor color, const QPalette &palette);

// Black or white, whichever stands out more from the least different of the
// colours: for a mark drawn between them, such as a focus frame. One of the
// two reaches at least 4.58:1 against any single colour.
QColor BlackOrWhiteAgainst(std::initializer_list<QColor> colours);

class TCanvas
{
public:
    // The canvas draws on the control; the control owns it.
    explicit TCanvas(QWidget *control);
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    // Read when a drawing call is made.
    struct TBrush
    {
        TColor Color = clWhite;
    } Brush;
    struct TPen
    {
        TColor Color = clBlack;
    } Pen;
    struct TFont
    {
        TColor Color = clBlack;
    } Font;

    // Filled with the brush, outlined with the pen, inside the box.
    void Rectangle(int X1, int Y1, int X2, int Y2);
    // The ellipse inscribed in the box.
    void Ellipse(int X1, int Y1, int X2, int Y2);
    // The wedge of the ellipse inscribed in the box from the radial through
    // (X3, Y3) counter-clockwise on the screen to the radial through (X4, Y4);
    // the points give directions only. Equal directions give the whole ellipse.
    void Pie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);
    // The width includes trailing spaces.
    int TextWidth(const QString &text) const;
    // The text's cell has its top-left corner at (X, Y) and the brush colour.
    void TextOut(int X, int Y, const QString &text);

    // For the control that owns the canvas. Outside its paint event, drawing
    // calls are recorded with the colours and font of the moment and the
    // control is asked to repaint; Paint then runs the paint handler on the
    // painter, draws the recorded calls on top once, and forgets them.
    void SetFont(const QFont &font) { m_font = font; }
    // What was drawn outside a paint is gone with the window that showed it.
    void DiscardOverlay() { m_overlay.clear(); }
    void Paint(QPainter &painter, const std::function<void()> &onPaint);

private:
    using Drawing = std::function<void(QPainter &, const QPalette &)>;
    void draw(Drawing drawing);

    QWidget *m_control;
    QFont m_font;
    QPainter *m_painter = nullptr;
    std::vector<Drawing> m_overlay;
};
