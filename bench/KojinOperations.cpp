// The individual records window on the long history: each of its eight game
// lists, for the busiest player and for everybody, opened to its first
// screen (with the first game's pin diagrams) and stepped through by ten to
// its end (every row passed is current in turn: its boxes and its sentence;
// the pin diagrams of the row each step reaches), and the season and career
// tables.
#include "Bare.h"
#include "Operations.h"

#include "platform/db/Database.h"
#include "platform/gui/data/DataControl.h"
#include "records/KojinLists.h"
#include "records/KojinSentence.h"
#include "records/KojinStepping.h"
#include "records/KojinTables.h"
#include "records/PinDiagrams.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace {

const QString LayerFile = QStringLiteral("skorvik.mdb");
// What the window's data control reads for its first screen.
constexpr int FirstScreen = 40;

const QString BareHead = QStringLiteral(
    "SELECT d.ID, d.選手ID, s.選手名, d.試合ID, d.ｹﾞｰﾑ, d.優Ｐ, d.上位, d.S10, d.ST, d.SP, d.SPF, d.当日, d.入賞, d.競技点, "
    "d.HCP, d.試合日, m.M11, m.M12, m.M21, m.M22, m.M31, m.M32, m.M41, m.M42, m.M51, m.M52, m.M61, m.M62, m.M71, m.M72, "
    "m.M81, m.M82, m.M91, m.M92, m.M01, m.M02, m.M03, m.S1, m.S2, m.S3, m.S4, m.S5, m.S6, m.S7, m.S8, m.S9 "
    "FROM データ項目 d INNER JOIN マーク m ON m.ID = d.ID LEFT JOIN 選手 s ON s.選手ID = d.選手ID ");

// The same lists written for SQLite: condition and order (equal keys by ID).
struct BareList {
    const char* condition;
    const char* order;
};
const BareList BareLists[Kojin::ListKinds] = {
    {"d.優Ｐ > 0", "d.試合ID, d.優Ｐ DESC"},
    {"d.入賞 = '１着'", "d.試合ID"},
    {nullptr, "d.S10 DESC"},
    {nullptr, "d.競技点 DESC"},
    {nullptr, "d.試合ID, d.ｹﾞｰﾑ"},
    {"d.当日 = 1", "d.試合ID, d.競技点 DESC"},
    {nullptr, "d.ST DESC, d.試合ID"},
    {nullptr, "d.SP DESC, d.試合ID"},
};

QString bareList(int kind, bool everybody)
{
    QStringList conditions;
    if (!everybody)
        conditions << QStringLiteral("d.選手ID = ?");
    if (BareLists[kind].condition)
        conditions << QString::fromUtf8(BareLists[kind].condition);
    const QString where = conditions.isEmpty() ? QString() : QStringLiteral("WHERE ") + conditions.join(u" AND ") + u' ';
    return BareHead + where + QStringLiteral("ORDER BY ") + QString::fromUtf8(BareLists[kind].order)
           + QStringLiteral(", d.ID");
}

// A game's mark codes and pin masks, as the pin diagrams are painted from them.
void digestFrame(const PinDiagrams::FrameRow& row, Digest& d)
{
    for (int b = 0; b < 21; ++b)
        d.value(row.codes[b]);
    for (int b = 0; b < 21; ++b)
        d.value(row.masks[b]);
    d.endRow();
}

// The pin diagrams' reading of a game's フレーム row, bare: one keyed look-up.
void bareFrame(BareQuery& frame, qint64 id, Digest& d)
{
    frame.bind(1, id);
    PinDiagrams::FrameRow row;
    row.codes.fill(30);
    row.masks.fill(-1);
    if (frame.step())
        for (int b = 0; b < 21; ++b) {
            row.codes[b] = int(frame.integer(4 + b));
            row.masks[b] = int(frame.integer(25 + b));
        }
    frame.reset();
    digestFrame(row, d);
    PinDiagrams::Paint(row, PinDiagrams::SharedColors());
}

// The window's painting of a game's pins through the layer, as Draw_pins does it.
void layerPins(PinDiagrams::FrameReader& frames, qint64 id, Digest& d)
{
    const std::optional<PinDiagrams::FrameRow> row = frames.Read(id);
    PinDiagrams::FrameRow blank;
    blank.codes.fill(30);
    blank.masks.fill(-1);
    digestFrame(row ? *row : blank, d);
    PinDiagrams::Paint(row ? *row : blank, PinDiagrams::SharedColors());
}

