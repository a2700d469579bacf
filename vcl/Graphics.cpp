// SPDX-License-Identifier: MIT
#include "vcl/Graphics.h"

#include "vcl/Srgb.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QScopeGuard>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Relative luminance as the accessibility guidelines define it: 0 for black,
// 1 for white, with the sRGB curve undone. Judged as drawn, eight bits a
// channel.
double luminance(const QColor &color)
{
    return 0.2126 * kLinearChannel[color.red()] + 0.7152 * kLinearChannel[color.green()]
        + 0.0722 * kLinearChannel[color.blue()];
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What text needs against its background to be read comfortably.
constexpr double kTextContrast = 4.5;

// A face is dark when white stands out more on it than black does; below this
// luminance it does.
const double kMidLuminance = std::sqrt(1.05 * 0.05) - 0.05;

// The designed colours were chosen for a light button face; on a dark one the
// half-intensity green reaches about 2.4:1. There the colour keeps its hue and
// saturation and is lightened just enough to reach the text contrast. On a
// light face it stays exactly as designed.
QColor legibleOn(const QColor &color, const QColor &face)
{
    if (luminance(face) >= kMidLuminance || contrast(color, face) >= kTextContrast)
        return color;
    int hue = 0, saturation = 0, lightness = 0;
    color.getHsl(&hue, &saturation, &lightness);
    for (int lighter = lightness + 1; lighter <= 255; ++lighter) {
        // Judged as drawn: eight bits a channel.
        const QColor candidate(QColor::fromHsl(hue, saturation, lighter).rgb());
        if (contrast(candidate, face) >= kTextContrast)
            return candidate;
    }
    return QColor(Qt::white);
}

} // namespace

QColor ColorToQColor(TColor color, const QPalette &palette)
{
    // The button face is the only system colour the program draws with.
    const QColor face = palette.color(QPalette::Button);
    if (color == clBtnFace)
        return face;
    return legibleOn(QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF), face);
}

QColor BlackOrWhiteAgainst(std::initializer_list<QColor> colours)
{
    double black = 21, white = 21;
    for (const QColor &colour : colours) {
        black = std::min(black, contrast(Qt::black, colour));
        white = std::min(white, contrast(Qt::white, colour));
    }
    return black >= white ? QColor(Qt::black) : QColor(Qt::white);
}

namespace {

QRectF boxRect(int X1, int Y1, int X2, int Y2)
{
    return QRectF(X1, Y1, X2 - X1, Y2 - Y1);
}

bool isEmpty(int X1, int Y1, int X2, int Y2)
{
    return X2 <= X1 || Y2 <= Y1;
}

// The pen's one-pixel outline is the shape less the same shape one pixel in.
// Filling both, rather than stroking, samples every device pixel at its
// centre, so the outline is as sharp and as symmetric at a device pixel ratio
// of 2 as at 1.
template <class MakePath>
void fillOutlined(QPainter &painter, const QRectF &box, MakePath makePath, const QColor &pen, const QColor &brush)
{
    painter.fillPath(makePath(box), pen);
    const QRectF inside = box.adjusted(1, 1, -1, -1);
    if (inside.isValid())
        painter.fillPath(makePath(inside), brush);
}

QPainterPath ellipsePath(const QRectF &rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

} // namespace

TCanvas::TCanvas(QWidget *control)
    : m_control(control)
    , m_font(control->font())
{ }

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2)
{
    if (isEmpty(X1, Y1, X2, Y2))
        return;
    draw([box = QRect(X1, Y1, X2 - X1, Y2 - Y1), pen = Pen.Color, brush = Brush.Color](
             QPainter &painter, const QPalette &palette) {
        painter.fillRect(box, ColorToQColor(pen, palette));
        const QRect inside = box.adjusted(1, 1, -1, -1);
        if (inside.isValid())
            painter.fillRect(inside, ColorToQColor(brush, palette));
    });
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2)
{
    if (isEmpty(X1, Y1, X2, Y2))
        return;
    draw([box = boxRect(X1, Y1, X2, Y2), pen = Pen.Color, brush = Brush.Color](
             QPainter &painter, const QPalette &palette) {
        fillOutlined(painter, box, ellipsePath, ColorToQColor(pen, palette), ColorToQColor(brush, palette));
    });
}

