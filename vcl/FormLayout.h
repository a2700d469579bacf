// SPDX-License-Identifier: MIT
#pragma once

// A form's controls where its description put them, made room for their
// texts and turned round for right-to-left languages.
//
// The forms place every control at fixed pixels, sized for their English
// texts. A translation may need more: a button whose caption is wider than
// the room its style leaves for it widens to the size the style asks for
// that caption, margins included; a label whose text wraps to more
// lines than it holds grows downwards (and wider only for a word that cannot
// be broken). Whatever lay to the right of a grown control moves right by as
// much, whatever lay below it moves down, a sibling whose right or bottom
// edge was level with the grown one's stays level, and a panel or the form
// grows to keep its designed margin round what it holds. Nothing ever
// shrinks, and a form whose texts all fit keeps its designed geometry to the
// pixel.
//
// The geometry is kept from left to right; a form laid out from right to
// left shows every control mirrored inside its parent, so that the form
// reads from the right as its language does. Tab keeps the designed order,
// which then runs from the right too. The controls' contents are not
// mirrored here: that is their own (Qt's) business.
//
// Controls are the form's children and, inside panels, theirs; the inner
// widgets of a control (a grid's scroll bars) are the control's own.

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

class FormLayout
{
public:
    // Takes the form's present geometry as the designed one.
    explicit FormLayout(QWidget *form);

    // Grows what the controls' present texts need, then places them.
    void fit();
    // Places the controls again, for the form's present layout direction.
    void place();

private:
    struct Placed
    {
        QPointer<QWidget> widget;
        QRect rect; // left to right, in the parent
        int parent; // index into m_controls; -1 for the form
        QSize margin; // for a container: its designed room right of and below what it holds
    };

    void collect(QWidget *container, int index);
    void grow(int index, int dx, int dy);

    std::vector<Placed> m_controls; // the form first
};
