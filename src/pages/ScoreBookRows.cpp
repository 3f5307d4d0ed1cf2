/*
 * Builds one SELECT over the saved query, runs it, and hands out its rows one step at a time. The
 * constructor checks the query and its columns against the catalogue, turns the selection into
 * conditions with bound numbers and prepares the statement; Next then moves it, and Value and Box
 * read the row it stands on. The select list follows the order of the Column enum, so a position
 * in one is a position in the other. OpenFirstScoreBookRow wraps this for writers and returns with
 * the first row already fetched.
 */
#include "pages/ScoreBookRows.h"

#include "platform/db/Database.h"
#include "platform/db/SqlTokens.h"
#include "platform/text/Numbers.h"

#include <cmath>

namespace Pages {

namespace {

const QString QueryName = QStringLiteral("スコアブック");

// The limit 9.0e15 lies just below 2^53 (about 9.007e15), so every whole double that passes it
// converts to qlonglong exactly. Infinity and NaN fail isfinite and are bound as doubles.
QVariant boundNumber(double value)
{
    // Whole numbers are bound as integers; a fraction can match no key and is
    // bound as it is, so that it selects nothing, as it would in the criterion.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.0e15)
        return QVariant(qlonglong(value));
    return QVariant(value);
}

// The query's own spelling of a column, matched without case and width.
QString columnOf(const dao::TableInfo& query, const QString& name)
{
    const dao::ColumnInfo* column = query.column(name);
    if (!column)
        throw dao::DbError(QStringLiteral("%1 has no column %2").arg(query.name, name));
    return dao::quoteName(column->name);
}

}

// Box i below 18 is frame i / 2 + 1, ball i % 2 + 1: i = 5 gives M32. Boxes 18 to 20 are M01 to
// M03. The list is built on the first call and the reference stays valid afterwards.
const QStringList& BoxColumnNames()
{
    static const QStringList names = [] {
        QStringList n;
        for (int f = 1; f <= 9; ++f)
            n << QStringLiteral("M") + QString::number(f) + QLatin1Char('1')
              << QStringLiteral("M") + QString::number(f) + QLatin1Char('2');
        n << QStringLiteral("M01") << QStringLiteral("M02") << QStringLiteral("M03");
        return n;
    }();
    return names;
}

ScoreBookSelection ScoreBookSelection::FromTexts(const QString& playerText, ScoreBook::MatchChoice choice,
                                                 const QString& seasonText, const QString& matchText)
{
    ScoreBookSelection s;
    s.player = Numbers::leadingNumber(playerText);
    s.choice = choice;
    s.season = Numbers::leadingNumber(seasonText);
    s.match = Numbers::leadingNumber(matchText);
    return s;
}

ScoreBookRows::ScoreBookRows(dao::Database& db, const ScoreBookSelection& selection)
{
    const dao::TableInfo* query = db.catalog().find(QueryName);
    if (!query || !query->isView)
        throw dao::DbError(QStringLiteral("no saved query ") + QueryName);

    // These nine must stay in the order of the Column enum, PlayerName to SeasonName. The boxes
    // follow from position 9 (FirstBox), so Box(20) reads position 29, M03.
    static const char* const fields[] = {"選手名", "シーズンID", "試合", "ゲーム", "優p",
                                         "入賞",   "s10",        "競技点", "シーズン名"};
    QStringList select;
    for (const char* f : fields)
        select << columnOf(*query, QString::fromUtf8(f));
    for (const QString& box : BoxColumnNames())
        select << columnOf(*query, box);

    QStringList conditions;
    QVector<QVariant> parameters;
    // Only the player has a number that lifts the condition. With Season or Match chosen, an ID of
    // 0 still becomes a condition and selects just the rows with that ID.
    if (selection.player != 0) {
        conditions << columnOf(*query, QStringLiteral("選手ID")) + QStringLiteral(" = ?");
        parameters << boundNumber(selection.player);
    }
    if (selection.choice == ScoreBook::MatchChoice::Season) {
        conditions << columnOf(*query, QStringLiteral("シーズンID")) + QStringLiteral(" = ?");
        parameters << boundNumber(selection.season);
    } else if (selection.choice == ScoreBook::MatchChoice::Match) {
        conditions << columnOf(*query, QStringLiteral("試合ID")) + QStringLiteral(" = ?");
        parameters << boundNumber(selection.match);
    }

    // A saved query in an order of its own is narrowed inside, then put in
    // that order; otherwise its rows are read as it gives them.
    const bool ordered = !query->orderColumns.isEmpty();
    sql_ = QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
           (ordered ? QStringLiteral("(") + query->unorderedSelect + QStringLiteral(")")
                    : dao::quoteName(query->name));
    if (!conditions.isEmpty())
        sql_ += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    if (ordered)
        sql_ += QStringLiteral(" ORDER BY ") + query->orderColumns;

    // Each condition was added together with its parameter, so the question marks and the values
    // run in the same order; bind counts from 1.
    statement_ = std::make_unique<dao::SqlStatement>(db.handle(), sql_);
    for (int i = 0; i < parameters.size(); ++i)
        statement_->bind(i + 1, parameters.at(i));
}

// Defined here because the header only forward-declares SqlStatement, and unique_ptr needs the
// complete type to delete it.
ScoreBookRows::~ScoreBookRows() = default;

bool ScoreBookRows::Next()
{
    return statement_->step();
}

QVariant ScoreBookRows::Value(Column column) const
{
    return statement_->value(int(column));
}

QString ScoreBookRows::Box(int i) const
{
    const QVariant v = statement_->value(int(FirstBox) + i);
    return v.isNull() ? QStringLiteral("  ") : v.toString();
}

// On success the first row is already current, so a caller must use it before calling Next, as a
// do-while loop does; a plain while loop would lose the first game.
FirstScoreBookRow OpenFirstScoreBookRow(const QString& databaseName, const ScoreBookSelection& selection)
{
    FirstScoreBookRow first;
    try {
        first.db = dao::Database::Open(databaseName);
        first.rows = std::make_unique<ScoreBookRows>(*first.db, selection);
        if (!first.rows->Next()) {
            first.rows.reset();
            first.failure = Outcome::NoRows;
        }
    } catch (const dao::DbError&) {
        // Next can throw after rows has been set. Callers take a null rows as the sign of failure,
        // so it has to be cleared here too.
        first.rows.reset();
        first.failure = Outcome::DatabaseUnreadable;
    }
    return first;
}

}
