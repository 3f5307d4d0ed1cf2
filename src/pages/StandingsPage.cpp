/*
 * Turns the standings query of a range mode into an HTML table with a closing row of totals.
 * WritePage picks the statement, reads every row into memory, and only then opens the file and
 * sends the lines through a PageLineSink, so a database error or an empty range never touches the
 * file. The Write functions know nothing of the file: they hand lines to the sink in the order
 * table start, rows, totals, foot. The totals are summed from the same rows that were written, not
 * queried separately.
 */
#include "pages/StandingsPage.h"

#include "pages/PageColours.h"
#include "pages/PageFile.h"
#include "pages/PageText.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include "platform/db/Recordset.h"
#include "platform/text/Format.h"
#include "platform/text/NumberForms.h"
#include "platform/text/WideNarrow.h"
#include "records/StandingsStatements.h"

#include <cmath>

namespace {

const QString CellEnd = QStringLiteral("</font></TD>");
const QString WideBlank = QStringLiteral("\u3000");

// The page's field names, in the order of RowReader's fields.
const char16_t* const FieldNames[12] = {
    u"選手名", u"ゲーム", u"優P計", u"上位", u"上位率", u"合計点",
    u"平均点", u"st", u"st平均", u"スペア", u"スペアミス", u"スペア率",
};

double numberOf(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

QString item(double v)
{
    return NumberForms::numberItem(v);
}

} // namespace

// For the season text "12" the title is "12th series" and the heading "第12期のシリーズ成績". The match
// range uses the caller's caption unchanged as its heading.
std::optional<StandingsPage::Defaults> StandingsPage::DefaultsFor(uint8_t mode, const QString& seasonText,
                                                                  const QString& rangeCaption)
{
    switch (mode) {
    case Standings::Career:
        return Defaults{QStringLiteral("All series"), QStringLiteral("通算成績"), QStringLiteral("all.htm")};
    case Standings::Season:
        return Defaults{seasonText + QStringLiteral("th series"),
                        QStringLiteral("第") + seasonText + QStringLiteral("期のシリーズ成績"),
                        QStringLiteral("season.htm")};
    case Standings::MatchRange:
        return Defaults{QStringLiteral("Select DATA"), rangeCaption, QStringLiteral("select.htm")};
    default: return std::nullopt;
    }
}

// Takes the same three modes as DefaultsFor, so a new mode has to be added to both. The season
// goes through StatementNumber before it joins the SQL, which keeps the typed text itself out of
// the statement.
std::optional<QString> StandingsPage::Statement(uint8_t mode, const QString& seasonText, const QString& lowText,
                                                const QString& highText)
{
    switch (mode) {
    case Standings::Career: return Standings::CareerStatement();
    case Standings::Season:
        return QStringLiteral("SELECT * FROM シーズン成績２ WHERE シーズンID =") + Standings::StatementNumber(seasonText);
    case Standings::MatchRange: return Standings::MatchRangeStatement(lowText, highText);
    default: return std::nullopt;
    }
}

// Looks the names up once, so that read() can fetch by index for every row. The indexes hold only
// for sets with the same field layout as this one.
StandingsPage::RowReader::RowReader(const dao::Recordset& rows)
{
    for (int i = 0; i < 12; ++i)
        fields_[i] = rows.FieldIndex(QString::fromUtf16(FieldNames[i]));
}

StandingsPage::Row StandingsPage::RowReader::read(const dao::Recordset& rows) const
{
    Row r;
    const QVariant name = rows.Field(fields_[0]);
    r.name = name.isNull() ? QString() : name.toString();
    // The order must follow FieldNames from its second entry on: numbers[0] takes fields_[1], the
    // games, and numbers[10] takes fields_[11], the spare rate. Swapping two entries in one list
    // alone would put values under the wrong heading without any error.
    double* const numbers[11] = {&r.games, &r.points, &r.upper, &r.upperRate, &r.total, &r.average,
                                 &r.strikes, &r.strikeAverage, &r.spares, &r.misses, &r.spareRate};
    for (int i = 0; i < 11; ++i)
        *numbers[i] = numberOf(rows.Field(fields_[i + 1]));
    return r;
}

// Widening comes before the cut, so the limit of 8 counts the characters of the widened text.
QString StandingsPage::NameText(const QString& name)
{
    return Format(WideNarrow::toWide(name).left(8), QStringLiteral("!@@@@@@@@"));
}

// This and the next three functions only forward to the sums, where the rounding and the zero
// cases are handled.
double StandingsPage::TotalUpperPercent(const Totals& t)
{
    return t.upperPercent();
}

double StandingsPage::TotalAverage(const Totals& t)
{
    return t.average();
}

double StandingsPage::TotalStrikeAverage(const Totals& t)
{
    return t.strikeAverage();
}

double StandingsPage::TotalSparePercent(const Totals& t)
{
    return t.sparePercent();
}

void StandingsPage::WriteTableStart(const PageLineSink& line)
{
    line(QStringLiteral("<HR><center><Table border>"));
    line(QStringLiteral("<TR ALIGN=center bgcolor=c0c0c0>"));
    for (const char16_t* h : {u"<TD>　選手名　 </TD>", u"<TD>ゲーム</TD>", u"<TD>優Ｐ計</TD>", u"<TD>上位</TD>",
                              u"<TD>上位率</TD>", u"<TD>合計点</TD>", u"<TD>平均点</TD>", u"<TD>ＳＴ</TD>",
                              u"<TD>ST平均</TD>", u"<TD>ＳＰ</TD>", u"<TD>ミス</TD>", u"<TD>スペア率</TD>"})
        line(QString::fromUtf16(h));
}

// The first line opens both the row and the name cell, and the second fills and closes that cell;
// eleven more lines give one cell each, in the order of the heading row. The emphasised columns
// take the syo colours, the others the plain ones.
void StandingsPage::WriteRow(const Row& row, const PageColourDigits& c, const PageLineSink& line)
{
    const QString plain = QStringLiteral("<TD><FONT COLOR=") + c.fore + QStringLiteral(">");
    const QString marked = QStringLiteral("<TD BGCOLOR=") + c.syoBack + QStringLiteral("><FONT COLOR=") + c.syoFore
                           + QStringLiteral(">");
    const QString wideEnd = WideBlank + CellEnd;
    line(QStringLiteral("<TR ALIGN=right BGCOLOR=") + c.back + QStringLiteral("><TD ALIGN=center><FONT COLOR=")
         + c.fore + QStringLiteral(">"));
    // Escaped after NameText, so that the cut to 8 characters cannot split an entity.
    line(Pages::EscapeHtml(NameText(row.name)) + CellEnd);
    line(plain + item(row.games) + wideEnd);
    line(marked + item(row.points) + wideEnd);
    line(plain + item(row.upper) + QStringLiteral(" ") + CellEnd);
    // The % inside the pattern multiplies by 100, so the row's rate is a fraction: 0.25 is shown
    // as 25.0%.
    line(marked + Format(row.upperRate, QStringLiteral("###0.0%")) + wideEnd);
    line(plain + Format(row.total, QStringLiteral("#####0")) + wideEnd);
    line(marked + Format(row.average, QStringLiteral("###.0")) + wideEnd);
    line(plain + Format(row.strikes, QStringLiteral("##0")) + CellEnd);
    line(marked + Format(row.strikeAverage, QStringLiteral("#0.00")) + wideEnd);
    line(plain + Format(row.spares, QStringLiteral("###0")) + CellEnd);
    line(plain + Format(row.misses, QStringLiteral("###0")) + CellEnd);
    line(marked + Format(row.spareRate, QStringLiteral("##0.0%")) + wideEnd);
}

void StandingsPage::WriteTotals(const Totals& t, const PageColourDigits& c, const PageLineSink& line)
{
    const QString open = QStringLiteral("<TD BGCOLOR=") + c.aveBack + QStringLiteral("><FONT COLOR=") + c.aveFore
                         + QStringLiteral(">");
    line(QStringLiteral("<TR ALIGN=center>"));
    line(QStringLiteral("<TD ALIGN=center BGCOLOR=") + c.aveBack + QStringLiteral("><FONT COLOR=") + c.aveFore
         + QStringLiteral(">合計平均</font></TD>"));
    line(open + item(t.games) + CellEnd);
    line(open + item(t.points) + QStringLiteral("</FONT></TD>"));
    line(open + item(t.upper) + CellEnd);
    // Unlike the rate in WriteRow, this value is already a percentage, so the sign is appended
    // outside the pattern; inside it, 25.0 would come out as 2500.0%.
    line(open + Format(TotalUpperPercent(t), QStringLiteral(" ##0.0")) + QStringLiteral("% ") + CellEnd);
    line(open + item(t.total) + CellEnd);
    line(open + Format(TotalAverage(t), QStringLiteral(" ###.0")) + CellEnd);
    line(open + item(t.strikes) + CellEnd);
    line(open + Format(TotalStrikeAverage(t), QStringLiteral("#0.00")) + CellEnd);
    line(open + item(t.spares) + CellEnd);
    line(open + item(t.misses) + CellEnd);
    line(open + Format(TotalSparePercent(t), QStringLiteral(" ##0.0")) + QStringLiteral("%") + CellEnd);
    line(QStringLiteral("</TR>"));
}

void StandingsPage::WriteFoot(const QString& description, const PageLineSink& line)
{
    line(QStringLiteral("</Table></center><HR>"));
    line(description);
    line(QStringLiteral("<HR>"));
    line(QStringLiteral("</BODY></HTML>"));
}

QStringList StandingsPage::Head(const Pages::PageTexts& texts, const QDateTime& now)
{
    QStringList head = Pages::PageHead(texts, now);
    // The indexes count the lines of the common head: 8 has to be its BODY line and 11 its last. A
    // line added to or removed from PageHead means changing both numbers here.
    head[8] = QStringLiteral("<BODY bgcolor=") + Pages::PageColour(Pages::Role::AllBack) + QStringLiteral(">");
    head[11] = QStringLiteral("</FONT></H1></Center>");
    return head;
}

Pages::Outcome StandingsPage::WritePage(const Request& request, int* rowsWritten)
{
    using Pages::Outcome;
    const std::optional<QString> statement =
        Statement(request.mode, request.seasonText, request.lowText, request.highText);
    // An unknown mode ends here, before the database or the file is opened.
    if (!statement)
        return Outcome::CannotWrite;
    std::vector<Row> rows;
    try {
        // The database and the set live only inside this block, so both are closed before any
        // writing begins.
        auto db = dao::Database::Open(QStringLiteral("skorvik.mdb"));
        auto rs = db->OpenRecordset(*statement, dao::RecordsetType::Snapshot);
        const RowReader reader(*rs);
        for (; !rs->AtEOF(); rs->MoveNext())
            rows.push_back(reader.read(*rs));
    } catch (const dao::DbError&) {
        return Outcome::DatabaseUnreadable;
    }
    if (rows.empty())
        return Outcome::NoRows;
    try {
        // Read before the file is opened, and inside the try, so a colour that cannot be used ends
        // as an outcome.
        const PageColourDigits colours = PageColourDigits::Current();
        Pages::PageFile page;
        if (!page.Open(request.path))
            return Outcome::CannotWrite;
        // The sink holds a reference to page and must not be kept beyond this block.
        const PageLineSink line = [&page](const QString& text) { page.Line(text); };
        page.Lines(Head(request.texts, request.now));
        WriteTableStart(line);
        Totals totals;
        for (const Row& row : rows) {
            WriteRow(row, colours, line);
            totals.add(row);
        }
        WriteTotals(totals, colours, line);
        WriteFoot(request.texts.description, line);
        // Set before Commit, so the number counts only together with the outcome Written.
        if (rowsWritten)
            *rowsWritten = int(rows.size());
        return page.Commit() ? Outcome::Written : Outcome::CannotWrite;
    } catch (const Pages::PageWriteError& e) {
        return e.outcome();
    }
}
