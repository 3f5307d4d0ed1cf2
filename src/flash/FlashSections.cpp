/*
 * Turns the games and statistics of a night into HTML, each section function appending its lines
 * to the page it is given, so the order of the calls is the order on the page. The score sheet is
 * one table with a row per game, the score book has a small table per game, and a statistics table
 * has a row per player and a closing row of totals. Names and prizes pass through EscapeHtml on
 * their way into the page.
 */
#include "flash/FlashSections.h"

#include "pages/MarkCells.h"
#include "pages/PageColours.h"
#include "pages/PageText.h"
#include "platform/text/DateText.h"
#include "platform/text/Format.h"
#include "platform/text/NumberForms.h"
#include "platform/text/WideNarrow.h"

using FlashSections::Colours;
using Pages::EscapeHtml;
using NumberForms::numberItem;

namespace {

const QString FullBlank = QStringLiteral("\u3000");

// The heading of a section: its colour, its text, the closing tags.
void heading(QStringList& page, const Colours& c, const QString& text)
{
    page << QStringLiteral("<CENTER><H2><font color=") + c.allFore + QLatin1Char('>');
    page << text + QStringLiteral("</font></H2></Center>");
}

// Callers escape the result, not the argument: the width must be counted on the name itself, where
// "&" is one character and not the five of "&amp;".
QString nameCell(const QString& name)
{
    return Pages::WideFixed(name, 8);
}

} // namespace

Colours Colours::Current()
{
    using Pages::PageColour;
    using Pages::Role;
    // The values are matched to the fields of Colours by position, so both must keep the same
    // order: background before foreground in each pair.
    return {PageColour(Role::Back),    PageColour(Role::Fore),    PageColour(Role::SyoBack),
            PageColour(Role::SyoFore), PageColour(Role::AveBack), PageColour(Role::AveFore),
            PageColour(Role::AllBack), PageColour(Role::AllFore)};
}

QString FlashSections::ScoreText(int scratch, int withHandicap)
{
    return QLatin1Char(' ') + Pages::RightInThree(NumberForms::plain(scratch)) + QStringLiteral(">>")
        + Pages::RightInThree(NumberForms::plain(withHandicap));
}

QString FlashSections::BookCode(const std::optional<QString>& box)
{
    // A Null box is treated like one holding two blanks, so the caller need not tell them apart.
    return Pages::CellCode(box.value_or(QStringLiteral("  ")), Pages::Form::Bare);
}

// ---- score sheet ----------------------------------------------------------------------