// A row's fields as the window's bound boxes show them.
void layerRow(const DataControl& data, int row, Digest& d)
{
    for (int f = 0; f < Kojin::Col::Count; ++f)
        d.value(data.Value(row, f));
    d.endRow();
}

// The window keeps its connection and its pins' reader from list to list;
// a list is opened on them.
struct LayerWindow {
    std::shared_ptr<dao::Database> db;
    std::unique_ptr<PinDiagrams::FrameReader> frames;
    std::unique_ptr<DataControl> data;
};

std::shared_ptr<LayerWindow> openLayerWindow()
{
    auto w = std::make_shared<LayerWindow>();
    w->db = dao::Database::Open(LayerFile);
    w->frames = std::make_unique<PinDiagrams::FrameReader>(w->db);
    w->data = std::make_unique<DataControl>(nullptr, QStringLiteral("data_score"));
    return w;
}

void openLayerList(LayerWindow& w, int kind, bool everybody, int player)
{
    w.data->SetRecordset(w.db, Kojin::OpenList(*w.db, Kojin::ListQuery(kind, everybody, QString::number(player))));
}

// The bare side's counterpart: one connection, the frame look-up prepared once.
struct BareWindow {
    explicit BareWindow(const QString& path)
        : db(path), frame(db, QStringLiteral("SELECT * FROM フレーム WHERE ID = ?"))
    {
    }
    BareDb db;
    BareQuery frame;
};

// The sentence the window writes for a row, from its fields as the boxes show
// them: the same work on both sides.
template <class Field>
QString sentenceOf(Field field, int kind, int row, bool everybody)
{
    const Kojin::ShownGame game{.name = DataControl::TextOf(field(Kojin::Col::PlayerName)),
                                .place = DataControl::TextOf(field(Kojin::Col::Placing)),
                                .points = DataControl::TextOf(field(Kojin::Col::Points)),
                                .scratch = DataControl::TextOf(field(Kojin::Col::S10)),
                                .total = DataControl::TextOf(field(Kojin::Col::Total)),
                                .strikes = DataControl::TextOf(field(Kojin::Col::ST)),
                                .spares = DataControl::TextOf(field(Kojin::Col::SP))};
    return Kojin::Explanation(kind, row + 1, game, everybody);
}

// The window's handling of the row it reaches: the boxes, the sentence from
// them and the pin diagrams.
void showRow(const DataControl& data, PinDiagrams::FrameReader& frames, int kind, bool everybody, Digest& d,
             bool pins)
{
    const int row = data.CurrentRow();
    layerRow(data, row, d);
    d.value(sentenceOf([&](int field) { return data.Value(row, field); }, kind, row, everybody));
    if (pins)
        layerPins(frames, data.Value(row, Kojin::Col::ID).toLongLong(), d);
}

}


