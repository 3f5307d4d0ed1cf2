/*
 * Supplies the score book's list: the SQL that joins the games with their marks, players, matches,
 * venues and seasons, the condition built from the window's boxes, and the layout of the grid.
 * Criterion turns the box texts into a condition, which OpenList applies to the opened listing.
 * GridColumns names listing fields, while the Col constants give their positions, so a change to
 * the select list has to be carried into both.
 */
#include "records/ScoreBookListing.h"

#include "platform/db/Database.h"
#include "platform/text/NumberForms.h"
#include "platform/text/Numbers.h"

namespace ScoreBook {

// The fields stand in the order of the Col constants, from ID at 0 to シーズン名 at 43; a field
// inserted in the middle would shift every later position.
const QString ListingQuery = QStringLiteral(
    "SELECT DISTINCTROW データ項目.ID, マーク.S1, マーク.S2, マーク.S3, マーク.S4, マーク.S5, マーク.S6, マーク.S7, "
    "マーク.S8, マーク.S9, 選手.選手名, 試合.シーズンID, 試合.試合, データ項目.ｹﾞｰﾑ, データ項目.優Ｐ, データ項目.入賞, "
    "データ項目.S10, データ項目.競技点, マーク.M11, マーク.M12, マーク.M21, マーク.M22, マーク.M31, マーク.M32, "
    "マーク.M41, マーク.M42, マーク.M51, マーク.M52, マーク.M61, マーク.M62, マーク.M71, マーク.M72, マーク.M81, "
    "マーク.M82, マーク.M91, マーク.M92, マーク.M01, マーク.M02, マーク.M03, データ項目.試合日, 会場.会場名, "
    "データ項目.試合ID, データ項目.選手ID, シーズン.シーズン名 FROM シーズン RIGHT JOIN (マーク INNER JOIN (選手 "
    "INNER JOIN (試合 INNER JOIN (会場 RIGHT JOIN データ項目 ON 会場.会場ID = データ項目.会場ID) ON 試合.試合ID = "
    "データ項目.試合ID) ON 選手.選手ID = データ項目.選手ID) ON マーク.ID = データ項目.ID) ON シーズン.シーズンID = "
    "試合.シーズンID ORDER BY 試合.シーズンID, 試合.試合, データ項目.ｹﾞｰﾑ;");

namespace {

QString plainNumberOf(const QString& text)
{
    return NumberForms::plain(Numbers::leadingNumber(text));
}

}

QString Criterion(const QString& playerValue, MatchChoice choice, const QString& seasonValue,
                  const QString& matchValue)
{
    const double player = Numbers::leadingNumber(playerValue);
    // The player condition brings its own " and ", so that a season or match condition can follow
    // directly; for player 0 it is empty and the other condition stands alone.
    const QString playerPart =
        player != 0 ? QStringLiteral("選手ID = ") + NumberForms::plain(player) + QStringLiteral(" and ") : QString();
    // An empty season or match box does not drop its condition: it gives シーズンID = 0 or 試合ID = 0.
    switch (choice) {
    case MatchChoice::Season: return playerPart + QStringLiteral("シーズンID = ") + plainNumberOf(seasonValue);
    case MatchChoice::Match: return playerPart + QStringLiteral("試合ID = ") + plainNumberOf(matchValue);
    case MatchChoice::All: break;
    }
    // Without a match condition the player part loses its "and " (one blank stays).
    return playerPart.isEmpty() ? QString() : playerPart.left(playerPart.size() - 4);
}

std::unique_ptr<dao::Recordset> OpenList(dao::Database& db, const QString& criterion)
{
    std::unique_ptr<dao::Recordset> query = db.OpenRecordset(ListingQuery, dao::RecordsetType::Dynaset);
    if (criterion.isEmpty())
        return query;
    // As in DAO, a filter acts on sets opened from this one afterwards, so the second
    // OpenRecordset is what narrows the rows.
    query->SetFilter(criterion);
    return query->OpenRecordset();
}

const std::vector<GridColumn>& GridColumns()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<GridColumn> columns = [] {
        std::vector<GridColumn> c{
            {QStringLiteral("選手名"), QStringLiteral("選手名"), 1035},
            {QStringLiteral("Date"), QStringLiteral("試合日"), 1005},
            {QStringLiteral("Ss"), QStringLiteral("シーズンID"), 330},
            {QStringLiteral("St"), QStringLiteral("試合"), 330},
            {QStringLiteral("G"), QStringLiteral("ｹﾞｰﾑ"), 255},
            {QStringLiteral("P"), QStringLiteral("優Ｐ"), 315},
            {QStringLiteral("入賞"), QStringLiteral("入賞"), 660},
            {QStringLiteral("素"), QStringLiteral("S10"), 405},
            {QStringLiteral("競"), QStringLiteral("競技点"), 405},
        };
        // The 21 boxes, each wide enough for a mark of two characters (a
        // split's "8s"): the frame number over the first box of each frame;
        // "１" and "０" over the tenth frame's first two boxes read as "10".
        constexpr double box = 285;
        static const char16_t* const frameDigits[] = {u"１", u"２", u"３", u"４", u"５", u"６", u"７", u"８", u"９"};
        // Frame f takes grid columns 7 + 2f and 8 + 2f: frame 1 has 9 and 10, frame 9 has 25 and
        // 26, which leaves 27 to 29 for the tenth.
        for (int f = 1; f <= 9; ++f) {
            c.push_back({QString::fromUtf16(frameDigits[f - 1]), QStringLiteral("M%1%2").arg(f).arg(1), box});
            c.push_back({QString(), QStringLiteral("M%1%2").arg(f).arg(2), box});
        }
        c.push_back({QStringLiteral("１"), QStringLiteral("M01"), box});
        c.push_back({QStringLiteral("０"), QStringLiteral("M02"), box});
        c.push_back({QString(), QStringLiteral("M03"), box});
        // The venue has to land on 30 and S1 on 31, the values of GridVenue and GridFirstScore.
        c.push_back({QStringLiteral("会場名"), QStringLiteral("会場名"), 1200});
        for (int s = 1; s <= 9; ++s)
            c.push_back({QString(), QStringLiteral("S%1").arg(s), 405});
        return c;
    }();
    return columns;
}

bool IsSharedColumn(int gridColumn)
{
    // Column 1, 試合日, is left out because it comes from データ項目, the game's own row.
    return gridColumn == 0 || gridColumn == 2 || gridColumn == 3 || gridColumn == GridVenue;
}

}
