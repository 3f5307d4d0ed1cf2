#pragma once
// The season table and the career table of the individual records: one row
// per season and one career row, for the chosen player or for everybody
// together, read from the database's saved statistics queries.
#include <QString>

#include <vector>

namespace Kojin {

// `playerIdText` is the text of Txt_Sensyu(0), read as its leading number and
// written as a plain decimal number; not used for everybody.
QString SeasonQuery(bool everybody, const QString& playerIdText);
QString CareerQuery(bool everybody, const QString& playerIdText);

// A column of both grids: caption, bound field, width in twips and the grid's
// number format ("Percent", "Fixed" or none).
struct TableColumn {
    QString caption;
    QString field;
    double widthTwips;
    QString format;
};
// The twelve columns; the first is captioned "ｼ-ｽﾞﾝ" in the season grid and
// "ｼｰｽﾞﾝ" in the career grid, where it shows the number of seasons played.
std::vector<TableColumn> TableColumns(bool career);

}
