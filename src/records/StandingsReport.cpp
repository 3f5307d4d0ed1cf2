/*
 * Lays out the printed standings as a print job. ReadReport picks the statement for the mode,
 * opens its rows and hands them to BuildReport, which writes the heading, the rules and, through
 * WriteReportLine, one line per row. The statistics columns come from a single table of print
 * positions, field names and masks, so a column is moved or reformatted there.
 */
#include "records/StandingsReport.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Format.h"
#include "records/StandingsStatements.h"

#include <QVariant>

const QString Standings::ReportHeading = QStringLiteral(
    "ｼｰｽﾞﾝ\u3000 選手名   Game 優Ｐ  上位 上位率 合計点 平均点 ST  STAve SP○ SP× ＳＰ率");

namespace {

const int RuleLength = 85;

// A value through a number mask, then right-aligned in `width` places; a
// value that is missing (Null) leaves the places blank.
QString cell(const QVariant& value, const QString& numberMask, int width)
{
    const QString places(width, QLatin1Char('@'));
    if (value.isNull())
        return Format(QString(), places);
    // The number mask settles the decimals and the text mask then pads on the left: 0.5 through
    // "####0.0%" in 7 places becomes "50.0%" after two blanks.
    return Format(Format(value.toDouble(), numberMask), places);
}

struct Column {
    // The cell should end before the next column's tab: ゲーム at 23 with 4 places fills 23 to 26,
    // and 優P計 starts at 28.
    int tab;
    // Some spellings differ from the statements' aliases in case or character width, so the lookup
    // by name has to treat both forms as equal.
    const char16_t* field;
    const char* mask;
    int width;
};

// The columns after the player's name.
const Column Columns[] = {
    {23, u"ゲーム", "###0", 4},      {28, u"優P計", "####0", 5},     {34, u"上位", "####0", 5},
    {40, u"上位率", "####0.0%", 7},  {48, u"合計点", "######0", 6},  {55, u"平均点", "###00.0", 7},
    {63, u"st", "###0", 4},          {68, u"st平均", "###0.00", 6},  {74, u"スペア", "####0", 5},
    {80, u"スペアミス", "####0", 5}, {86, u"スペア率", "###0.0%", 8},
};

void rule(PrintJob& job)
{
    job.Tab(1);
    job.Print(QString(RuleLength, QLatin1Char('-')));
    job.EndLine();
}

} // namespace

void Standings::WriteReportLine(PrintJob& job, dao::Recordset& row, uint8_t mode)
{
    job.Tab(5);
    switch (mode) {
    case Career: job.Print(QStringLiteral("通算")); break;
    // シーズンID is read in this mode alone; the match-range statement does not select it.
    case Season: job.Print(cell(row.Field(QStringLiteral("シーズンID")), QStringLiteral("####"), 5)); break;
    default: job.Print(QString(5, QLatin1Char(' '))); break;
    }
    const QVariant name = row.Field(QStringLiteral("選手名"));
    // The name has no tab of its own and starts where the text before it ends, whereas the
    // statistics are tabbed and keep their places.
    job.Print(Format(name.isNull() ? QString() : name.toString(), QStringLiteral("@@@@@@")));
    for (const Column& c : Columns) {
        job.Tab(c.tab);
        job.Print(cell(row.Field(QString::fromUtf16(c.field)), QString::fromLatin1(c.mask), c.width));
    }
    job.EndLine();
}

PrintJob Standings::BuildReport(dao::Recordset& rows, uint8_t mode)
{
    PrintJob job;
    job.SetZoom(80);
    job.Tab(5);
    job.Print(ReportHeading);
    job.EndLine();
    rule(job);
    // Starts at the set's current row without moving to the first, and leaves the set at its end.
    // With no rows the report is just the heading and two rules.
    for (; !rows.AtEOF(); rows.MoveNext())
        WriteReportLine(job, rows, mode);
    rule(job);
    return job;
}

std::optional<PrintJob> Standings::ReadReport(dao::Database& db, uint8_t mode, const QString& seasonText,
                                              const QString& lowText, const QString& highText)
{
    const auto statement = ReportStatement(mode, seasonText, lowText, highText);
    if (!statement)
        return std::nullopt;
    // The rows need to live only until BuildReport returns, since the job holds the printed text
    // by then.
    auto rows = db.OpenRecordset(*statement, dao::RecordsetType::Snapshot);
    return BuildReport(*rows, mode);
}
