#pragma once
// Night data files for the import tests, composed line by line from the
// layout tables: players with an ID, a ten-character name, a handicap and the
// marks of their first game (one character a box: X strike, / spare, - miss,
// F foul, G gutter, 1..9 counts, . empty), every further game empty.
#include "shared/SharedState.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <vector>

struct FilePlayer {
    int id;
    QString name10;
    int handicap = 0;
    QString marks;     // game 1
    int scratch = 0;   // FrameScore[10] written for game 1
};

inline QString MarkTextOf(QChar c)
{
    switch (c.unicode()) {
    case 'X': return QStringLiteral("＊");
    case '/': return QStringLiteral("／");
    case '-': return QStringLiteral("－");
    case 'F': return QStringLiteral("Ｆ");
    case 'G': return QStringLiteral("Ｇ");
    case '.': return EmptyBoxText;
    default: return QString(QChar(0xFF10 + c.digitValue()));
    }
}

inline int CodeOf(QChar c)
{
    switch (c.unicode()) {
    case 'X': return MarkCode::Strike;
    case '/': return MarkCode::Spare;
    case '-': return MarkCode::Miss;
    case 'F': return MarkCode::Foul;
    case 'G': return MarkCode::Gutter;
    case '.': return MarkCode::Empty;
    default: return c.digitValue();
    }
}

inline int KindOf(QChar c)
{
    switch (c.unicode()) {
    case 'X': return BoxKindValue::Strike;
    case '/': return BoxKindValue::Spare;
    case 'F': return BoxKindValue::Foul;
    case '.': return BoxKindValue::NotEntered;
    default: return BoxKindValue::Plain;
    }
}

// The .dat layout: N, G, then per player ID and name, venue, year, month,
// day, and per game 21 × (text, code, pins, kind, mask) and FrameScore 0..11.
inline QStringList DatLines(const std::vector<FilePlayer>& players, int games, int venue = 2, int year = 2001,
                            int month = 12, int day = 24)
{
    QStringList l{QString::number(players.size()), QString::number(games)};
    for (const FilePlayer& p : players) {
        l << QStringLiteral("%1,\"%2\"").arg(p.id).arg(p.name10);
        l << QString::number(venue) << QString::number(year) << QString::number(month) << QString::number(day);
        for (int g = 0; g < games; ++g) {
            const QString marks = g == 0 ? p.marks : QString();
            for (int b = 0; b <= 20; ++b) {
                const QChar c = b < marks.size() ? marks[b] : QLatin1Char('.');
                const int code = CodeOf(c);
                l << QStringLiteral("\"%1\"").arg(MarkTextOf(c)) << QString::number(code)
                  << QString::number(code <= 10 ? code : 0) << QString::number(KindOf(c)) << QStringLiteral("-1");
            }
            const int scratch = g == 0 ? p.scratch : 0;
            l << QString::number(scratch + p.handicap);
            for (int k = 1; k <= 10; ++k)
                l << QString::number(scratch);
            l << QString::number(p.handicap);
        }
    }
    return l;
}

// The .cdt layout: N, G, then per player ID and name, and per game
// 21 × (text, code, pins) and FrameScore 1..10.
inline QStringList CdtLines(const std::vector<FilePlayer>& players, int games)
{
    QStringList l{QString::number(players.size()), QString::number(games)};
    for (const FilePlayer& p : players) {
        l << QStringLiteral("%1,\"%2\"").arg(p.id).arg(p.name10);
        for (int g = 0; g < games; ++g) {
            const QString marks = g == 0 ? p.marks : QString();
            for (int b = 0; b <= 20; ++b) {
                const QChar c = b < marks.size() ? marks[b] : QLatin1Char('.');
                const int code = CodeOf(c);
                l << QStringLiteral("\"%1\"").arg(MarkTextOf(c)) << QString::number(code)
                  << QString::number(code <= 10 ? code : 0);
            }
            for (int k = 1; k <= 10; ++k)
                l << QString::number(g == 0 ? p.scratch : 0);
        }
    }
    return l;
}