void FlashSections::ScoreSheet(QStringList& page, const QVector<FlashGame>& games, const Colours& c)
{
    heading(page, c, QStringLiteral("スコアシート"));
    page << QStringLiteral("<center><Table border>") << QStringLiteral("<TR VALIGN=bottom bgcolor=#c0c0c0>")
         << QStringLiteral("<TD><center>選手名</center></TD>") << QStringLiteral("<TD>Gm </TD>")
         << QStringLiteral("<TD>優P </TD>") << QStringLiteral("<TD><center>入賞 </center></TD>")
         << QStringLiteral("<TD><center>得点</center> </TD>");
    // Two columns per frame for the first nine: an odd k gives the frame number, (k + 1) / 2, so 1
    // gives 1 and 17 gives 9, and an even k gives the "F" beside it.
    for (int k = 1; k <= 18; ++k) {
        if (k % 2 == 1)
            page << QStringLiteral("<TD align=right>") + WideNarrow::toWide(QString::number((k + 1) / 2))
                    + QStringLiteral("</TD>");
        else
            page << QStringLiteral("<TD align=left>F</TD>");
    }
    // The tenth frame has three columns for its possible third ball. With the 18 before them that
    // makes 21, one for each box of a game.
    page << QStringLiteral("<TD>10</TD>") << QStringLiteral("<TD>F</TD>") << QStringLiteral("<TD>　</TD>");

    const QString plainFont = QStringLiteral("<FONT COLOR=#") + c.fore + QLatin1Char('>');
    // A row is not closed in the loop; in HTML the next TR ends it, and the last one is closed
    // after the loop.
    for (const FlashGame& g : games) {
        page << QStringLiteral("<TR VALIGN=bottom BGCOLOR=#") + c.back + QLatin1Char('>');
        page << QStringLiteral("<TD ALIGN=center BGCOLOR=#") + c.syoBack + QLatin1Char('>');
        page << QStringLiteral("<FONT COLOR=#") + c.syoFore + QLatin1Char('>') + EscapeHtml(nameCell(g.name))
                + QStringLiteral("</font></TD>");
        page << QStringLiteral("<TD ALIGN=center>") + plainFont + numberItem(g.game) + QStringLiteral("</font></TD>");
        page << QStringLiteral("<TD ALIGN=center>") + plainFont + numberItem(g.points) + QStringLiteral("</font></TD>");
        // Only the first character is looked at, so a prize text that begins with a normal or a
        // full-width blank counts as none. The cell then gets a full-width blank, so that it is
        // not left empty.
        const bool noPrize = !g.prize || g.prize->startsWith(QLatin1Char(' ')) || g.prize->startsWith(FullBlank);
        if (noPrize)
            page << QStringLiteral("<TD  ALIGN=center>") + plainFont + FullBlank + QStringLiteral("</font></TD>");
        else
            page << QStringLiteral("<TD ALIGN=center>") + plainFont + EscapeHtml(*g.prize) + QStringLiteral("</font></TD>");
        page << QStringLiteral("<TD ALIGN=right BGCOLOR=#") + c.syoBack + QLatin1Char('>');
        page << QStringLiteral("<FONT COLOR=#") + c.syoFore + QLatin1Char('>') + ScoreText(g.scratch(), g.score)
                + QStringLiteral("</font></TD>");
        // Box order is column order: M11 and M12 stand under frame 1, M01 to M03 under frame 10. A
        // Null box still gets its cell, or the rest of the row would slip to the left.
        for (const std::optional<QString>& box : g.boxes)
            page << Pages::Mark_chenge2(box.value_or(QStringLiteral("  ")));
    }
    page << QStringLiteral("</TR>") << QStringLiteral("</Table></center><HR>");
}

// ---- score book -----------------------------------------------------------------------

