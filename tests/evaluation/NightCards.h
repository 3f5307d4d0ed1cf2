#pragma once
// Score cards for the evaluation tests, written in a short notation: one
// character per ball box 0..20, as the score sheet shows them:
//   "X" strike, "/" spare, "-" miss, "G" gutter, "F" foul, "1".."9" pins,
//   "a".."h" a split that felled 1..8 pins, "." an empty box.
// The card's running scores are worked out by the usual bonus rules, so a
// card reads like a real one; tests state the totals they expect by hand.
#include "evaluation/NightCalculation.h"
#include "shared/SharedState.h"

#include <QString>
#include <gtest/gtest.h>

#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace NightCards {

inline int pinsOf(const QString& balls, int box)
{
    const QChar c = balls[box];
    if (c == 'X')
        return 10;
    if (c == '/')
        return 10 - pinsOf(balls, box - 1);
    if (c >= 'a' && c <= 'h')
        return c.unicode() - 'a' + 1;
    if (c.isDigit())
        return c.digitValue();
    return 0;
}

// A card of one game in the notation; the handicap is added to the total.
inline ScoreCard Card(const QString& name, int16_t id, QString balls, int16_t hcp = 0)
{
    balls = balls.leftJustified(21, '.');
    ScoreCard c;
    c.PlayerName = name.leftJustified(10, ' ');
    c.PlayerID = id;
    c.VenueID = 1;
    c.Year = 2031;
    c.Month = 7;
    c.Day = 9;
    c.PinsLeft.fill(-1);
    c.PinsLeft[21] = 0;
    std::vector<int> rolls; // pins of every entered ball, in order
    for (int b = 0; b <= 20; ++b) {
        const QChar ch = balls[b];
        int16_t kind = 0;
        uint8_t code = 0;
        QString mark;
        if (ch == '.') {
            code = MarkCode::Empty, kind = BoxKindValue::NotEntered, mark = EmptyBoxText;
        } else if (ch == 'X') {
            code = MarkCode::Strike, kind = BoxKindValue::Strike, mark = QStringLiteral("＊");
        } else if (ch == '/') {
            code = MarkCode::Spare, kind = BoxKindValue::Spare, mark = QStringLiteral("／");
        } else if (ch == '-') {
            code = MarkCode::Miss, mark = QStringLiteral("－");
        } else if (ch == 'G') {
            code = MarkCode::Gutter, mark = QStringLiteral("Ｇ");
        } else if (ch == 'F') {
            code = MarkCode::Foul, kind = BoxKindValue::Foul, mark = QStringLiteral("Ｆ");
        } else if (ch >= 'a' && ch <= 'h') {
            code = uint8_t(ch.unicode() - 'a' + 1), kind = BoxKindValue::Split, mark = QStringLiteral("%1s").arg(code);
        } else {
            code = uint8_t(ch.digitValue()), mark = QString(QChar(0xFF10 + ch.digitValue()));
        }
        c.BoxCode[b] = code;
        c.BoxKind[b] = kind;
        c.BoxMark[b] = mark;
        if (ch != '.') {
            rolls.push_back(pinsOf(balls, b));
            if (ch == 'X')
                c.PinsLeft[b] = 0;
        }
    }
    // Running scores, frame by frame, over the frames that were entered.
    int total = 0;
    std::size_t roll = 0;
    const auto at = [&](std::size_t i) { return i < rolls.size() ? rolls[i] : 0; };
    for (int frame = 1; frame <= 10; ++frame) {
        const int first = (frame - 1) * 2;
        if (balls[first] == '.') {
            c.FrameScore[frame] = int16_t(total);
            continue;
        }
        if (frame == 10) {
            total += at(roll) + at(roll + 1) + at(roll + 2);
        } else if (balls[first] == 'X') {
            total += 10 + at(roll + 1) + at(roll + 2);
            roll += 1;
        } else if (balls[first + 1] == '/') {
            total += 10 + at(roll + 2);
            roll += 2;
        } else {
            total += at(roll) + at(roll + 1);
            roll += balls[first + 1] == '.' ? 1 : 2;
        }
        c.FrameScore[frame] = int16_t(total);
    }
    c.FrameScore[11] = hcp;
    c.FrameScore[0] = int16_t(total + hcp);
    return c;
}

// A played card whose scores are given directly: one open frame is marked,
// the scratch total and the handicap are as stated.
inline ScoreCard Scored(const QString& name, int16_t id, int16_t scratch, int16_t hcp = 0)
{
    ScoreCard c = Card(name, id, QStringLiteral("9-"), hcp);
    for (int frame = 1; frame <= 10; ++frame)
        c.FrameScore[frame] = scratch;
    c.FrameScore[0] = int16_t(scratch + hcp);
    return c;
}

// The card of a column the player did not bowl: what the sheet holds for a
// game that was shown but never entered (the total is the handicap).
inline ScoreCard NotBowled(const QString& name, int16_t id, int16_t hcp = 0)
{
    ScoreCard c = Card(name, id, QString(), hcp);
    return c;
}

// A night block: rows[p - 1] holds the player's cards for columns 1..G.
struct Night {
    CardBlock cards;
    std::vector<uint8_t> playersInGame;
    int games = 0;
};

inline Night MakeNight(const std::vector<std::vector<ScoreCard>>& rows)
{
    Night night;
    night.games = rows.empty() ? 0 : int(rows.front().size());
    night.cards.assign(1, {});
    for (const auto& row : rows) {
        std::vector<ScoreCard> r(1);
        r.insert(r.end(), row.begin(), row.end());
        night.cards.push_back(r);
    }
    night.playersInGame.assign(night.games + 2, 0);
    night.playersInGame[0] = uint8_t(rows.size());
    for (int g = 1; g <= night.games; ++g)
        for (const auto& row : rows) {
            const ScoreCard& c = row[g - 1];
            bool data = c.FrameScore[10] > 0;
            for (int b = 0; b <= 19; ++b)
                data = data || c.BoxCode[b] != MarkCode::Empty;
            if (data)
                ++night.playersInGame[g];
        }
    return night;
}

// A full night: 36 players, four games of strikes, spares and open frames.
inline Night FullNight()
{
    const QString games[] = {"X.X.9/9-X.7/8-X.9/X9/", "9/9-X.X.8/7-9-X.X.X9-", "7/8-9-X.9/9-X.8/X.XXX",
                             "X.X.X.X.9-9-9/8-7/9/X"};
    std::vector<std::vector<ScoreCard>> rows;
    for (int p = 1; p <= 36; ++p) {
        std::vector<ScoreCard> row;
        for (int g = 0; g < 4; ++g)
            row.push_back(Card(QStringLiteral("選手%1").arg(p), int16_t(p), games[(p + g) % 4], int16_t(p % 20)));
        rows.push_back(row);
    }
    return MakeNight(rows);
}

inline NightResults Calculate(const Night& night, const EvaluationOptions& options = {}, int32_t siaiID = 12)
{
    return CalculateNight(night.cards, night.playersInGame, night.games, siaiID, options);
}

}
