// The database layer on a long history: generates (once, then reuses) a
// seeded twenty-year club history in a copy of the delivered database, then
// times every operation of the Parts through the layer and with bare SQLite
// and prints the table. Run it with `make bench`.
//
//   skorvik_bench [--only TEXT] [--budget MS] [--size N] [--seasons N] [--nights N] [--regenerate]
//
// --size N: a history N times as long (N times the seasons), kept beside the others.
#include "History.h"
#include "Harness.h"
#include "Operations.h"
#include "QueryPlan.h"

#include "platform/ProgramFolder.h"
#include "platform/settings/SettingsStore.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int GeneratorVersion = 1;
constexpr double RatioTarget = 1.5;

QString argument(const QStringList& args, const QString& name, const QString& fallback)
{
    const qsizetype i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
}

}

int main(int argc, char** argv)
{
    // The data controls are part of what is timed; they need no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    HistoryShape shape;
    const int size = std::max(1, argument(args, QStringLiteral("--size"), QStringLiteral("1")).toInt());
    shape.seasons = argument(args, QStringLiteral("--seasons"), QString::number(20 * size)).toInt();
    shape.nightsPerSeason = argument(args, QStringLiteral("--nights"), QStringLiteral("50")).toInt();
    const QString only = argument(args, QStringLiteral("--only"), QString());
    const double budget = argument(args, QStringLiteral("--budget"), QStringLiteral("1500")).toDouble();

    QFile schemaFile(QStringLiteral(SKV_SCHEMA_FILE));
    if (!schemaFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read the schema %s\n", SKV_SCHEMA_FILE);
        return 1;
    }
    const QByteArray schema = schemaFile.readAll();

    // The generated history is kept beside the program, named for what it was made from.
    const QString benchDir = QCoreApplication::applicationDirPath();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(schema);
    hash.addData(QByteArray::number(GeneratorVersion));
    const QString key = QString::fromLatin1(hash.result().toHex().left(10));
    const QString history = QStringLiteral("%1/history-%2x%3-%4.mdb").arg(benchDir).arg(shape.seasons).arg(shape.nightsPerSeason).arg(key);
    HistoryFacts facts;
    try {
        if (args.contains(QStringLiteral("--regenerate")) || !QFileInfo::exists(history)) {
            std::fprintf(stderr, "generating the history (%d seasons of %d nights)...\n", shape.seasons, shape.nightsPerSeason);
            QElapsedTimer timer;
            timer.start();
            // Histories made from an older schema are of no more use.
            const QString pattern = QStringLiteral("history-%1x%2-*.mdb").arg(shape.seasons).arg(shape.nightsPerSeason);
            for (const QString& old : QDir(benchDir).entryList({pattern}, QDir::Files))
                QFile::remove(benchDir + QLatin1Char('/') + old);
            facts = GenerateHistory(QString::fromUtf8(schema), history + QStringLiteral(".tmp"), shape);
            QFile::remove(history);
            QFile::rename(history + QStringLiteral(".tmp"), history);
            std::fprintf(stderr, "generated in %.1f s\n", double(timer.elapsed()) / 1000);
        }
        // A fresh working copy: the save writes into it.
        const QString program = benchDir + QStringLiteral("/program");
        QDir().mkpath(program);
        const QString work = program + QStringLiteral("/skorvik.mdb");
        QFile::remove(work);
        if (!QFile::copy(history, work)) {
            std::fprintf(stderr, "cannot copy the history to %s\n", work.toUtf8().constData());
            return 1;
        }
        QFile(work).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        ProgramFolder::setPath(program);
        QDir::setCurrent(program);
        // The start-up check remembers its day in a settings store of the benchmark's own.
        SettingsStore::setLocation(program + QStringLiteral("/settings"));
        facts = ReadHistoryFacts(work);

        std::printf("history: %d nights, %d player-games, %.0f MB; SQLite %s\n", facts.nights, facts.playerGames,
                    double(QFileInfo(work).size()) / 1e6, sqlite3_libversion());
        std::printf("player of the one-player rows: %d (%d games); newest season %d, newest match %d\n\n",
                    facts.busiestPlayer, facts.busiestPlayerGames, facts.lastSeason, facts.lastMatch);
        std::fflush(stdout);

        // --plan SQL: how SQLite carries out a statement on the history (bare SQL,
        // or the program's dialect as the layer translates it with --translate).
        const QString plan = argument(args, QStringLiteral("--plan"), QString());
        if (!plan.isEmpty()) {
            PrintQueryPlan(work, plan, args.contains(QStringLiteral("--translate")));
            return 0;
        }

        Harness harness(budget);
        QVector<Timing> timings;
        for (const Operation& op : BenchOperations(work, facts)) {
            if (!only.isEmpty() && !(op.group + QStringLiteral(": ") + op.name).contains(only, Qt::CaseInsensitive))
                continue;
            timings.push_back(harness.run(op));
        }
        std::printf("\n");
        Harness::print(timings, RatioTarget);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "benchmark failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
