// Build step: creates the delivered database from the schema file when the
// program folder has none. A database that holds data is never touched. A
// database that this step made from an older schema and that still holds
// nothing but the delivered rows is made again, so that a build folder
// follows changes of the schema.
#include "platform/db/Database.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/SqlTokens.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// Marks files made by this step ("SKV3").
constexpr int ApplicationId = 0x534B5633;

int fingerprint(const QByteArray& schema)
{
    const QByteArray hash = QCryptographicHash::hash(schema, QCryptographicHash::Sha1);
    return int((quint32(quint8(hash[0])) << 24 | quint32(quint8(hash[1])) << 16 | quint32(quint8(hash[2])) << 8
                | quint32(quint8(hash[3])))
               & 0x7fffffffu);
}

qint64 pragma(dao::Database& db, const char* name)
{
    dao::SqlStatement st(db.handle(), QStringLiteral("PRAGMA %1").arg(QLatin1String(name)));
    return st.step() ? st.value(0).toLongLong() : 0;
}

qint64 storedRows(dao::Database& db)
{
    qint64 rows = 0;
    for (const dao::TableInfo& table : db.catalog().all()) {
        if (table.isView)
            continue;
        dao::SqlStatement count(db.handle(), QStringLiteral("SELECT count(*) FROM %1").arg(dao::quoteName(table.name)));
        if (count.step())
            rows += count.value(0).toLongLong();
    }
    return rows;
}

// Whether `target` is an outdated delivered database without data of its own.
bool replaceable(const QString& target, int schemaFingerprint, qint64 deliveredRows)
{
    try {
        auto db = dao::Database::Open(target);
        const qint64 application = pragma(*db, "application_id");
        if (application == ApplicationId)
            return pragma(*db, "user_version") != schemaFingerprint && storedRows(*db) <= deliveredRows;
        return application == 0 && storedRows(*db) == 0;
    } catch (const dao::DbError&) {
        return false;
    }
}

}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_database SCHEMA.sql TARGET.mdb\n");
        return 2;
    }
    const QString schemaPath = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    QFile schemaFile(schemaPath);
    if (!schemaFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray schema = schemaFile.readAll();
    const int schemaFingerprint = fingerprint(schema);

    const QString temp = target + QStringLiteral(".tmp");
    QFile::remove(temp);
    try {
        QFileInfo(target).absoluteDir().mkpath(QStringLiteral("."));
        {
            auto db = dao::Database::Create(temp);
            db->ExecuteScript(QString::fromUtf8(schema));
            db->run(QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId));
            db->run(QStringLiteral("PRAGMA user_version = %1").arg(schemaFingerprint));
            const qint64 deliveredRows = storedRows(*db);
            if (QFileInfo::exists(target)) {
                if (!replaceable(target, schemaFingerprint, deliveredRows)) {
                    db.reset();
                    QFile::remove(temp);
                    return 0;
                }
                std::fprintf(stderr, "make_database: %s was made from an older schema; made again\n", argv[2]);
            }
        }
        QFile::remove(target);
        if (!QFile::rename(temp, target)) {
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const dao::DbError& e) {
        std::fprintf(stderr, "schema failed: %s\n", e.what());
        QFile::remove(temp);
        return 1;
    }
    return 0;
}
