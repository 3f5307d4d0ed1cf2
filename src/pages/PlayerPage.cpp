/*
 * Writes one player's page with a season table, a career table or both. WritePage drives it:
 * ReadRows fetches the rows first, then a head, the chosen tables and one foot go through a line
 * sink into a PageFile, which Commit puts in place. Both tables take their cells from values(), so
 * they share order and number masks and differ only in colours and suffixes. Failures come back as
 * an Outcome.
 */
#include "pages/PlayerPage.h"

#include "pages/PageFile.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/Format.h"
#include "platform/text/NumberForms.h"

#include <cmath>

namespace {

const QString WideBlank = QStringLiteral("\u3000");
const QString UpperEnd = QStringLiteral("</FONT></TD>");
const QString LowerEnd = QStringLiteral("</font></TD>");

// The order must match the pointer table in readAll, which pairs name i with member i.
const char16_t* const FieldNames[12] = {
    u"シーズンID", u"ゲーム数", u"優P計", u"上位", u"上位率", u"合計点",
    u"平均点", u"st", u"st平均", u"スペア", u"スペアミス", u"スペア率",
};

QString number(double v)
{
    return NumberForms::plain(v);
}

std::vector<PlayerPage::StatsRow> readAll(dao::Database& db, const QString& statement)
{
    std::vector<PlayerPage::StatsRow> rows;
    auto rs = db.OpenRecordset(statement, dao::RecordsetType::Snapshot);
    // The field positions are looked up once, before the loop, rather than by name for each row.
    int fields[12];
    for (int i = 0; i < 12; ++i)
        fields[i] = rs->FieldIndex(QString::fromUtf16(FieldNames[i]));
    for (; !rs->AtEOF(); rs->MoveNext()) {
        PlayerPage::StatsRow r;
        // Points into this pass's r, so the table has to be built anew for each row.
        double* const values[12] = {&r.season,  &r.games,   &r.points,        &r.upper,
                                    &r.upperRate, &r.total, &r.average,       &r.strikes,
                                    &r.strikeAverage, &r.spares, &r.misses, &r.spareRate};
        for (int i = 0; i < 12; ++i) {
            // Null counts as 0, so the sums and masks get a number.
            const QVariant v = rs->Field(fields[i]);
            *values[i] = v.isNull() ? 0.0 : v.toDouble();
        }
        rows.push_back(r);
    }
    return rows;
}

// The eleven values after the season, as both tables write them: the text
// of the value and the part of the suffix that both share.
struct Value {
    QString text;
    bool syo;        // emphasised colours in a season row
    bool lowerEnd;   // "</font></TD>" in a season row
    // Read by the season table only; the career table picks its percent signs by position.
    bool percent;
};

std::vector<Value> values(const PlayerPage::StatsRow& r)
{
    using namespace PlayerPage;
    // The order is that of both tables' headings after the first column. WriteCareerTable relies
    // on the positions of the two rates, 3 and 10. Averages and rates are rounded half up before
    // Format, so the mask does not decide ties.
    return {
        {Format(r.games, QStringLiteral(" ##0")), false, false, false},
        {Format(r.points, QStringLiteral(" ###0")), true, false, false},
        {Format(r.upper, QStringLiteral(" ##0")), false, false, false},
        {Format(Percent(r.upperRate), QStringLiteral(" ##0.0")), true, true, true},
        {Format(r.total, QStringLiteral(" #####0")), false, false, false},
        {Format(Round1(r.average), QStringLiteral(" ###.0")), true, true, false},
        {Format(r.strikes, QStringLiteral(" ###0")), false, false, false},
        {Format(Round2(r.strikeAverage), QStringLiteral("#0.00")), true, true, false},
        {Format(r.spares, QStringLiteral(" ###0")), false, false, false},
        {Format(r.misses, QStringLiteral(" ###0")), false, false, false},
        {Format(Percent(r.spareRate), QStringLiteral(" ##0.0")), true, true, true},
    };
}

} // namespace

