// SPDX-License-Identifier: MIT
#pragma once

// The few basics every control of our platform layer shares: the sender type
// of events, the event types, and a property that reads and writes through a
// getter and a setter, so that window code can say `Grid->RowCount = n` as the
// design names it.

#include <QObject>

#include <functional>
#include <utility>

// Event handlers receive the control that raised the event.
using TObject = QObject;

using TNotifyEvent = std::function<void(TObject *Sender)>;
// Key is the typed character; a handler may change it, and 0 swallows it.
using TKeyPressEvent = std::function<void(TObject *Sender, char &Key)>;

// Get and Set are member functions of the owner or of the Qt class it wraps
// (QLineEdit::text, QLineEdit::setText).
template <class Owner, class T, auto Get, auto Set> class Property
{
public:
    explicit Property(Owner *owner)
        : m_owner(owner)
    { }
    Property(const Property &) = delete;

    operator T() const { return (m_owner->*Get)(); }
    Property &operator=(T value)
    {
        (m_owner->*Set)(std::move(value));
        return *this;
    }

private:
    Owner *m_owner;
};

template <class Owner, class T, auto Get> class ReadOnlyProperty
{
public:
    explicit ReadOnlyProperty(const Owner *owner)
        : m_owner(owner)
    { }
    ReadOnlyProperty(const ReadOnlyProperty &) = delete;

    operator T() const { return (m_owner->*Get)(); }

private:
    const Owner *m_owner;
};
