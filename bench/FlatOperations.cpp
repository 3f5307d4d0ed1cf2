// What a user waits for that must not grow with the length of the history:
// the start-up's database check, Ctrl+End in the score book's list (time and
// memory), and the exact counts of a long list and of an aggregate.
#include "Bare.h"
#include "Operations.h"
#include "Statements.h"

#include "frame/StartupDatabase.h"
#include "platform/db/Database.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "records/ScoreBookListing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QEventLoop>
#include <QTimer>
#include <sqlite3.h>

#include <memory>

namespace {

const QString LayerFile = QStringLiteral("skorvik.mdb");
constexpr int LastScreen = 30;
constexpr int UserReadsMs = 500;

// The score book window's list: its data control and grid, as "表　　　示"
// leaves them (the first screen shown).
struct ScoreBookWindow {
    std::shared_ptr<dao::Database> db;
    std::unique_ptr<QWidget> window;
    DataControl* data = nullptr;
    DataGrid* grid = nullptr;

    void open(const QString& criterion)
    {
        window.reset();
        db = dao::Database::Open(LayerFile);
        window = std::make_unique<QWidget>();
        window->resize(900, 600);
        data = new DataControl(window.get(), QStringLiteral("data_score"));
        grid = new DataGrid(window.get());
        grid->resize(880, 580);
        for (const ScoreBook::GridColumn& c : ScoreBook::GridColumns())
            grid->AddColumn(c.caption, c.field, c.widthTwips);
        grid->SetDataSource(data);
        data->SetRecordset(db, ScoreBook::OpenList(*db, criterion));
    }
    void close()
    {
        window.reset();
        db.reset();
    }
    // Ctrl+End in the grid, then the last screen as the grid shows it.
    Digest ctrlEnd() const
    {
        grid->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QApplication::sendEvent(grid, &press);
        Digest d;
        const int last = data->RowCount() - 1;
        if (data->CurrentRow() != last)
            return d; // not at the end: the digest differs from bare's
        for (int row = std::max(0, last - LastScreen + 1); row <= last; ++row) {
            for (int col = 0; col < grid->ColumnCount(); ++col)
                d.value(data->Value(row, data->FieldIndex(grid->ColumnField(col))));
            d.endRow();
        }
        return d;
    }
};

QStringList gridFields()
{
    QStringList fields;
    for (const ScoreBook::GridColumn& c : ScoreBook::GridColumns())
        fields << c.field;
    return fields;
}

// Bare: the list counted, then its last screen read in the reverse order.
Digest bareLastScreen(const QString& path)
{
    BareDb db(path);
    QString sql = BareText::scoreBookListing(0, 0, 0, 0);
    const qsizetype order = sql.lastIndexOf(QStringLiteral(" ORDER BY "));
    BareQuery count(db, QStringLiteral("SELECT count(*) FROM (%1)").arg(sql.left(order)));
    count.step();
    const qint64 rows = count.integer(0);
    const int screen = int(std::min<qint64>(rows, LastScreen));
    sql = sql.left(order) + QStringLiteral(" ORDER BY 試合.シーズンID DESC, 試合.試合 DESC, データ項目.ｹﾞｰﾑ DESC, "
                                           "データ項目.ID DESC LIMIT %1").arg(screen);
    BareQuery q(db, sql);
    QVector<int> columns;
    for (const QString& f : gridFields())
        columns << q.columnIndex(f);
    QVector<QVector<QVariant>> last;
    while (q.step()) {
        QVector<QVariant> row;
        for (int c : columns)
            row << q.value(c);
        last.prepend(row);
    }
    Digest d;
    for (const QVector<QVariant>& row : last) {
        for (const QVariant& v : row)
            d.value(v);
        d.endRow();
    }
    return d;
}

Digest bareCount(const QString& path, const QString& sql)
{
    BareDb db(path);
    BareQuery q(db, sql);
    q.step();
    Digest d;
    d.value(q.integer(0));
    d.endRow();
    return d;
}

// Bare: what a start that trusts the last run checks: the header, the schema,
// the marker table, the first and last row of every table.
Digest bareLightCheck(const QString& path)
{
    BareDb db(path);
    QStringList tables;
    {
        BareQuery q(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
        while (q.step())
            tables << q.value(0).toString();
    }
    Digest d;
    if (!tables.contains(QStringLiteral("フレーム")))
        return d;
    for (const QString& t : tables)
        for (const char* end : {"", " ORDER BY rowid DESC"}) {
            BareQuery q(db, QStringLiteral("SELECT * FROM \"%1\"%2 LIMIT 1").arg(t, QString::fromUtf8(end)));
            q.step();
        }
    d.endRow();
    return d;
}

Digest bareFullCheck(const QString& path)
{
    BareDb db(path);
    BareQuery q(db, QStringLiteral("PRAGMA integrity_check"));
    Digest d;
    if (q.step() && q.value(0).toString() == QLatin1String("ok"))
        d.endRow();
    return d;
}

Digest usable(dao::FileState state)
{
    Digest d;
    if (state == dao::FileState::Usable)
        d.endRow();
    return d;
}

}

static BenchGroup group([](QVector<Operation>& ops, const QString& path, const HistoryFacts&) {
    // ---- start-up ----
    ops.push_back({QStringLiteral("start-up"), QStringLiteral("database check of a start after a normal end"),
                   [path](int) { return bareLightCheck(path); },
                   [](int) { return usable(StartupDatabaseCheck(dao::CheckDepth::Light)); }, {}, 100});
    ops.push_back({QStringLiteral("start-up"), QStringLiteral("full database check (after a run that did not end normally)"),
                   [path](int) { return bareFullCheck(path); },
                   [](int) { return usable(StartupDatabaseCheck(dao::CheckDepth::Full)); }, {}, 0});

    // ---- Ctrl+End in the score book window's list of every game ----
    auto window = std::make_shared<ScoreBookWindow>();
    window->open(QString());
    Operation ctrlEnd{QStringLiteral("score book window"), QStringLiteral("Ctrl+End in the list of every game"),
                      [path](int) { return bareLastScreen(path); },
                      [window](int) { return window->ctrlEnd(); },
                      [window](int) { window->open(QString()); }, 100};
    ctrlEnd.memoryMiB = [] {
        ScoreBookWindow fresh;
        fresh.open(QString());
        const double before = ResidentMiB();
        ResetPeakMemory();
        fresh.ctrlEnd();
        const double peak = std::max(PeakMiB(), ResidentMiB());
        fresh.close();
        return std::max(0.0, peak - before);
    };
    ctrlEnd.memoryTargetMiB = 50;
    ops.push_back(ctrlEnd);

    // The same a moment after the list shows: the user reads its first
    // screen while the list is counted beside it.
    auto readWindow = std::make_shared<ScoreBookWindow>();
    const auto openAndRead = [readWindow] {
        readWindow->open(QString());
        // The program waits for the user: its events go on.
        QEventLoop reading;
        QTimer::singleShot(UserReadsMs, &reading, &QEventLoop::quit);
        reading.exec();
    };
    openAndRead();
    ops.push_back({QStringLiteral("score book window"),
                   QStringLiteral("Ctrl+End in the list of every game, %1 s after it shows").arg(UserReadsMs / 1000.0),
                   [path](int) { return bareLastScreen(path); },
                   [readWindow](int) { return readWindow->ctrlEnd(); },
                   [openAndRead](int) { openAndRead(); }, 100});

    // ---- exact counts ----
    const QString listing = BareText::scoreBookListing(0, 0, 0, 0);
    const QString unordered = listing.left(listing.lastIndexOf(QStringLiteral(" ORDER BY ")));
    auto counted = std::make_shared<ScoreBookWindow>();
    counted->open(QString());
    ops.push_back({QStringLiteral("score book window"), QStringLiteral("exact count of the list of every game"),
                   [path, unordered](int) { return bareCount(path, QStringLiteral("SELECT count(*) FROM (%1)").arg(unordered)); },
                   [counted](int) {
                       Digest d;
                       d.value(qint64(counted->data->RowCount()));
                       d.endRow();
                       return d;
                   },
                   [counted](int) { counted->open(QString()); }, 100});
    ops.push_back({QStringLiteral("standings"), QStringLiteral("career standings in a data control, with its count"),
                   [path](int) { return bareCount(path, QStringLiteral("SELECT count(*) FROM 通算成績")); },
                   [](int) {
                       auto db = dao::Database::Open(LayerFile);
                       DataControl data(nullptr, QStringLiteral("Data_Seiseki"));
                       data.SetRecordset(db, db->OpenRecordset(QStringLiteral("SELECT * FROM 通算成績")));
                       Digest d;
                       d.value(qint64(data.RowCount()));
                       d.endRow();
                       return d;
                   },
                   {}, 100});
});
