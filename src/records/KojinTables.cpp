#include "records/KojinTables.h"

#include "platform/text/NumberForms.h"
#include "platform/text/Numbers.h"

namespace Kojin {

namespace {

QString plainId(const QString& text)
{
    return NumberForms::plain(Numbers::leadingNumber(text));
}

}

QString SeasonQuery(bool everybody, const QString& playerIdText)
{
    if (everybody)
        return QStringLiteral("SELECT * FROM 全選手成績２");
    return QStringLiteral("SELECT * FROM 選手別成績２ where 選手ID=") + plainId(playerIdText);
}

QString CareerQuery(bool everybody, const QString& playerIdText)
{
    if (everybody)
        return QStringLiteral("SELECT * FROM 全選手通算成績２");
    return QStringLiteral("SELECT * FROM 選手別通算成績２ where 選手ID=") + plainId(playerIdText);
}

std::vector<TableColumn> TableColumns(bool career)
{
    const QString percent = QStringLiteral("Percent");
    const QString fixed = QStringLiteral("Fixed");
    return {
        {career ? QStringLiteral("ｼｰｽﾞﾝ") : QStringLiteral("ｼ-ｽﾞﾝ"), QStringLiteral("シーズンID"), 570, QString()},
        {QStringLiteral("ｹﾞｰﾑ数"), QStringLiteral("ｹﾞｰﾑ数"), 630, QString()},
        {QStringLiteral("優Ｐ計"), QStringLiteral("優Ｐ計"), 660, QString()},
        {QStringLiteral("上位"), QStringLiteral("上位"), 570, QString()},
        {QStringLiteral("上位率"), QStringLiteral("上位率"), 780, percent},
        {QStringLiteral("合計点"), QStringLiteral("合計点"), 810, QString()},
        {QStringLiteral("平均点"), QStringLiteral("平均点"), 750, fixed},
        {QStringLiteral("ST"), QStringLiteral("ST"), 600, QString()},
        {QStringLiteral("ST平均"), QStringLiteral("ST平均"), 690, fixed},
        {QStringLiteral("スペア"), QStringLiteral("スペア"), 630, QString()},
        {QStringLiteral("ｽﾍﾟｱﾐｽ"), QStringLiteral("ｽﾍﾟｱﾐｽ"), 690, QString()},
        {QStringLiteral("スペア率"), QStringLiteral("スペア率"), 780, percent},
    };
}

}