QString PlayerPage::SeasonStatement(double playerId, double firstSeason, double lastSeason)
{
    // The bounds are widened by one and compared strictly: seasons 3 to 5 become > 2 AND < 6,
    // which keeps 3, 4 and 5. The ORDER BY fixes the row order of the season table.
    return QStringLiteral("SELECT * FROM 選手別成績２ WHERE 選手ID = ") + number(playerId)
           + QStringLiteral(" AND シーズンID > ") + number(firstSeason - 1) + QStringLiteral(" AND シーズンID < ")
           + number(lastSeason + 1) + QStringLiteral(" ORDER BY シーズンID");
}

QString PlayerPage::CareerStatement(double playerId)
{
    // Has no season condition, so the career row ignores the range chosen for the season table.
    return QStringLiteral("SELECT * FROM 選手別通算成績２ WHERE 選手ID = ") + number(playerId);
}

PlayerPage::Rows PlayerPage::ReadRows(dao::Database& db, double playerId, double firstSeason, double lastSeason,
                                      bool seasons, bool career)
{
    Rows rows;
    // The career row tells whether the player has played at all.
    rows.career = readAll(db, CareerStatement(playerId));
    // Must be taken before the rows are cleared below; otherwise a page without the career table
    // would always look like a player without games.
    rows.hasGames = !rows.career.empty();
    if (!career)
        rows.career.clear();
    // Without a career row the season query is skipped, as WritePage then stops with NoRows.
    if (seasons && rows.hasGames)
        rows.seasons = readAll(db, SeasonStatement(playerId, firstSeason, lastSeason));
    return rows;
}

void PlayerPage::KeepRangeInOrder(int moved, int& first, int& last)
{
    // The end the user just moved wins and the other follows. With first 7 and last 5, moved 0
    // sets last to 7 and moved 1 sets first to 5. Any other value of moved changes nothing.
    if (moved == 0 && last < first)
        last = first;
    else if (moved == 1 && last < first)
        first = last;
}

double PlayerPage::Percent(double fraction)
{
    // Takes a fraction and gives percent with one decimal: 0.4567 becomes floor(456.7 + 0.5) / 10
    // = 45.7.
    return std::floor(fraction * 1000 + 0.5) / 10;
}

double PlayerPage::Round1(double value)
{
    // A half goes up: 187.25 becomes floor(1872.5 + 0.5) / 10 = 187.3.
    return std::floor(value * 10 + 0.5) / 10;
}

double PlayerPage::Round2(double value)
{
    // Two decimals in the same way: 4.125 gives 413 / 100 = 4.13.
    return std::floor(value * 100 + 0.5) / 100;
}

void PlayerPage::WriteShortHead(const QString& title, const QString& heading, const PageColourDigits& c,
                                const PageLineSink& line)
{
    // Head of a page with the career table alone. It has no date line or character set line,
    // unlike PageHead, and ends with the rule that WriteSeasonTable otherwise writes itself.
    line(QStringLiteral("<HTML><HEAD>"));
    line(QStringLiteral("<TITLE>"));
    line(title);
    line(QStringLiteral("</TITLE>"));
    line(QStringLiteral("</HEAD>"));
    line(QStringLiteral("<BODY bgcolor=#") + c.allBack + QStringLiteral(">"));
    line(QStringLiteral("<CENTER><H1><font color=") + c.allFore + QStringLiteral(">"));
    line(heading);
    line(QStringLiteral("</font></H1></Center>"));
    line(QStringLiteral("<HR>"));
}

void PlayerPage::WriteSeasonTable(const std::vector<StatsRow>& rows, const PageColourDigits& c,
                                  const PageLineSink& line)
{
    line(QStringLiteral("<HR><center><Table border>"));
    line(QStringLiteral("<TR VALIGN=bottom bgcolor=#c0c0c0>"));
    for (const char16_t* h : {u"シーズン", u"Game", u"優Ｐ計", u"上位", u"上位率", u"合計点", u"平均点", u"Ｓｔ",
                              u"平均St", u"スペア", u"ミス", u"Ｓｐ率"})
        line(QStringLiteral("<TD ALIGN=center>") + QString::fromUtf16(h) + QStringLiteral("</TD>"));
    line(QStringLiteral("</TR>"));
    // The cell openings are the same for every row, so they are built once. Each already holds the
    // full-width blank that precedes the value.
    const QString plain = QStringLiteral("<TD ALIGN=right BGCOLOR=#") + c.back + QStringLiteral("><FONT COLOR=#")
                          + c.fore + QStringLiteral(">") + WideBlank;
    const QString marked = QStringLiteral("<TD ALIGN=right BGCOLOR=#") + c.syoBack + QStringLiteral("><FONT COLOR=#")
                           + c.syoFore + QStringLiteral(">") + WideBlank;
    Sums sums;
    for (const StatsRow& r : rows) {
        line(QStringLiteral("<TR VALIGN=bottom>"));
        // The season number is written here because values() starts with the games.
        line(plain + Format(r.season, QStringLiteral(" ###")) + WideBlank + UpperEnd);
        for (const Value& v : values(r))
            line((v.syo ? marked : plain) + v.text + (v.percent ? QStringLiteral("%　") : WideBlank)
                 + (v.lowerEnd ? LowerEnd : UpperEnd));
        line(QStringLiteral("</TR>"));
        sums.add(r);
    }
    // No rows, or rows without games, leave the table without a total row.
    if (sums.games > 0)
        WriteTotalRow(sums, c, line);
    line(QStringLiteral("</Table><center>"));
}

