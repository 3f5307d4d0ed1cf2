// Prints the program's reports through the system's default printer, as the
// standings and score book windows print them, with every message the
// printer shows written to standard output instead of a box. Used by
// tools/check_printing.sh against a real print queue.
//
//   print_check generate DATABASE      a small generated history to print from
//   print_check DATABASE standings-career | standings-season N | scorebook-season N
//
// Exit code 0 when the printer took the job, 1 when it said it could not
// print (the message is on standard output), 2 on wrong use.
#include "../bench/History.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/gui/Printer.h"
#include "platform/gui/UiScript.h"
#include "platform/print/PrintJob.h"
#include "records/ScoreBookListing.h"
#include "records/ScoreBookReport.h"
#include "records/StandingsReport.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: print_check DATABASE standings-career | standings-season N | scorebook-season N\n");
        return 2;
    }
    if (args[1] == QLatin1String("generate")) {
        // Two seasons of five nights among 140 players: a career list of two
        // pages and score books of several.
        QFile schema(QStringLiteral(SKV_SCHEMA_FILE));
        if (!schema.open(QIODevice::ReadOnly))
            return 2;
        HistoryShape shape;
        shape.seasons = 2;
        shape.nightsPerSeason = 5;
        shape.players = 140;
        try {
            const HistoryFacts facts = GenerateHistory(QString::fromUtf8(schema.readAll()), args[2], shape);
            std::printf("generated %d nights, %d player-games\n", facts.nights, facts.playerGames);
        } catch (const dao::DbError& e) {
            std::fprintf(stderr, "database: %s\n", e.what());
            return 2;
        }
        return 0;
    }
    const QString what = args[2];
    const QString season = args.value(3, QStringLiteral("1"));

    // The boxes are answered by a script, which records what they said; the
    // printer is the system's own all the same.
    UiScript::Session ui;
    UiScript::SetUnscriptedHandler([](const QString&) {});
    PrinterScript::UseSystemPrinter(true);

    PrintJob job;
    try {
        auto db = dao::Database::Open(args[1]);
        if (what == QLatin1String("standings-career") || what == QLatin1String("standings-season")) {
            const uint8_t mode = what == QLatin1String("standings-career") ? 0 : 1;
            std::optional<PrintJob> report = Standings::ReadReport(*db, mode, season, QString(), QString());
            if (!report) {
                std::fprintf(stderr, "no report\n");
                return 2;
            }
            job = *report;
        } else if (what == QLatin1String("scorebook-season")) {
            auto list = ScoreBook::OpenList(
                *db, ScoreBook::Criterion(QStringLiteral("0"), ScoreBook::MatchChoice::Season, season, QString()));
            ScoreBook::WriteReport(*list, job);
        } else {
            std::fprintf(stderr, "unknown report %s\n", qPrintable(what));
            return 2;
        }
    } catch (const dao::DbError& e) {
        std::fprintf(stderr, "database: %s\n", e.what());
        return 2;
    }
    std::printf("lines %d\n", job.lineCount());
    const bool printed = Printer::EndDoc(job);
    for (const UiScript::Shown& box : UiScript::ShownBoxes())
        std::printf("message %s\n", box.text.toUtf8().constData());
    std::printf("%s\n", printed ? "printed" : "not printed");
    return printed ? 0 : 1;
}
