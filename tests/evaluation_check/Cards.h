#pragma once
// Score cards for the checks of the night evaluation, written the way a
// secretary would read a score sheet:
//
//   Bowled("山田太郎", 11, 0, "s8- X 9/ 81 s7/ G/ F/ X 9- X81")
//
// one token per frame: X strike, / spare, - miss, G gutter, F foul, 1..9 pins,
// s<n> a split leaving the rest standing after n pins. The frames are scored
// by the usual strike and spare bonuses. Scored() gives a plain game of a
// given scratch score when only the score matters; NotBowled() the empty
// card of a column in which the player has no game.
#include "evaluation/NightCalculation.h"
#include "shared/SharedState.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace check {

inline QString Pad10(const QString& name) { return name.leftJustified(10, QLatin1Char(' ')); }

inline ScoreCard NotBowled(const QString& name, int16_t id, int hcp)
{
    ScoreCard c;
    c.PlayerName = Pad10(name);
    c.PlayerID = id;
    c.BoxMark.fill(EmptyBoxText);
    c.BoxCode.fill(MarkCode::Empty);
    c.BoxCode[21] = 0;
    c.BoxKind.fill(BoxKindValue::NotEntered);
    c.PinsLeft.fill(-1);
    c.PinsLeft[21] = 0;
    c.FrameScore[0] = int16_t(hcp); // the sheet shows the handicap as the total of an empty game
    c.FrameScore[11] = int16_t(hcp);
    c.VenueID = 3;
    c.Year = 2024;
    c.Month = 5;
    c.Day = 7;
    return c;
}

inline ScoreCard Bowled(const QString& name, int16_t id, int hcp, const QString& frames)
{
    ScoreCard c = NotBowled(name, id, hcp);
    const QStringList tokens = frames.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<int> rolls;
    std::vector<int> frameStart;
    for (int f = 0; f < 10 && f < tokens.size(); ++f) {
        frameStart.push_back(int(rolls.size()));
        int box = 2 * f;
        int rackStanding = 10;
        const QString t = tokens[f];
        for (int i = 0; i < t.size(); ++i, ++box) {
            const QChar ch = t[i];
            int pins = 0;
            if (ch == QLatin1Char('X')) {
                c.BoxCode[box] = MarkCode::Strike;
                c.BoxKind[box] = BoxKindValue::Strike;
                c.BoxMark[box] = QStringLiteral("＊");
                c.PinsLeft[box] = 0;
                pins = 10;
            } else if (ch == QLatin1Char('/')) {
                c.BoxCode[box] = MarkCode::Spare;
                c.BoxKind[box] = BoxKindValue::Spare;
                c.BoxMark[box] = QStringLiteral("／");
                c.PinsLeft[box] = 0;
                pins = rackStanding;
            } else if (ch == QLatin1Char('-')) {
                c.BoxCode[box] = MarkCode::Miss;
                c.BoxKind[box] = BoxKindValue::Plain;
                c.BoxMark[box] = QStringLiteral("－");
            } else if (ch == QLatin1Char('G')) {
                c.BoxCode[box] = MarkCode::Gutter;
                c.BoxKind[box] = BoxKindValue::Plain;
                c.BoxMark[box] = QStringLiteral("Ｇ");
            } else if (ch == QLatin1Char('F')) {
                c.BoxCode[box] = MarkCode::Foul;
                c.BoxKind[box] = BoxKindValue::Foul;
                c.BoxMark[box] = QStringLiteral("Ｆ");
            } else if (ch == QLatin1Char('s')) {
                pins = t[++i].digitValue();
                c.BoxCode[box] = uint8_t(pins);
                c.BoxKind[box] = BoxKindValue::Split;
                c.BoxMark[box] = QString::number(pins) + QLatin1Char('s');
            } else {
                pins = ch.digitValue();
                c.BoxCode[box] = uint8_t(pins);
                c.BoxKind[box] = BoxKindValue::Plain;
                c.BoxMark[box] = QString(QChar(0xFF10 + pins));
            }
            rolls.push_back(pins);
            rackStanding -= pins;
            if (rackStanding == 0)
                rackStanding = 10;
            if (f < 9 && ch == QLatin1Char('X'))
                break; // the frame's second box stays empty
        }
    }
    rolls.resize(rolls.size() + 3, 0);
    int total = 0;
    for (int f = 0; f < 10; ++f) {
        const int r = frameStart[f];
        if (rolls[r] == 10)
            total += 10 + rolls[r + 1] + rolls[r + 2];
        else if (rolls[r] + rolls[r + 1] == 10)
            total += 10 + rolls[r + 2];
        else
            total += rolls[r] + rolls[r + 1];
        c.FrameScore[f + 1] = int16_t(total);
    }
    c.FrameScore[0] = int16_t(total + hcp);
    return c;
}

// A game that only has to carry a score: every ball box of frames 1 to 10 is
// entered as a plain mark, the running score climbs evenly to `scratch`.
inline ScoreCard Scored(const QString& name, int16_t id, int hcp, int scratch)
{
    ScoreCard c = NotBowled(name, id, hcp);
    for (int b = 0; b < 20; ++b) {
        c.BoxCode[b] = MarkCode::Gutter;
        c.BoxKind[b] = BoxKindValue::Plain;
        c.BoxMark[b] = QStringLiteral("Ｇ");
    }
    for (int f = 1; f <= 10; ++f)
        c.FrameScore[f] = int16_t(scratch * f / 10);
    c.FrameScore[0] = int16_t(scratch + hcp);
    return c;
}

// The hand-off's block and counts for rows of cards (one vector per player,
// one card per column): [0] players, [k] players with an entry in column k.
struct Night {
    CardBlock cards;
    std::vector<uint8_t> playersInGame;
    int games = 0;
};

inline bool HoldsData(const ScoreCard& c)
{
    if (c.FrameScore[10] > 0)
        return true;
    for (int b = 0; b < 20; ++b)
        if (c.BoxCode[b] != MarkCode::Empty)
            return true;
    return false;
}

inline Night MakeNight(const std::vector<std::vector<ScoreCard>>& rows)
{
    Night n;
    n.games = rows.empty() ? 0 : int(rows.front().size());
    n.cards.assign(rows.size() + 1, std::vector<ScoreCard>(n.games + 1));
    n.playersInGame.assign(n.games + 2, 0);
    n.playersInGame[0] = uint8_t(rows.size());
    for (size_t p = 0; p < rows.size(); ++p)
        for (int g = 0; g < n.games; ++g) {
            n.cards[p + 1][g + 1] = rows[p][g];
            if (HoldsData(rows[p][g]))
                ++n.playersInGame[g + 1];
        }
    return n;
}

inline NightResults Calculate(const Night& n, const EvaluationOptions& o = EvaluationOptions(), int32_t siaiID = 41)
{
    return CalculateNight(n.cards, n.playersInGame, n.games, siaiID, o);
}

// One game each, scratch scores as given, no handicap; players named P1, P2 ...
inline Night OneGameNight(const std::vector<int>& scores, const std::vector<int>& hcps = {})
{
    std::vector<std::vector<ScoreCard>> rows;
    for (size_t i = 0; i < scores.size(); ++i) {
        const int h = i < hcps.size() ? hcps[i] : 0;
        rows.push_back({Scored(QStringLiteral("P%1").arg(i + 1), int16_t(i + 1), h, scores[i])});
    }
    return MakeNight(rows);
}

template <typename T>
std::vector<int> Column(const NightResults& r, T member)
{
    std::vector<int> out;
    for (int p = 1; p <= r.N; ++p)
        out.push_back(int(member(p)));
    return out;
}

}
