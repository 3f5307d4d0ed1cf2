#include "records/KojinLists.h"

#include "evaluation/NightStore.h"
#include "platform/db/Database.h"
#include "records/ScoreBookListing.h"
#include "records/StandingsStatements.h"

namespace Kojin {

namespace {

const QString Head = QStringLiteral(
    "SELECT DISTINCTROW データ項目.ID, データ項目.選手ID, 選手.選手名, データ項目.試合ID, データ項目.ｹﾞｰﾑ, "
    "データ項目.優Ｐ, データ項目.上位, データ項目.S10, データ項目.ST, データ項目.SP, データ項目.SPF, データ項目.当日, "
    "データ項目.入賞, データ項目.競技点, データ項目.HCP, データ項目.試合日, マーク.M11, マーク.M12, マーク.M21, "
    "マーク.M22, マーク.M31, マーク.M32, マーク.M41, マーク.M42, マーク.M51, マーク.M52, マーク.M61, マーク.M62, "
    "マーク.M71, マーク.M72, マーク.M81, マーク.M82, マーク.M91, マーク.M92, マーク.M01, マーク.M02, マーク.M03, "
    "マーク.S1, マーク.S2, マーク.S3, マーク.S4, マーク.S5, マーク.S6, マーク.S7, マーク.S8, マーク.S9 FROM 選手 "
    "RIGHT JOIN (マーク INNER JOIN データ項目 ON マーク.ID = データ項目.ID) ON 選手.選手ID = データ項目.選手ID");

// What follows the head, for everybody and for one player (after the ID).
const std::array<QString, ListKinds> EverybodyTail{
    QStringLiteral("WHERE ((データ項目.優Ｐ)>0) ORDER BY データ項目.試合ID, データ項目.優Ｐ DESC;"),
    QStringLiteral("WHERE (データ項目.入賞='１着') ORDER BY データ項目.試合ID;"),
    QStringLiteral("ORDER BY データ項目.S10 DESC;"),
    QStringLiteral("ORDER BY データ項目.競技点 DESC;"),
    QStringLiteral("ORDER BY データ項目.試合ID,データ項目.ｹﾞｰﾑ;"),
    QStringLiteral("WHERE ((データ項目.当日)=1) ORDER BY データ項目.試合ID,データ項目.競技点 desc;"),
    QStringLiteral("ORDER BY データ項目.ST DESC,データ項目.試合ID;"),
    QStringLiteral("ORDER BY データ項目.SP DESC,データ項目.試合ID;"),
};
const std::array<QString, ListKinds> PlayerTail{
    QStringLiteral(") AND ((データ項目.優Ｐ)>0)) ORDER BY データ項目.試合ID, データ項目.優Ｐ DESC;"),
    QStringLiteral(") AND (データ項目.入賞='１着')) ORDER BY データ項目.試合ID;"),
    QStringLiteral(")) ORDER BY データ項目.S10 DESC;"),
    QStringLiteral(")) ORDER BY データ項目.競技点 DESC;"),
    QStringLiteral(")) ORDER BY データ項目.試合ID,データ項目.ｹﾞｰﾑ;"),
    QStringLiteral(") AND (データ項目.当日=1)) ORDER BY データ項目.試合ID;"),
    QStringLiteral(")) ORDER BY データ項目.ST DESC,データ項目.試合ID;"),
    QStringLiteral(")) ORDER BY データ項目.SP DESC,データ項目.試合ID;"),
};

const std::array<QString, ListKinds> Buttons{
    QStringLiteral("ﾎﾟｲﾝﾄ"),         QStringLiteral("一着"),        QStringLiteral(" 素点  最高点"),
    QStringLiteral("HCP込最高点"),    QStringLiteral("全て"),        QStringLiteral("その日最高点"),
    QStringLiteral("ｽﾄﾗｲｸ"),          QStringLiteral("スペア"),
};

// Menu item -> list, and the items' captions, in the menu's order.
constexpr std::array<int, ListKinds> MenuLists{1, 0, 5, 4, 2, 3, 6, 7};
const std::array<QString, ListKinds> Menus{
    QStringLiteral("一着"),       QStringLiteral("ポイント"),   QStringLiteral("その日の最高点"),
    QStringLiteral("全ゲーム"),   QStringLiteral("素点最高点"), QStringLiteral("HCP込み最高点（競技点）"),
    QStringLiteral("ストライク"), QStringLiteral("スペア"),
};

bool validKind(int kind) { return kind >= 0 && kind < ListKinds; }

}

QString ListQuery(int kind, bool everybody, const QString& playerIdText)
{
    if (!validKind(kind))
        return QString();
    if (everybody)
        return Head + QLatin1Char(' ') + EverybodyTail[kind];
    // The ID is written from its number, so the statement holds digits only there.
    return Head + QStringLiteral(" WHERE (((データ項目.選手ID)=") + Standings::StatementNumber(playerIdText)
           + PlayerTail[kind];
}

QString ButtonCaption(int kind)
{
    return validKind(kind) ? Buttons[kind] : QString();
}

QString MenuCaption(int menuItem)
{
    return validKind(menuItem) ? Menus[menuItem] : QString();
}

int ListOfMenuItem(int menuItem)
{
    return validKind(menuItem) ? MenuLists[menuItem] : -1;
}

QString EmptyMessage(int kind)
{
    switch (kind) {
    case 0: return QStringLiteral("ポイントのあるデータがありません");
    case 1: return QStringLiteral("一着データがありません");
    default: return QStringLiteral("データがありません");
    }
}

std::unique_ptr<dao::Recordset> OpenList(dao::Database& db, const QString& statement)
{
    // Only read, but opened as a set that follows the stored rows: a write
    // elsewhere in the program (a night saved, a game deleted in the score
    // book) then only makes it read on afresh, where a snapshot of a long
    // list would first read every row it has not reached.
    return db.OpenRecordset(statement, dao::RecordsetType::Dynaset);
}

const std::array<QString, 21>& BoxFields()
{
    static const std::array<QString, 21> fields = [] {
        std::array<QString, 21> f;
        for (int b = 0; b < 21; ++b)
            f[size_t(b)] = MarkColumn(b);
        return f;
    }();
    return fields;
}

const std::vector<GridColumn>& GridColumns()
{
    static const std::vector<GridColumn> columns = [] {
        std::vector<GridColumn> c{
            // Room for a name of six full-width characters ("佐々木　美咲").
            {QStringLiteral("選手名"), QStringLiteral("選手名"), 1200},
            {QStringLiteral("Ssn"), QStringLiteral("シーズンID"), 330},
            {QStringLiteral("Stg"), QStringLiteral("試合"), 330},
            {QStringLiteral("Gm"), QStringLiteral("ｹﾞｰﾑ"), 330},
            {QStringLiteral("Date"), QStringLiteral("試合日"), 1005},
            {QStringLiteral("Pnt"), QStringLiteral("優Ｐ"), 375},
            {QStringLiteral("入賞"), QStringLiteral("入賞"), 660},
            {QStringLiteral("素点"), QStringLiteral("S10"), 450},
            {QStringLiteral("競点"), QStringLiteral("競技点"), 450},
        };
        // The 21 box columns are the score book's own.
        const auto& book = ScoreBook::GridColumns();
        c.insert(c.end(), book.begin() + ScoreBook::GridFirstBox, book.begin() + ScoreBook::GridFirstBox + 21);
        c.push_back({QStringLiteral("試合日"), QStringLiteral("試合日"), 1005});
        c.push_back({QStringLiteral("試合ID"), QStringLiteral("試合ID"), 600});
        c.push_back({QStringLiteral("選手ID"), QStringLiteral("会場名"), 600});
        return c;
    }();
    return columns;
}

}
