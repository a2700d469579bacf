// SPDX-License-Identifier: MIT
#pragma once

// Closes every message box that opens while it lives, recording its caption
// and text, so tests can run code that shows modal boxes and then check what
// the user would have seen, in order.

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <vector>

struct ShownBox
{
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    int buttonCount;
};

class MessageBoxCatcher
{
public:
    MessageBoxCatcher()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { closeOpenBox(); });
        m_timer.start(5);
    }

    const std::vector<ShownBox> &boxes() const { return m_boxes; }
    QStringList captions() const
    {
        QStringList result;
        for (const ShownBox &box : m_boxes)
            result << box.caption;
        return result;
    }
    QStringList texts() const
    {
        QStringList result;
        for (const ShownBox &box : m_boxes)
            result << box.text;
        return result;
    }
    void clear() { m_boxes.clear(); }

private:
    void closeOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        m_boxes.push_back({box->windowTitle(), box->text(), box->icon(), int(box->buttons().size())});
        box->done(QMessageBox::Ok);
    }

    QTimer m_timer;
    std::vector<ShownBox> m_boxes;
};
