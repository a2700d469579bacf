// SPDX-License-Identifier: MIT
#pragma once

// Panels and the paint box.
//
// TPanel wraps QFrame and draws the designed platform's one-pixel bevels, an
// outer and an inner ring, each raised, lowered or none, in the palette's
// light and dark shades, on the button face colour. Their defaults are the
// platform's (outer raised, inner none); the forms set outer lowered and
// inner raised. Children keep their designed positions; the bevels take no
// layout space of their own.
//
// TPaintBox wraps a plain QWidget with a canvas and OnPaint, on its parent's
// button face and in its parent's font; text is laid out in the box's own
// layout direction. The designed platform lets a program
// draw on the screen at any time; Qt draws only in paint events. So drawing
// on the canvas outside OnPaint is kept as a one-shot overlay: the next paint
// draws it over what OnPaint draws, and later repaints show OnPaint's alone.
// Every expose of its window (uncovered, restored, resized) repaints the box
// through OnPaint: Qt would otherwise show its stored pixels again, overlay
// included.
// Left out: alignment, colour and font properties of its own, mouse events.

#include "vcl/Classes.h"

#include <QFrame>

class TCanvas;

class TPanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(Bevel bevelInner READ bevelInner WRITE setBevelInner)
    Q_PROPERTY(Bevel bevelOuter READ bevelOuter WRITE setBevelOuter)

public:
    enum Bevel { bvNone, bvLowered, bvRaised };
    Q_ENUM(Bevel)

    explicit TPanel(QWidget *parent = nullptr);

    Bevel bevelInner() const { return m_bevelInner; }
    void setBevelInner(Bevel bevel);
    Bevel bevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(Bevel bevel);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Bevel m_bevelInner = bvNone;
    Bevel m_bevelOuter = bvRaised;
};

class TPaintBox : public QWidget
{
    Q_OBJECT

public:
    explicit TPaintBox(QWidget *parent = nullptr);
    ~TPaintBox() override;

    TCanvas *const Canvas; // owned
    TNotifyEvent OnPaint;

    // Has the box repainted soon, through OnPaint.
    void Invalidate() { update(); }

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
};
