// One seeded script of a user's moves and changes (Ctrl+End, jumps to rows
// near the end and the start, steps, bookmarks, finds, edits, deletes and
// new rows) run on a data control whose set reads its rows as they are
// reached, and on one whose set was read whole before, each on its own copy
// of the same 10,000 games: after every step both show the same rows, the
// same current row and the same count, and what their files now hold.
#include "../platform_db_lazy/LongHistory.h"

#include "platform/gui/UiScript.h"
#include "platform/gui/data/DataControl.h"

#include <QFile>

#include <functional>
#include <random>

namespace {

struct Control {
    std::shared_ptr<dao::Database> db;
    std::unique_ptr<DataControl> data;
    QString mark;
};

Control openControl(const QString& file, const QString& source, bool whole)
{
    Control c;
    c.db = dao::Database::Open(file);
    auto rs = c.db->OpenRecordset(source);
    if (whole)
        while (!rs->AtEOF())
            rs->MoveNext();
    c.data = std::make_unique<DataControl>(nullptr, QStringLiteral("data"));
    c.data->SetRecordset(c.db, std::move(rs));
    return c;
}

// What a user sees: the current row, the count, and the rows of a screen around it.
QString seen(Control& c)
{
    DataControl& d = *c.data;
    const int id = d.FieldIndex(QStringLiteral("ID"));
    const int score = d.FieldIndex(QStringLiteral("S10"));
    QString s = QStringLiteral("row %1 of %2:").arg(d.CurrentRow()).arg(d.RowCount());
    for (int row = std::max(0, d.CurrentRow() - 3); row <= d.CurrentRow() + 3 && row < d.RowCount(); ++row)
        s += QStringLiteral(" %1/%2").arg(d.Value(row, id).toString(), d.Value(row, score).toString());
    return s;
}

// The same rows as they are stored now, read afresh: what the control shows
// must be what its file holds (edits in place, deletes gone, new rows last).
QString stored(Control& c, const QString& source)
{
    auto rs = c.db->OpenRecordset(source, dao::RecordsetType::Snapshot);
    const int current = c.data->CurrentRow();
    QString s = QStringLiteral("row %1 of %2:").arg(current).arg(rs->RecordCount());
    for (int row = std::max(0, current - 3); row <= current + 3 && rs->HasPosition(row); ++row) {
        rs->SetAbsolutePosition(row);
        s += QStringLiteral(" %1/%2").arg(rs->Field(QStringLiteral("ID")).toString(), rs->Field(QStringLiteral("S10")).toString());
    }
    return s;
}

}

TEST_F(LongHistory, ADataControlReadingPartByPartShowsWhatOneOverEveryRowShows)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral("skorvik.mdb"), QStringLiteral("whole.mdb")));
    UiScript::Session script;
    const struct {
        const char* name;
        QString source;
        bool appends;
    } sources[] = {
        {"games", QStringLiteral("データ項目"), true},
        {"listing", scoreBookListing(), false},
    };
    std::mt19937 random(20270103);
    const auto pick = [&](int below) { return int(random() % unsigned(below)); };
    for (const auto& source : sources)
        for (int run = 0; run < 8; ++run) {
            Control part = openControl(QStringLiteral("skorvik.mdb"), source.source, false);
            Control whole = openControl(QStringLiteral("whole.mdb"), source.source, true);
            for (int step = 0; step < 30; ++step) {
                const int op = pick(12);
                const int near = pick(200);
                const int far = 10000 - 1 - pick(400);
                const int value = pick(300);
                QString what;
                std::function<void(Control&)> act;
                switch (op) {
                case 0: what = "MoveLast"; act = [](Control& c) { c.data->MoveLast(); }; break;
                case 1: what = "MoveFirst"; act = [](Control& c) { c.data->MoveFirst(); }; break;
                case 2: case 3: what = "MoveNext"; act = [](Control& c) { c.data->MoveNext(); }; break;
                case 4: what = "MovePrevious"; act = [](Control& c) { c.data->MovePrevious(); }; break;
                case 5:
                    what = QStringLiteral("MoveTo %1").arg(far);
                    act = [far](Control& c) { c.data->MoveTo(std::min(far, c.data->RowCount() - 1)); };
                    break;
                case 6:
                    what = QStringLiteral("MoveTo %1").arg(near);
                    act = [near](Control& c) { c.data->MoveTo(near); };
                    break;
                case 7: what = "keep Bookmark"; act = [](Control& c) { c.mark = c.data->Bookmark(); }; break;
                case 8:
                    what = "Bookmark = kept";
                    act = [](Control& c) {
                        if (!c.mark.isEmpty())
                            c.data->SetBookmark(c.mark);
                    };
                    break;
                case 9:
                    what = QStringLiteral("edit S10 = %1").arg(value);
                    act = [value](Control& c) {
                        c.data->SetValue(QStringLiteral("S10"), value);
                        c.data->UpdateRecord();
                    };
                    break;
                case 10: what = "Delete"; act = [](Control& c) { c.data->Delete(); }; break;
                default:
                    if (!source.appends) {
                        what = QStringLiteral("FindFirst S10 = %1").arg(value);
                        act = [value](Control& c) { c.data->FindFirst(QStringLiteral("S10 = %1").arg(value)); };
                    } else {
                        what = QStringLiteral("AddNew S10 = %1").arg(value);
                        act = [value](Control& c) {
                            c.data->AddNew();
                            c.data->SetValue(QStringLiteral("選手ID"), 1 + value % 40);
                            c.data->SetValue(QStringLiteral("試合ID"), 250);
                            c.data->SetValue(QStringLiteral("S10"), value);
                            c.data->UpdateRecord();
                        };
                    }
                }
                QString partGave, wholeGave;
                try {
                    act(part);
                } catch (const dao::DbError&) {
                    partGave = QStringLiteral("failed");
                }
                try {
                    act(whole);
                } catch (const dao::DbError&) {
                    wholeGave = QStringLiteral("failed");
                }
                const std::string where = std::string(source.name) + " run " + std::to_string(run) + " step "
                                          + std::to_string(step) + ": " + what.toStdString();
                ASSERT_EQ(partGave, wholeGave) << where;
                ASSERT_EQ(seen(part), seen(whole)) << where;
                ASSERT_EQ(seen(part), stored(part, source.source)) << where;
                ASSERT_EQ(part.data->Bookmark(), whole.data->Bookmark()) << where;
            }
        }
}