void PlayerPage::WriteTotalRow(const Sums& s, const PageColourDigits& c, const PageLineSink& line)
{
    // The rates come from the sums, so seasons weigh by their games: 10 games at 200 and 30 at 180
    // give 7400 / 40 = 185, not the 190 a mean of the two averages would give.
    const QString open = QStringLiteral("<TD ALIGN=right BGCOLOR=#") + c.aveBack + QStringLiteral("><FONT COLOR=#")
                         + c.aveFore + QStringLiteral(">");
    // Counts use the number item form here, not the masks of the season rows.
    const auto item = [](double v) { return NumberForms::numberItem(v); };
    line(QStringLiteral("<TR VALIGN=bottom>"));
    line(QStringLiteral("<TD ALIGN=center BGCOLOR=#") + c.aveBack + QStringLiteral("><FONT COLOR=#") + c.aveFore
         + QStringLiteral(">合計平均</font></TD>"));
    line(open + item(s.games) + LowerEnd);
    line(open + item(s.points) + UpperEnd);
    line(open + item(s.upper) + LowerEnd);
    line(open + Format(s.upperPercent(), QStringLiteral(" ##0.0")) + QStringLiteral("%　")
         + LowerEnd);
    line(open + item(s.total) + LowerEnd);
    line(open + Format(s.average(), QStringLiteral(" ###.0")) + WideBlank + LowerEnd);
    line(open + item(s.strikes) + LowerEnd);
    line(open + Format(s.strikeAverage(), QStringLiteral("#0.00")) + WideBlank
         + LowerEnd);
    line(open + item(s.spares) + LowerEnd);
    line(open + item(s.misses) + LowerEnd);
    line(open + Format(s.sparePercent(), QStringLiteral(" ##0.0")) + QStringLiteral("%　") + LowerEnd);
    line(QStringLiteral("</TR>"));
}

void PlayerPage::WriteCareerTable(const std::vector<StatsRow>& rows, const PageColourDigits& c,
                                  const PageLineSink& line)
{
    line(QStringLiteral("<center><Table border>"));
    line(QStringLiteral("<TR VALIGN=bottom bgcolor=#b0b0b0>"));
    for (const char16_t* h : {u"通算", u" Game", u" 優Ｐ計 ", u"  上位 ", u" 上位率 ", u" 合計点 ", u" 平均点 ",
                              u"  Ｓｔ ", u" 平均St", u" スペア ", u"  ミス ", u" Ｓｐ率 "})
        line(QStringLiteral("<TD ALIGN=center>") + QString::fromUtf16(h) + QStringLiteral("</TD>"));
    line(QStringLiteral("</TR>"));
    // Career cells all use the total row colours, so the syo and lowerEnd marks from values() are
    // not consulted.
    const QString open = QStringLiteral("<TD ALIGN=center BGCOLOR=#") + c.aveBack + QStringLiteral("><FONT COLOR=#")
                         + c.aveFore + QStringLiteral(">");
    // Averages and rates are those stored in the career row; nothing is summed here.
    for (const StatsRow& r : rows) {
        line(QStringLiteral("<TR VALIGN=bottom>"));
        line(open + QStringLiteral("合計平均</font></TD>"));
        const std::vector<Value> vs = values(r);
        for (size_t i = 0; i < vs.size(); ++i) {
            // Position 3 is the upper rate and 10 the spare rate. Inserting a value before either
            // in values() means moving these numbers too.
            const QString suffix = i == 3 ? QStringLiteral("%") : i == 10 ? QStringLiteral("%　") : QString();
            line(open + vs[i].text + suffix + LowerEnd);
        }
        line(QStringLiteral("</TR>"));
    }
    line(QStringLiteral("</Table></center><HR>"));
}

