// The program's texts for code with Qt: Texts::tr("Dutch text") gives the
// text in the language in use; the Dutch source text is the key.
#pragma once

#include "translations/marked_text.h"
#include "translations/marker.h"

#include <QCoreApplication>
#include <QString>

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(brokkel)
};

// A text marked with QT_TRANSLATE_NOOP("brokkel", ...) elsewhere (a
// library without Qt), in the language in use; a text not in the
// translation stays as it is.
inline QString translated(const char* marked)
{
    return QCoreApplication::translate(BROKKEL_TEXT_CONTEXT, marked);
}

// A library's message in the language in use: its pattern and inner texts
// translated, its values as they are.
inline QString translated(const texts::MarkedText& text)
{
    return QString::fromStdString(
        texts::rendered(text, [](const char* pattern) { return translated(pattern).toStdString(); }));
}

// "1 cijfer", "3 cijfers" in the language in use: the count with the marked
// word its number asks for, `one` for exactly 1, `many` for any other count.
inline QString translatedCount(unsigned long long n, const char* one, const char* many)
{
    return translated(texts::counted(n, one, many));
}
