/*
 * Collects the whole page in memory before a file is opened, so a failure while reading cannot
 * leave a half-written page. Lines appends the chosen sections in page order, which differs from
 * the order of their numbers, and reports trouble by throwing. Write turns the two expected kinds
 * of exception into false and then hands the finished lines to the page file.
 */
#include "flash/FlashPage.h"

#include "flash/FlashGames.h"
#include "flash/FlashSections.h"
#include "flash/FlashStatistics.h"
#include "flash/ResultRows.h"
#include "pages/NightResultFile.h"
#include "pages/PageFile.h"
#include "pages/PageSkeleton.h"
#include "pages/PageWriteError.h"
#include "platform/db/Database.h"

#include <memory>
#include <optional>

namespace {

using Pages::Outcome;
using Pages::PageWriteError;

// The skeleton's head, its heading centred in lower case and followed by a rule.
QStringList head(const FlashPage::Request& r)
{
    QStringList lines = Pages::PageHead({r.title, r.heading, r.description}, r.writtenAt);
    lines[9].replace(QStringLiteral("<CENTER>"), QStringLiteral("<center>"));
    lines[11] += QStringLiteral("<HR>");
    return lines;
}

void descriptionBox(QStringList& page, const QString& description)
{
    page << QStringLiteral("<center><TABLE border=1><TR><TD>") << description
         << QStringLiteral("</TD></TR></Table></center><HR>");
}

} // namespace

QStringList FlashPage::Lines(const Request& r)
{
    const FlashSections::Colours colours = FlashSections::Colours::Current();
    QStringList page = head(r);

    page << QStringLiteral("<center><TABLE border= 1>");
    if (r.sections[Rankings] || r.sections[Records]) {
        // Read once for both sections, and only if one of them is chosen; otherwise a missing
        // result file does not matter.
        const std::optional<Pages::NightResultItems> items = Pages::ReadNightResultFile(r.resultFile);
        if (!items)
            throw PageWriteError(Outcome::CannotWrite, "the night result file cannot be read");
        if (r.sections[Rankings])
            page << QStringLiteral("<TR><TD align=left>") << ResultRows::Rankings(*items)
                 << QStringLiteral("</TD></TR>");
        if (r.sections[Records])
            page << QStringLiteral("<TR><TD align=left>")
                 << QStringLiteral("<font color=") + colours.allFore + QLatin1Char('>') + ResultRows::Records(*items)
                        + QStringLiteral("</font>")
                 << QStringLiteral("<BR></TD></TR>");
    }
    page << QStringLiteral("</TABLE><HR><BR></CENTER>");
    descriptionBox(page, r.description);

    // The database is opened once, by the first section that reads it, and
    // the night's games are read once for both sections that show them.
    std::shared_ptr<dao::Database> db;
    // A page with only placings and records never gets here, so it can be written without the
    // database.
    auto database = [&]() -> dao::Database& {
        if (!db)
            db = dao::Database::Open(r.database);
        return *db;
    };
    // The optional tells "not read yet" from "read, but no games".
    std::optional<QVector<FlashGame>> games;
    auto nightGames = [&]() -> const QVector<FlashGame>& {
        if (!games)
            games = FlashGames::Read(database(), r.night.matchId);
        return *games;
    };
    if (r.sections[ScoreSheet]) {
        // The score sheet shows the night: a night without games is no night to report.
        if (nightGames().isEmpty())
            throw PageWriteError(Outcome::NoRows, "the night has no games");
        FlashSections::ScoreSheet(page, nightGames(), colours);
    }
    // Unlike the score sheet, the score book accepts a night without games and then shows its
    // heading without cards.
    if (r.sections[ScoreBook])
        FlashSections::ScoreBook(page, nightGames(), colours);
    // The order of this list is the order on the page: the match table comes first although its
    // section number is the highest.
    const std::pair<Section, FlashStatistics::Table> tables[] = {{MatchTable, FlashStatistics::Table::Match},
                                                                 {SeasonTable, FlashStatistics::Table::Season},
                                                                 {CareerTable, FlashStatistics::Table::Career}};
    for (const auto& [section, table] : tables)
        if (r.sections[section])
            FlashSections::StatisticsTable(page, table, FlashStatistics::Read(database(), table, r.night), colours);

    descriptionBox(page, r.description);
    page << QStringLiteral("<HR>") << QStringLiteral("</BODY></HTML>");
    return page;
}

bool FlashPage::Write(const Request& request)
{
    QStringList lines;
    try {
        lines = Lines(request);
    } catch (const dao::DbError&) {
        return false;
    } catch (const PageWriteError&) {
        return false;
    }
    Pages::PageFile page;
    if (!page.Open(request.path))
        return false;
    page.Lines(lines);
    // The result of Commit is the result of the whole write, so true is given only after this last
    // step.
    return page.Commit();
}
