#include "records/ScoreBookReport.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/Format.h"
#include "records/ScoreBookListing.h"
#include "shared/SharedState.h"

namespace ScoreBook {

const QString ReportHeading = QStringLiteral(
    "選手名     Srs Stg Gam Pnt 入賞 素点競技点 １ 　　 ２ 　　 ３ 　　 ４ 　  ５ 　　 ６ 　　 ７ 　　 ８ 　  ９ 　　　１０");
const QString ReportRule = QString(96, QLatin1Char('-'));

namespace {

QString textOf(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// A number field written with a number mask, then right-aligned by a text mask.
QString number(const QVariant& v, const QString& numberMask, const QString& textMask)
{
    return Format(Format(textOf(v), numberMask), textMask);
}

}

PrintLine ReportLine(const dao::Recordset& list)
{
    PrintLine line;
    // A field that cannot be read leaves its place empty and the line goes on.
    auto put = [&](int column, auto&& make) {
        try {
            line.push_back({column, make()});
        } catch (const dao::DbError&) {
        }
    };
    put(1, [&] { return Format(textOf(list.Field(Col::PlayerName)), QStringLiteral("!@@@@@@")); });
    put(15, [&] { return number(list.Field(Col::SeasonID), QStringLiteral("###0"), QStringLiteral("@@@@")); });
    put(19, [&] { return number(list.Field(Col::MatchNo), QStringLiteral("##0"), QStringLiteral("@@@@")); });
    put(24, [&] { return number(list.Field(Col::Game), QStringLiteral("###0"), QStringLiteral("@@@@")); });
    put(28, [&] { return number(list.Field(Col::Points), QStringLiteral("###0"), QStringLiteral("@@@@")); });
    put(32, [&] {
        // Trailing blanks of a placing are not significant: four blanks is no placing.
        const QString placing = textOf(list.Field(Col::Placing));
        return placing.trimmed().isEmpty() ? QStringLiteral("　　  ") : Format(placing, QStringLiteral("@@@@"));
    });
    put(38, [&] { return number(list.Field(Col::S10), QStringLiteral("####0"), QStringLiteral("@@@@@")); });
    put(44, [&] { return number(list.Field(Col::Total), QStringLiteral("####0"), QStringLiteral("@@@@@ ")); });
    for (int k = 0; k < Col::BoxCount; ++k) {
        put(50 + 3 * k, [&] {
            const QString box = textOf(list.Field(Col::FirstBox + k));
            return box.isEmpty() || box == EmptyBoxText ? EmptyBoxText : box;
        });
    }
    return line;
}

void PrintReport::Build(dao::Recordset& list)
{
    lines_.clear();
    rows_ = 0;
    lines_.push_back({{5, ReportHeading}});
    lines_.push_back({{1, ReportRule}});
    if (list.RecordCount() > 0) {
        for (list.MoveFirst(); !list.AtEOF(); list.MoveNext()) {
            lines_.push_back(ReportLine(list));
            ++rows_;
        }
        list.MoveFirst();
    }
    lines_.push_back({{1, ReportRule}});
}

}
