/*
 * Builds the score sheet as one HTML table from the selected rows of the score book.
 * WriteScoreSheetPage opens the database at the first row, then a PageFile, and sends the head, a
 * heading row, a row per game and the foot through it; the earlier page is replaced only at
 * Commit. The heading row and the game rows test the same column switches, so their cells line up
 * only while both keep the groups in the same order. Errors while writing arrive as exceptions and
 * are turned into an Outcome.
 */
#include "pages/ScoreSheetPage.h"

#include "pages/MarkCells.h"
#include "pages/NightResultFile.h"
#include "pages/PageColours.h"
#include "pages/PageFile.h"
#include "pages/PageText.h"
#include "platform/db/Database.h"

namespace Pages {

namespace {

using Row = ScoreBookRows;

QString colour(Role role) { return PageColour(role); }

void writeHeadingRow(PageFile& page, const std::array<bool, ScoreSheetColumnCount>& on)
{
    page.Line(QStringLiteral("<TR VALIGN=bottom bgcolor=#c0c0c0>"));
    if (on[SheetName])
        page.Line(QStringLiteral("<TD><center>選手名</center></TD>"));
    if (on[SheetSeason])
        page.Line(QStringLiteral("<TD>Ssn </TD>"));
    if (on[SheetStage])
        page.Line(QStringLiteral("<TD>Stg </TD>"));
    if (on[SheetGame])
        page.Line(QStringLiteral("<TD>Gm </TD>"));
    // One switch governs two columns here, points and prize, so writeGameRow has to write two
    // cells for it even when a game has no prize.
    if (on[SheetPoints]) {
        page.Line(QStringLiteral("<TD>優P </TD>"));
        page.Line(QStringLiteral("<TD><center>入賞 </center></TD>"));
    }
    if (on[SheetScore])
        page.Line(QStringLiteral("<TD><center>得点</center> </TD>"));
    // Nine frames of two cells and a tenth of three make 9 × 2 + 3 = 21 cells, matching the 21
    // ball boxes writeGameRow puts out.
    if (on[SheetMarks]) {
        static const char16_t* const digits[] = {u"１", u"２", u"３", u"４", u"５", u"６", u"７", u"８", u"９"};
        for (const char16_t* d : digits) {
            page.Line(QStringLiteral("<TD align=right>") + QString::fromUtf16(d) + QStringLiteral("</TD>"));
            page.Line(QStringLiteral("<TD align=left>F</TD>"));
        }
        page.Line(QStringLiteral("<TD>10</TD>"));
        page.Line(QStringLiteral("<TD>F</TD>"));
        page.Line(QStringLiteral("<TD>\u3000</TD>"));
    }
}

QString numberCell(const QVariant& value)
{
    return QStringLiteral("<TD ALIGN=center><FONT COLOR=#") + colour(Role::Fore) + QStringLiteral(">") +
           NumberItem(value) + QStringLiteral("</font></TD>");
}

// Null counts as blank, and so does text that begins with a half-width or full-width space,
// whatever follows it. An empty string does not.
bool blankPrize(const QVariant& prize)
{
    if (prize.isNull())
        return true;
    const QString p = prize.toString();
    return !p.isEmpty() && (p.at(0) == QLatin1Char(' ') || p.at(0) == QChar(0x3000));
}

void writeGameRow(PageFile& page, const Row& row, const std::array<bool, ScoreSheetColumnCount>& on)
{
    page.Line(QStringLiteral("<TR VALIGN=bottom BGCOLOR=#") + colour(Role::Back) + QStringLiteral(">"));
    if (on[SheetName]) {
        page.Line(QStringLiteral("<TD ALIGN=center BGCOLOR=#") + colour(Role::SyoBack) + QStringLiteral(">"));
        // Escaping comes last, after the name is fitted to 8 characters; the other way round, an
        // entity such as &amp; would count as five characters and could be cut in the middle.
        page.Line(QStringLiteral("<FONT COLOR=#") + colour(Role::SyoFore) + QStringLiteral(">") +
                  EscapeHtml(WideFixed(PlainText(row.Value(Row::PlayerName)), 8)) + QStringLiteral("</font></TD>"));
    }
    if (on[SheetSeason])
        page.Line(numberCell(row.Value(Row::SeasonID)));
    if (on[SheetStage])
        page.Line(numberCell(row.Value(Row::MatchNo)));
    if (on[SheetGame])
        page.Line(numberCell(row.Value(Row::Game)));
    if (on[SheetPoints]) {
        page.Line(numberCell(row.Value(Row::Points)));
        const QVariant prize = row.Value(Row::Placing);
        if (blankPrize(prize))
            page.Line(QStringLiteral("<TD  ALIGN=center><FONT COLOR=#") + colour(Role::Fore) +
                      QStringLiteral(">\u3000</font></TD>"));
        else
            page.Line(QStringLiteral("<TD ALIGN=center><FONT COLOR=#") + colour(Role::Fore) + QStringLiteral(">") +
                      EscapeHtml(prize.toString()) + QStringLiteral("</font></TD>"));
    }
    if (on[SheetScore]) {
        page.Line(QStringLiteral("<TD ALIGN=right BGCOLOR=#") + colour(Role::SyoBack) + QStringLiteral(">"));
        // With S10 at 180 and Total at 200 the cell reads 180>>200. This line also closes the TD
        // opened by the line before.
        page.Line(QStringLiteral("<FONT COLOR=#") + colour(Role::SyoFore) + QStringLiteral("> ") +
                  RightInThree(PlainText(row.Value(Row::S10))) + QStringLiteral(">>") +
                  RightInThree(PlainText(row.Value(Row::Total))) + QStringLiteral("</font></TD>"));
    }
    if (on[SheetMarks])
        for (int b = 0; b < 21; ++b)
            page.Line(Mark_chenge2(row.Box(b)));
}

} // namespace

// For one player "A" and the season "第3期" this gives "A選手の第3期のスコアシート"; for everybody and all
// matches only "スコアシート" remains.
QString ScoreSheetHeading(bool onePlayer, const QString& playerName, ScoreBook::MatchChoice choice,
                          const QString& seasonName, const QString& matchDate)
{
    QString heading;
    if (onePlayer)
        heading += playerName + QStringLiteral("選手の");
    if (choice == ScoreBook::MatchChoice::Season)
        heading += seasonName + QStringLiteral("の");
    else if (choice == ScoreBook::MatchChoice::Match)
        heading += matchDate + QStringLiteral("の");
    return heading + QStringLiteral("スコアシート");
}

Outcome WriteScoreSheetPage(const QString& path, const ScoreSheetRequest& request, const QDateTime& now)
{
    // The database and the selection are read before the file is touched:
    // a failure there leaves any earlier page as it was.
    auto [db, rows, failure] = OpenFirstScoreBookRow(request.databaseName, request.selection);
    if (!rows)
        return failure;

    PageFile page;
    if (!page.Open(path))
        return Outcome::CannotWrite;
    try {
        page.Lines(PageHead(request.texts, now));
        page.Line(QStringLiteral("<HR><center><Table border>"));
        writeHeadingRow(page, request.columns);
        qint64 games = 0;
        // The rows already stand on the first game when they arrive, so each row is written before
        // Next() is called; testing Next() first would lose that game.
        do {
            writeGameRow(page, *rows, request.columns);
            ++games;
        } while (rows->Next());
        // Set before Commit, so the count describes a page on disk only when the function returns
        // Written.
        if (request.gamesWritten)
            *request.gamesWritten = games;
        page.Line(QStringLiteral("</TR>"));
        page.Line(QStringLiteral("</Table><center><HR>"));
        // The set of rows is released before the database it was read from. Nothing below needs
        // either of them.
        rows.reset();
        db.reset();

        if (request.selection.OneMatchOfEverybody()) {
            const auto items =
                ReadNightResultFile(NightResultPath(request.matchSeasonText, request.matchNumberText));
            // Without a readable result the page is still written, just without the records under
            // the table.
            if (items)
                page.Line(QStringLiteral("<font color=") + PageColour(Role::AllFore) + QStringLiteral(">") +
                          RecordsText(*items, QStringLiteral("<BR>")) + QStringLiteral("</font>"));
        }
        page.Lines(PageFoot(request.texts));
    } catch (const dao::DbError&) {
        // Next() can still fail in the middle of the table. Commit is not reached then, so the
        // half-written page does not replace the earlier one.
        return Outcome::DatabaseUnreadable;
    } catch (const PageWriteError& e) {
        return e.outcome();
    }
    return page.Commit() ? Outcome::Written : Outcome::CannotWrite;
}

}
