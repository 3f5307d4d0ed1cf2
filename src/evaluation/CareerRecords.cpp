#include "evaluation/CareerRecords.h"

#include "platform/text/Format.h"

namespace CareerRecords {

namespace {

struct Record {
    const char16_t* label;
    const char16_t* unit;
    qint64 step;
};

const std::array<Record, ColumnCount> Records{{
    {u"通算ゲーム数‥", u"ゲーム　　", 50},
    {u"通算上位数‥‥‥", u"上位　　", 50},
    {u"通算ポイント数‥‥", u"ｐ　　", 50},
    {u"通算ストライク数‥", u"個　　", 50},
    {u"通算スペア数‥‥‥", u"個　　", 100},
    {u"通算合計点数‥‥", u"点　　", 5000},
}};

// Int(v / step): the whole part rounded down, also for negative totals.
qint64 floorDiv(qint64 v, qint64 step)
{
    qint64 q = v / step;
    if (v % step != 0 && v < 0)
        --q;
    return q;
}

}

Totals Contribution(const GameResult& game)
{
    Totals c;
    c.value[Games] = 1;
    c.value[Upper] = game.Upper;
    c.value[Points] = game.Points;
    c.value[Strikes] = game.Strikes;
    c.value[Spares] = game.Spares;
    c.value[Pins] = game.FrameScore[10];
    return c;
}

QString RecordLine(Column column, qint64 multiple, const QString& name)
{
    const Record& r = Records[column];
    return QString::fromUtf16(r.label) + QString::number(multiple) + QString::fromUtf16(r.unit)
           + Format(name, QStringLiteral("@@@@@@@")) + QStringLiteral("\r\n");
}

QString Tracker::AddGame(const GameResult& game, const QString& name)
{
    Totals& total = totals_[game.PlayerID];
    const Totals c = Contribution(game);
    QString lines;
    for (int column = 0; column < ColumnCount; ++column) {
        const qint64 step = Records[column].step;
        const qint64 before = total.value[column];
        const qint64 after = before + c.value[column];
        total.value[column] = after;
        // A record is a multiple of the step passed on the way up: points typed
        // below zero take a total down past a multiple, or up to 0, and reach none.
        const qint64 reached = floorDiv(after, step);
        if (reached > floorDiv(before, step) && reached > 0)
            lines += RecordLine(Column(column), reached * step, name);
    }
    return lines;
}

}
