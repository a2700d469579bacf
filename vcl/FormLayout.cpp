// SPDX-License-Identifier: MIT
#include "vcl/FormLayout.h"

#include <QAbstractScrollArea>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

// How much wider and taller the control, at the size given, must be for its
// text, as Qt lays the text out where the control draws it.
QSize missingRoom(QWidget *control, QSize size)
{
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = QRect(QPoint(0, 0), size);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QRect text
            = button->fontMetrics().boundingRect(contents, Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
        const QSize missing(
            std::max(0, text.width() - contents.width()), std::max(0, text.height() - contents.height()));
        // A button that must grow takes the room its style asks for its
        // text, margins included, rather than just the text's.
        if (missing.isNull())
            return missing;
        const QSize hint = button->sizeHint();
        return {missing.width() > 0 ? std::max(missing.width(), hint.width() - size.width()) : 0,
            missing.height() > 0 ? std::max(missing.height(), hint.height() - size.height()) : 0};
    }
    if (auto *label = qobject_cast<QLabel *>(control)) {
        const int frame = label->frameWidth();
        const QRect contents
            = QRect(QPoint(0, 0), size).marginsRemoved(label->contentsMargins() + QMargins(frame, frame, frame, frame));
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // Unlimited height, so that every line it wraps to is counted.
        QRect room(contents.topLeft(), QSize(contents.width(), 1 << 20));
        QRect text = label->fontMetrics().boundingRect(room, flags, label->text());
        const int dx = std::max(0, text.width() - contents.width());
        if (dx > 0) {
            // A word too long to break: the label widens, and may then need
            // fewer lines.
            room.setWidth(text.width());
            text = label->fontMetrics().boundingRect(room, flags, label->text());
        }
        return {dx, std::max(0, text.height() - contents.height())};
    }
    return {};
}

} // namespace

FormLayout::FormLayout(QWidget *form)
{
    m_controls.push_back({form, QRect(QPoint(0, 0), form->size()), -1, {}});
    collect(form, 0);
}

void FormLayout::collect(QWidget *container, int index)
{
    QRect held;
    for (QObject *child : container->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow())
            continue;
        const int childIndex = int(m_controls.size());
        m_controls.push_back({widget, widget->geometry(), index, {}});
        held |= widget->geometry();
        // A panel (a plain frame, not a label's nor a scrolled view's) holds
        // controls of its own.
        if (qobject_cast<QFrame *>(widget) && !qobject_cast<QLabel *>(widget)
            && !qobject_cast<QAbstractScrollArea *>(widget)) {
            collect(widget, childIndex);
        }
    }
    if (!held.isEmpty()) {
        m_controls[std::size_t(index)].margin
            = QSize(container->width() - held.right() - 1, container->height() - held.bottom() - 1);
    }
}

void FormLayout::fit()
{
    // Panels need no room of their own: only the controls in them do.
    for (std::size_t index = 1; index < m_controls.size(); ++index) {
        if (m_controls[index].widget) {
            const QSize missing = missingRoom(m_controls[index].widget, m_controls[index].rect.size());
            grow(int(index), missing.width(), missing.height());
        }
    }
    place();
}

void FormLayout::grow(int index, int dx, int dy)
{
    // The control, then each container round it in turn, as long as what a
    // container holds needs more room than it has.
    while (dx > 0 || dy > 0) {
        dx = std::max(dx, 0);
        dy = std::max(dy, 0);
        Placed &grown = m_controls[std::size_t(index)];
        const QRect old = grown.rect;
        for (Placed &sibling : m_controls) {
            if (&sibling == &grown || sibling.parent != grown.parent)
                continue;
            QRect &rect = sibling.rect;
            if (rect.x() > old.right())
                rect.translate(dx, 0);
            else if (rect.right() == old.right())
                rect.setRight(rect.right() + dx);
            if (rect.y() > old.bottom())
                rect.translate(0, dy);
            else if (rect.bottom() == old.bottom())
                rect.setBottom(rect.bottom() + dy);
        }
        grown.rect.adjust(0, 0, dx, dy);
        if (grown.parent < 0)
            return;

        // The parent keeps its designed margin round all it holds.
        const Placed &parent = m_controls[std::size_t(grown.parent)];
        QRect held;
        for (const Placed &child : m_controls) {
            if (child.parent == grown.parent)
                held |= child.rect;
        }
        dx = held.right() + 1 + parent.margin.width() - parent.rect.width();
        dy = held.bottom() + 1 + parent.margin.height() - parent.rect.height();
        index = grown.parent;
    }
}

void FormLayout::place()
{
    QWidget *form = m_controls.front().widget;
    if (!form)
        return;
    const bool mirrored = form->layoutDirection() == Qt::RightToLeft;
    if (form->size() != m_controls.front().rect.size())
        form->resize(m_controls.front().rect.size());
    for (std::size_t index = 1; index < m_controls.size(); ++index) {
        const Placed &control = m_controls[index];
        if (!control.widget)
            continue;
        QRect rect = control.rect;
        if (mirrored)
            rect.moveLeft(m_controls[std::size_t(control.parent)].rect.width() - rect.right() - 1);
        control.widget->setGeometry(rect);
    }
}
