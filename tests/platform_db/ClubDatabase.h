#pragma once
// A program folder with a copy of the delivered database holding the small
// club of fixtures/db/club_nights.sql, and helpers to read whole columns.
#include "platform/db/Database.h"
#include "TempProgramFolder.h"

#include <QFile>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

#include <memory>

inline QString fixtureText(const QString& name)
{
    QFile file(QStringLiteral(SKV_FIXTURE_DIR "/db/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

class ClubDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::make_unique<TempProgramFolder>(true);
        const QString fixture = fixtureText(QStringLiteral("club_nights.sql"));
        ASSERT_FALSE(fixture.isEmpty());
        dao::Database::Open(QStringLiteral("skorvik.mdb"))->ExecuteScript(fixture);
    }

    static std::shared_ptr<dao::Database> open() { return dao::Database::Open(QStringLiteral("skorvik.mdb")); }

    std::unique_ptr<TempProgramFolder> folder_;
};

// The values of one field over every row, from the first; Null reads as "<null>".
inline QStringList columnOf(dao::Recordset& rs, const QString& field)
{
    QStringList values;
    if (rs.RecordCount() == 0)
        return values;
    for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext()) {
        const QVariant v = rs.Field(field);
        values << (v.isNull() ? QStringLiteral("<null>") : v.toString());
    }
    return values;
}

inline int countRows(dao::Database& db, const QString& source)
{
    return db.OpenRecordset(source, dao::RecordsetType::Snapshot)->RecordCount();
}
