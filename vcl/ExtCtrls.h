// SPDX-License-Identifier: MIT
#pragma once

// Panels (and, with the practice window, the paint box).
//
// TPanel wraps QFrame and draws the designed platform's two one-pixel bevels:
// the outer one lowered, the inner one raised, in the palette's light and
// dark shades, on the button face colour. Children keep their designed
// positions; the bevels take no layout space of their own.

#include <QFrame>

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
