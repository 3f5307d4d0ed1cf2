/*
 * Picks a sentence by list kind and joins fixed Japanese text with the row number and the row's
 * box texts, which go in as text. The best-of-night list also depends on the points, the place and
 * the everybody flag, so a helper builds it. No state is kept between calls.
 */
#include "records/KojinSentence.h"

#include "platform/text/Numbers.h"

namespace Kojin {

namespace {

const QChar CR(u'\r');

// The stored place is padded with blanks to its four characters.
QString placeText(const QString& place)
{
    qsizetype end = place.size();
    // Both the ASCII blank and the full-width one are stripped, from the end only: "２着" followed
    // by two blanks goes from 4 characters to 2, and four blanks become empty.
    while (end > 0 && (place[end - 1] == u' ' || place[end - 1] == u'\u3000'))
        --end;
    return place.left(end);
}

QString bestOfNight(int recNo, const ShownGame& g, bool everybody)
{
    const QString place = placeText(g.place);
    const QString n = QString::number(recNo);
    // The row number appears only in the single player's wording.
    const QString lead = everybody ? g.name + QStringLiteral("選手のこの日の最高点です。")
                                   : g.name + QStringLiteral("選手の第") + n + QStringLiteral("回目の試合の最高点です。 ");
    // The test needs a number, but the sentence prints the box text unchanged.
    if (Numbers::leadingNumber(g.points) > 0)
        return lead + place + QStringLiteral("で入賞しました。勝利ポイントは") + g.points + QStringLiteral("p でした。");
    // Without points the everybody sentence gets the blank the player's has.
    const QString head = everybody ? lead + QLatin1Char(' ') : lead;
    // Testing the trimmed text matters here, since a stored place of four blanks would otherwise
    // count as a place.
    if (!place.isEmpty())
        return head + place + QStringLiteral("で、勝利ポイントはありませんでした。");
    return head + CR + QStringLiteral("勝利ポイントはありませんでした。");
}

}

QString Explanation(int kind, int recNo, const ShownGame& g, bool everybody)
{
    const QString n = QString::number(recNo);
    switch (kind) {
    case 0:
        return QStringLiteral("第") + n + QStringLiteral("回目の入賞です。") + placeText(g.place) + QStringLiteral("でした。") + CR
               + QStringLiteral("勝利ポイントは") + g.points + QStringLiteral("p でした。");
    case 1:
        return QStringLiteral("第") + n + QStringLiteral("回目の一着です。") + CR + QStringLiteral("勝利ポイントは") + g.points
               + QStringLiteral("p でした。");
    case 2: return QStringLiteral("素点で") + n + QStringLiteral("番目の点は") + g.scratch + QStringLiteral("点 です。");
    case 3:
        return QStringLiteral("ハンデ込みで") + n + QStringLiteral("番目の点は") + CR + QStringLiteral("  ") + g.total
               + QStringLiteral("点 です。");
    case 4: return QStringLiteral("参加　第") + n + QStringLiteral("ゲームのスコアです。");
    case 5: return bestOfNight(recNo, g, everybody);
    case 6:
        return QStringLiteral("ストライク数　Best") + n + QStringLiteral("は") + CR + QStringLiteral(" 　　 ") + g.strikes
               + QStringLiteral("個 です。");
    case 7:
        return QStringLiteral("スペア数　Best") + n + QStringLiteral("は") + CR + QStringLiteral(" 　　 ") + g.spares
               + QStringLiteral("個 です。");
    // An unknown kind gives a null string, not an error.
    default: return QString();
    }
}

}
