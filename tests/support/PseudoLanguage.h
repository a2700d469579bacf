// SPDX-License-Identifier: MIT
#pragma once

// A language of the tests' own: every text of the program and of Qt, in
// every context, about 40 % longer than the English and between brackets,
// "[Search~~~]". A window that shows such a text cut loses a bracket, and a
// text that never went through translation shows none. Each line is
// lengthened on its own, so a two-line question stays two lines as a
// translation would keep it; placeholders (%1, %n), line breaks and the
// accelerators' & stay as they are. The layout direction stays left to right.
// A test may ask for another lengthening: some languages' words run to twice
// the English.

#include <QTranslator>

#include <cmath>

inline QString Lengthened(const QString &text, double lengthening = 0.4)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        // In words of four, so that a long text still wraps as a sentence
        // would.
        const int padding = int(std::ceil(line.size() * lengthening));
        for (int i = 1; i <= padding; ++i)
            line += QLatin1Char(i % 5 == 0 ? ' ' : '~');
    }
    return QLatin1Char('[') + lines.join(QLatin1Char('\n')) + QLatin1Char(']');
}

class PseudoLanguage : public QTranslator
{
public:
    explicit PseudoLanguage(double lengthening = 0.4)
        : m_lengthening(lengthening)
    { }

    bool isEmpty() const override { return false; }

    QString translate(const char * /*context*/, const char *sourceText, const char * /*disambiguation*/ = nullptr,
        int /*n*/ = -1) const override
    {
        if (!sourceText || !*sourceText || qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
            return {};
        return Lengthened(QString::fromUtf8(sourceText), m_lengthening);
    }

private:
    double m_lengthening;
};