static BenchGroup group([](QVector<Operation>& ops, const QString& path, const HistoryFacts& facts) {
    const QString groupName = QStringLiteral("individual records");
    const int player = facts.busiestPlayer;
    // Both sides have their connection open before the user chooses a list,
    // as the window has from its player list on.
    const std::shared_ptr<LayerWindow> window = openLayerWindow();
    const auto bare = std::make_shared<BareWindow>(path);
    // The list read so far is let go between repetitions (not timed).
    const auto release = [window](int) {
        window->data = std::make_unique<DataControl>(nullptr, QStringLiteral("data_score"));
    };

    for (int kind = 0; kind < Kojin::ListKinds; ++kind) {
        for (const bool everybody : {false, true}) {
            const QString who = everybody ? QStringLiteral("everybody") : QStringLiteral("one player");
            const QString sql = bareList(kind, everybody);
            const QVector<QVariant> params = everybody ? QVector<QVariant>() : QVector<QVariant>{player};

            // ---- the first screen: the list opened, its first rows, the first game's pins ----
            ops.push_back(
                {groupName, QStringLiteral("list %1 (%2), %3, first screen").arg(kind).arg(Kojin::ButtonCaption(kind).trimmed(), who),
                 [bare, sql, params](int) {
                     BareQuery q(bare->db, sql);
                     for (int i = 0; i < params.size(); ++i)
                         q.bind(i + 1, params[i]);
                     Digest d;
                     qint64 firstId = -1;
                     while (d.rows() < FirstScreen && q.step()) {
                         if (firstId < 0)
                             firstId = q.integer(0);
                         for (int c = 0; c < q.columnCount(); ++c)
                             d.value(q.value(c));
                         d.endRow();
                     }
                     if (firstId >= 0)
                         bareFrame(bare->frame, firstId, d);
                     return d;
                 },
                 [window, kind, everybody, player](int) {
                     openLayerList(*window, kind, everybody, player);
                     const DataControl& data = *window->data;
                     Digest d;
                     const int rows = std::min(FirstScreen, data.LoadedRowCount());
                     for (int row = 0; row < rows; ++row)
                         layerRow(data, row, d);
                     if (rows > 0)
                         layerPins(*window->frames, data.Value(0, Kojin::Col::ID).toLongLong(), d);
                     return d;
                 },
                 release, 20});

            // ---- "》" to the end: every row passed shown with its pins ----
            ops.push_back(
                {groupName, QStringLiteral("list %1, %2, stepping by ten to the end (pins of each row reached)").arg(kind).arg(who),
                 [bare, sql, params, kind, everybody](int) {
                     BareQuery q(bare->db, sql);
                     for (int i = 0; i < params.size(); ++i)
                         q.bind(i + 1, params[i]);
                     Digest d;
                     // The pins of the first row, then of every tenth row
                     // and of the last: the rows each press reaches.
                     qint64 id = -1, rows = 0;
                     QVector<QVariant> values(q.columnCount());
                     for (; q.step(); ++rows) {
                         id = q.integer(0);
                         for (int c = 0; c < q.columnCount(); ++c)
                             d.value(values[c] = q.value(c));
                         d.endRow();
                         d.value(sentenceOf([&](int field) { return values[field]; }, kind, int(rows), everybody));
                         if (rows % 10 == 0)
                             bareFrame(bare->frame, id, d);
                     }
                     if (rows > 0 && (rows - 1) % 10 != 0)
                         bareFrame(bare->frame, id, d);
                     return d;
                 },
                 [window, kind, everybody, player](int) {
                     openLayerList(*window, kind, everybody, player);
                     DataControl& data = *window->data;
                     Digest d;
                     if (!data.HasRow(0))
                         return d;
                     showRow(data, *window->frames, kind, everybody, d, true);
                     for (;;) {
                         // As the window steps: the rows ahead read only as far as ten.
                         const int current = data.CurrentRow();
                         int ahead = 0;
                         while (ahead < 11 && data.HasRow(current + ahead + 1))
                             ++ahead;
                         const int moves = Kojin::SingleMoves(Kojin::Step::ForwardTen, current + 1, current + 1 + ahead);
                         if (moves == 0)
                             break;
                         for (int i = 0; i < moves; ++i) {
                             data.MoveNext();
                             showRow(data, *window->frames, kind, everybody, d, i == moves - 1);
                         }
                     }
                     return d;
                 },
                 release, 0});
        }
    }

    // ---- the season and career tables ----
    struct Table {
        const char* name;
        bool career, everybody;
        const char* bare;
    };
    const Table tables[] = {
        {"season table, one player", false, false, "SELECT * FROM 選手別成績２ WHERE 選手ID = ?"},
        {"career table, one player", true, false, "SELECT * FROM 選手別通算成績２ WHERE 選手ID = ?"},
        {"season table, everybody", false, true, "SELECT * FROM 全選手成績２"},
        {"career table, everybody", true, true, "SELECT * FROM 全選手通算成績２"},
    };
    for (const Table& t : tables) {
        const bool career = t.career, everybody = t.everybody;
        const QString bare = QString::fromUtf8(t.bare);
        ops.push_back({groupName, QString::fromUtf8(t.name),
                       [path, bare, everybody, player](int) {
                           return BareReadAll(BareDb(path), bare,
                                              everybody ? QVector<QVariant>() : QVector<QVariant>{player});
                       },
                       [career, everybody, player](int) {
                           // As the window fills its grid: the data control on the statement, every row.
                           DataControl data(nullptr, career ? QStringLiteral("Data2") : QStringLiteral("Data1"));
                           data.SetRecordsetType(dao::RecordsetType::Snapshot);
                           const QString id = QString::number(player);
                           data.SetRecordSource(career ? Kojin::CareerQuery(everybody, id) : Kojin::SeasonQuery(everybody, id));
                           data.Refresh();
                           Digest d;
                           for (int row = 0; row < data.RowCount(); ++row) {
                               for (int f = 0; f < data.FieldCount(); ++f)
                                   d.value(data.Value(row, f));
                               d.endRow();
                           }
                           return d;
                       },
                       {}, 0});
    }
});
