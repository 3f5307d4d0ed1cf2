/*
 * GoogleTest finds these PrintTo overloads through argument-dependent lookup, because they share
 * the global namespace with the Qt types.
 */
#pragma once
// Lets failing expectations show Qt texts readably.
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// The quotes make blanks and empty items visible.
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{';
    for (const QString& s : list)
        *os << ' ' << '"' << s.toStdString() << '"';
    *os << " }";
}
