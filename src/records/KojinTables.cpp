/*
 * Supplies the SQL for the season and career grids and the column layout both share. Each
 * statement reads one of two saved queries, either unfiltered for everybody or narrowed to one
 * 選手ID. Because the statements select every field, the grids rely on the saved queries returning
 * the field names listed in the columns.
 */
#include "records/KojinTables.h"

#include "records/StandingsStatements.h"

namespace Kojin {

QString SeasonQuery(bool everybody, const QString& playerIdText)
{
    // Returns before the ID text is looked at, so its content has no effect here.
    if (everybody)
        return QStringLiteral("SELECT * FROM 全選手成績２");
    // The box text is joined into the SQL only after StatementNumber has turned it into a number.
    return QStringLiteral("SELECT * FROM 選手別成績２ where 選手ID=") + Standings::StatementNumber(playerIdText);
}

QString CareerQuery(bool everybody, const QString& playerIdText)
{
    if (everybody)
        return QStringLiteral("SELECT * FROM 全選手通算成績２");
    return QStringLiteral("SELECT * FROM 選手別通算成績２ where 選手ID=") + Standings::StatementNumber(playerIdText);
}

// Only the first caption depends on the flag; fields, widths and formats are the same for both
// grids.
std::vector<TableColumn> TableColumns(bool career)
{
    const QString percent = QStringLiteral("Percent");
    const QString fixed = QStringLiteral("Fixed");
    // Wide enough for everybody's career totals of a long history (a total
    // of pins runs to eight digits).
    return {
        {career ? QStringLiteral("ｼｰｽﾞﾝ") : QStringLiteral("ｼ-ｽﾞﾝ"), QStringLiteral("シーズンID"), 450, QString()},
        {QStringLiteral("ｹﾞｰﾑ数"), QStringLiteral("ｹﾞｰﾑ数"), 720, QString()},
        {QStringLiteral("優Ｐ計"), QStringLiteral("優Ｐ計"), 630, QString()},
        {QStringLiteral("上位"), QStringLiteral("上位"), 630, QString()},
        {QStringLiteral("上位率"), QStringLiteral("上位率"), 705, percent},
        {QStringLiteral("合計点"), QStringLiteral("合計点"), 900, QString()},
        {QStringLiteral("平均点"), QStringLiteral("平均点"), 705, fixed},
        {QStringLiteral("ST"), QStringLiteral("ST"), 720, QString()},
        {QStringLiteral("ST平均"), QStringLiteral("ST平均"), 600, fixed},
        {QStringLiteral("スペア"), QStringLiteral("スペア"), 720, QString()},
        {QStringLiteral("ｽﾍﾟｱﾐｽ"), QStringLiteral("ｽﾍﾟｱﾐｽ"), 720, QString()},
        {QStringLiteral("スペア率"), QStringLiteral("スペア率"), 705, percent},
    };
}

}