void FlashSections::ScoreBook(QStringList& page, const QVector<FlashGame>& games, const Colours& c)
{
    heading(page, c, QStringLiteral("スコアブック"));
    page << QStringLiteral("<CENTER>");
    // Begins with ">" because it also ends the TD tag written just before it; it cannot be used
    // after a tag that is already closed.
    const QString plainFont = QStringLiteral("><FONT COLOR=#") + c.fore + QLatin1Char('>');
    // The row of frame numbers is the same on each card, so it is made once before the loop.
    QString frameRow = QStringLiteral("<TR align=center BGCOLOR=#") + c.back + QStringLiteral(" > ");
    for (int k = 1; k <= 10; ++k)
        frameRow += QStringLiteral("<TD width=") + numberItem(30) + plainFont + numberItem(k)
            + QStringLiteral("</FONT></TD>");
    // After the ten frames comes an empty spacer column and then the handicap column. The rows of
    // marks and scores below keep the same twelve columns.
    frameRow += QStringLiteral("<TD></TD><TD align=center") + plainFont + QStringLiteral("HDCP</FONT></TD>");

    const QString markFont = QStringLiteral("<FONT COLOR=#") + c.syoFore + QLatin1Char('>');
    const QString scoreCell = QStringLiteral("    <TD><FONT COLOR=#") + c.aveFore + QLatin1Char('>');
    for (const FlashGame& g : games) {
        page << QStringLiteral("<font color=") + c.allFore + QLatin1Char('>');
        // The name stands in running text here, so it is not brought to a fixed width as in the
        // tables.
        page << EscapeHtml(g.name) + QStringLiteral("選手　　") + DateText::shortDate(g.date) + QStringLiteral(" の 第")
                + WideNarrow::toWide(NumberForms::plain(g.game)) + QStringLiteral("ゲーム　　");
        // The prize is shown only together with points: a game with 0 points gets just the line
        // break, even if a prize is stored for it.
        if (g.points > 0)
            page << EscapeHtml(g.prize.value_or(QString())) + QStringLiteral(" >> ") + numberItem(g.points)
                    + QStringLiteral("p<BR>");
        else
            page << QStringLiteral("<BR>");
        page << QStringLiteral("</font>") << QStringLiteral("<TABLE border=") + numberItem(1) + QLatin1Char('>');
        page << frameRow << QStringLiteral("</FONT></TR>");

        QString marks = QStringLiteral("<TR align=center  BGCOLOR=#") + c.syoBack + QLatin1Char('>');
        for (int frame = 0; frame < 10; ++frame) {
            marks += QStringLiteral("<TD>") + markFont;
            // Frames 0 to 8 take two boxes each and the last takes three: frame 8 reads boxes 16
            // and 17, frame 9 reads 18, 19 and 20, the end of the array.
            const int first = frame * 2;
            const int balls = frame < 9 ? 2 : 3;
            for (int b = 0; b < balls; ++b)
                marks += BookCode(g.boxes[first + b]);
            marks += QStringLiteral("</FONT></TD>");
        }
        // The handicap is not stored but derived as the score less S10: a score of 200 with 180 in
        // S10 shows 20.
        marks += QStringLiteral("    <TD></TD>    <TD align=center>") + markFont + numberItem(g.handicap())
            + QStringLiteral("</FONT></TD>");
        page << marks << QStringLiteral("</FONT></TR>");

        QString scores = QStringLiteral("<TR align=center  BGCOLOR=#") + c.aveBack + QLatin1Char('>');
        // The running totals are scratch, so the tenth cell shows the score without handicap.
        for (int running : g.running)
            scores += scoreCell + numberItem(running) + QStringLiteral("</FONT></TD>");
        // The score with handicap stands in the last column, right under the handicap: 180 in the
        // tenth cell and 20 above give 200 here.
        scores += QStringLiteral("    <TD></TD>") + scoreCell + numberItem(g.score) + QStringLiteral("</FONT></TD>");
        page << scores << QStringLiteral("</FONT></TR>") << QStringLiteral("</TABLE>") << QStringLiteral("<BR>");
    }
    page << QStringLiteral("</center>") << QStringLiteral("<HR>");
}

// ---- statistics tables ----------------------------------------------------------------