void PlayerPage::WriteSeasonFoot(const QString& description, const PageLineSink& line)
{
    // Ends the page only when no career table follows; otherwise WriteCareerFoot does, so the
    // closing tags are written once.
    line(QStringLiteral("<HR>"));
    line(QStringLiteral("<center>") + description + QStringLiteral("</center>"));
    line(QStringLiteral("<HR>"));
    line(QStringLiteral("</BODY></HTML>"));
}

void PlayerPage::WriteCareerFoot(const QString& description, const PageLineSink& line)
{
    // Starts without a rule because WriteCareerTable has just written one.
    line(QStringLiteral("<P align=center>") + description + QStringLiteral("</p>"));
    line(QStringLiteral("<HR>"));
    line(QStringLiteral("</BODY></HTML>"));
}

const QString PlayerPage::NoTableMessage =
    QStringLiteral("少なくともシーズン成績か通算成績のどちらか一方は、チェックを入れてください。");
const QString PlayerPage::NoPlayerMessage = QStringLiteral("選手を選んでください");

std::optional<QString> PlayerPage::CheckChoice(bool seasons, bool career, double playerId)
{
    // The table choice is tested first, so its message wins when both are missing. Player 0 stands
    // for no selection, and no value means that writing may go on.
    if (!seasons && !career)
        return NoTableMessage;
    if (playerId == 0)
        return NoPlayerMessage;
    return std::nullopt;
}

Pages::Outcome PlayerPage::WritePage(const Request& r, int* rowsWritten)
{
    using Pages::Outcome;
    // Declared outside the try block because the rows are needed after the database object has
    // gone out of scope.
    Rows rows;
    try {
        auto db = dao::Database::Open(QStringLiteral("skorvik.mdb"));
        // All reading ends before the page file is opened, so a database error cannot leave a
        // half-written page.
        rows = ReadRows(*db, r.playerId, r.firstSeason, r.lastSeason, r.seasons, r.career);
    } catch (const dao::DbError&) {
        return Outcome::DatabaseUnreadable;
    }
    if (!rows.hasGames)
        return Outcome::NoRows;
    try {
        // Converted before the file is opened: a bad colour value throws here and goes straight to
        // the catch below.
        const PageColourDigits colours = PageColourDigits::Current();
        Pages::PageFile page;
        if (!page.Open(r.path))
            return Outcome::CannotWrite;
        // Holds page by reference, so the sink may not outlive this block.
        const PageLineSink line = [&page](const QString& text) { page.Line(text); };
        // Seasons alone take the full head, season table and season foot; both choices take the
        // full head, both tables and the career foot; career alone takes the short head, career
        // table and career foot. With neither there would be a short head and no foot, a choice
        // CheckChoice refuses.
        if (r.seasons) {
            page.Lines(Pages::PageHead(r.texts, r.now));
            WriteSeasonTable(rows.seasons, colours, line);
            if (!r.career)
                WriteSeasonFoot(r.texts.description, line);
        } else {
            WriteShortHead(r.texts.title, r.texts.heading, colours, line);
        }
        if (r.career) {
            WriteCareerTable(rows.career, colours, line);
            WriteCareerFoot(r.texts.description, line);
        }
        // Null means the caller wants no count. It is set before Commit, so it can hold a number
        // even when the result is CannotWrite; the earlier returns leave it untouched. The total
        // row is not counted.
        if (rowsWritten)
            *rowsWritten = int(rows.seasons.size() + rows.career.size());
        // Single lines report no failure, so a failed write shows up only here.
        return page.Commit() ? Outcome::Written : Outcome::CannotWrite;
    } catch (const Pages::PageWriteError& e) {
        // By now page has been destroyed without Commit, so the previous file of that name stays.
        return e.outcome();
    }
}
