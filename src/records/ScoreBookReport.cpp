#include "records/ScoreBookReport.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/print/PrintJob.h"
#include "platform/text/Format.h"
#include "platform/text/TextWidth.h"
#include "records/ScoreBookListing.h"
#include "shared/SharedState.h"

namespace ScoreBook {

const QString ReportHeading = QStringLiteral(
    "選手名     Srs Stg Gam Pnt 入賞 素点競技点 １ 　　 ２ 　　 ３ 　　 ４ 　  ５ 　　 ６ 　　 ７ 　　 ８ 　  ９ 　　　１０");
const QString ReportRule = QString(96, QLatin1Char('-'));

namespace {

// The report's lines are long: printed at 80 % they fit the paper.
constexpr int ReportZoom = 80;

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

void WriteReportLine(const dao::Recordset& list, PrintJob& job)
{
    auto put = [&](int column, auto&& make) {
        try {
            const QString text = make();
            job.Tab(column);
            job.Print(text);
        } catch (const dao::DbError&) {
        }
    };
    // A name wider than its place is cut before the season's column, so that
    // each game stays on one line.
    put(1, [&] {
        return TextWidth::cutToBytes(Format(textOf(list.Field(Col::PlayerName)), QStringLiteral("!@@@@@@")), 14);
    });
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
    job.EndLine();
}

void WriteReport(dao::Recordset& list, PrintJob& job)
{
    job.Clear();
    job.SetZoom(ReportZoom);
    job.Tab(5);
    job.Print(ReportHeading);
    job.EndLine();
    job.Print(ReportRule);
    job.EndLine();
    if (!list.AtEOF()) {
        for (list.MoveFirst(); !list.AtEOF(); list.MoveNext())
            WriteReportLine(list, job);
        list.MoveFirst();
    }
    job.Print(ReportRule);
    job.EndLine();
}

}