namespace {

// What differs between the three statistics tables. The text after the upper rate is only the sign
// and a possible blank, while the one for the spare rate also closes its cell.
struct TableTexts {
    QString heading;
    QString afterUpperRate;
    QString closingSpareRate;
};

// Trailing blanks of a stored name are not part of it (the data files pad
// names to ten places): the season table shows one row for the players of
// one name, and which spelling the database gives for that row must not
// change what the row shows.
QString withoutTrailingBlanks(QString name)
{
    // Only the normal blank is removed, a full-width one stays. A name made of blanks alone ends
    // up empty, which also ends the loop.
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

TableTexts textsOf(FlashStatistics::Table table)
{
    switch (table) {
    case FlashStatistics::Table::Match:
        return {QStringLiteral("この試合の統計成績"), QStringLiteral("%"), QStringLiteral("% </font></TD>")};
    case FlashStatistics::Table::Season:
        return {QStringLiteral("現時点でのシーズン成績"), QStringLiteral("%"), QStringLiteral("% </font></TD>")};
    case FlashStatistics::Table::Career:
        return {QStringLiteral("現時点での通算成績<BR>"), QStringLiteral("%　"), QStringLiteral("%</font></TD>")};
    }
    // Reached only by a value outside the enumeration; the table would then have no heading and no
    // percent signs in its totals.
    return {};
}

} // namespace

void FlashSections::StatisticsTable(QStringList& page, FlashStatistics::Table table,
                                    const QVector<FlashStatistics::PlayerRow>& rows, const Colours& c)
{
    // Only the heading and the percent texts of the totals depend on the kind of table; the
    // columns are the same for all three.
    const TableTexts texts = textsOf(table);
    page << QStringLiteral("<CENTER><H2><font color=") + c.allFore + QLatin1Char('>') << texts.heading
         << QStringLiteral("</font></H2></Center>") << QStringLiteral("<center><Table border>") << QStringLiteral("<TR ALIGN=center bgcolor=#c0c0c0>");
    // Twelve captions, in the order of the cells written for each player and for the totals. A
    // column added or moved here must be changed in both rows below too.
    for (const char16_t* caption : {u"　選手名　 ", u"ゲーム", u"優Ｐ計", u"上位", u"上位率", u"合計点", u"平均点",
                                    u"ＳＴ", u"ST平均", u"ＳＰ", u"ミス", u"スペア率"})
        page << QStringLiteral("<TD>") + QString::fromUtf16(caption) + QStringLiteral("</TD>");

    // Marks out the points, the two averages and the two rates; the plain counts keep the colour
    // of the row.
    const QString strong = QStringLiteral("<TD BGCOLOR=#") + c.syoBack + QStringLiteral("><FONT COLOR=#") + c.syoFore
        + QLatin1Char('>');
    const QString strongEnd = QStringLiteral("　</font></TD>");
    // The cells are aligned right, so the full-width blank at the end keeps the number off the
    // border; the highlighted cells end with the same blank.
    auto plain = [](const QString& value) { return QStringLiteral("<TD>") + value + QStringLiteral("　</TD>"); };
    for (const FlashStatistics::PlayerRow& r : rows) {
        // Each << adds one line to the page, and + binds more tightly, so a cell joined with +
        // stays on one line. The rates of a player get their percent sign from the format mask.
        page << QStringLiteral("<TR ALIGN=right BGCOLOR=#") + c.back + QLatin1Char('>')
             << QStringLiteral("<TD ALIGN=center>")
             << EscapeHtml(nameCell(withoutTrailingBlanks(r.name))) + QStringLiteral("</TD>")
             << plain(numberItem(r.games))
             << strong + numberItem(r.points) + strongEnd
             << plain(numberItem(r.upper))
             << strong + Format(r.upperRate, QStringLiteral("###0.0%")) + strongEnd
             << plain(Format(double(r.total), QStringLiteral("#####0")))
             << strong + Format(r.average, QStringLiteral("###.0")) + strongEnd
             << plain(Format(double(r.strikes), QStringLiteral("##0")))
             << strong + Format(r.strikeAverage, QStringLiteral("#0.00")) + strongEnd
             << plain(Format(double(r.spares), QStringLiteral("###0")))
             << plain(Format(double(r.spareMisses), QStringLiteral("###0")))
             << strong + Format(r.spareRate, QStringLiteral("##0.0%")) + strongEnd;
    }

    // The totals are made from the same rows that were just written, so they cover exactly the
    // players shown.
    const FlashStatistics::Totals t = FlashStatistics::Sum(rows);
    const QString ave = QStringLiteral("<TD BGCOLOR=#") + c.aveBack + QStringLiteral("><FONT COLOR=#") + c.aveFore
        + QLatin1Char('>');
    const QString end = QStringLiteral("</font></TD>");
    // Here the masks have no percent sign: it comes from the texts of the table. The last cell
    // takes no closing tags from "end", because its text brings its own.
    page << QStringLiteral("<TR ALIGN=center>")
         << QStringLiteral("<TD ALIGN=center BGCOLOR=#") + c.aveBack + QStringLiteral("><FONT COLOR=#") + c.aveFore
                + QStringLiteral(">合計平均</font></TD>")
         << ave + numberItem(t.games) + end
         << ave + numberItem(t.points) + QStringLiteral("</FONT></TD>")
         << ave + numberItem(t.upper) + end
         << ave + Format(t.upperPercent, QStringLiteral(" ##0.0")) + texts.afterUpperRate + end
         << ave + numberItem(t.total) + end
         << ave + Format(t.average, QStringLiteral(" ###.0")) + end
         << ave + numberItem(t.strikes) + end
         << ave + Format(t.strikeAverage, QStringLiteral("#0.00")) + end
         << ave + numberItem(t.spares) + end
         << ave + numberItem(t.spareMisses) + end
         << ave + Format(t.sparePercent, QStringLiteral(" ##0.0")) + texts.closingSpareRate
         << QStringLiteral("</TR>") << QStringLiteral("</Table></center><HR>");
}