void TCanvas::Pie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4)
{
    if (isEmpty(X1, Y1, X2, Y2))
        return;
    // Directions from the centre, in half pixels so that they stay whole.
    const long long dx3 = 2LL * X3 - X1 - X2, dy3 = 2LL * Y3 - Y1 - Y2;
    const long long dx4 = 2LL * X4 - X1 - X2, dy4 = 2LL * Y4 - Y1 - Y2;
    if (dx3 * dy4 == dy3 * dx4 && dx3 * dx4 + dy3 * dy4 > 0) {
        Ellipse(X1, Y1, X2, Y2);
        return;
    }

    // Qt's arcs take the angle of the ellipse's parameter, counter-clockwise
    // from 3 o'clock; on an ellipse that is not a circle it differs from the
    // direction of the point, so convert: the radial through (dx, dy) meets
    // the ellipse at the parameter atan2(-dy * width, dx * height).
    const QRectF box = boxRect(X1, Y1, X2, Y2);
    const auto parameterOf = [&box](long long dx, long long dy) {
        return qRadiansToDegrees(std::atan2(-double(dy) * box.width(), double(dx) * box.height()));
    };
    const qreal start = parameterOf(dx3, dy3);
    qreal sweep = parameterOf(dx4, dy4) - start;
    if (sweep <= 0)
        sweep += 360;

    draw([box, start, sweep, pen = Pen.Color, brush = Brush.Color](QPainter &painter, const QPalette &palette) {
        const QColor penColor = ColorToQColor(pen, palette);
        const auto wedge = [start, sweep](const QRectF &rect) {
            QPainterPath path(rect.center());
            path.arcTo(rect, start, sweep);
            path.closeSubpath();
            return path;
        };
        fillOutlined(painter, box, wedge, penColor, ColorToQColor(brush, palette));

        QPainterPath radials;
        for (const qreal angle : {start, start + sweep}) {
            QPainterPath end;
            end.arcMoveTo(box, angle);
            radials.moveTo(box.center());
            radials.lineTo(end.currentPosition());
        }
        QPainterPathStroker stroker;
        stroker.setWidth(1);
        stroker.setCapStyle(Qt::FlatCap);
        painter.fillPath(stroker.createStroke(radials), penColor);
    });
}

int TCanvas::TextWidth(const QString &text) const
{
    return QFontMetrics(m_font, m_control).horizontalAdvance(text);
}

void TCanvas::TextOut(int X, int Y, const QString &text)
{
    draw([X, Y, text, font = m_font, color = Font.Color, brush = Brush.Color](
             QPainter &painter, const QPalette &palette) {
        painter.setFont(font);
        const QFontMetrics metrics = painter.fontMetrics();
        painter.fillRect(QRect(X, Y, metrics.horizontalAdvance(text), metrics.height()), ColorToQColor(brush, palette));
        painter.setPen(ColorToQColor(color, palette));
        painter.drawText(X, Y + metrics.ascent(), text);
    });
}

void TCanvas::Paint(QPainter &painter, const std::function<void()> &onPaint)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter = &painter;
    // The painter lives for this call only, even if the handler throws.
    const auto release = qScopeGuard([this] { m_painter = nullptr; });

    onPaint();
    for (const Drawing &drawing : std::exchange(m_overlay, {}))
        drawing(painter, m_control->palette());
}

void TCanvas::draw(Drawing drawing)
{
    if (m_painter) {
        drawing(*m_painter, m_control->palette());
        return;
    }
    m_overlay.push_back(std::move(drawing));
    m_control->update();
}
