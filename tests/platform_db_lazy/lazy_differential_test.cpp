// One seeded script of moves, jumps, bookmarks, finds, edits, appends and
// deletes, run on a set that reads its rows as it reaches them and on the
// same set read to its end before the script starts, each on its own copy of
// the same 10,000 games. After every step both must show the same: ends,
// position, current row, what a find found, what failed, the count.
#include "LongHistory.h"

#include <QFile>

#include <functional>

#include <random>

using dao::DbError;
using dao::RecordsetType;

namespace {

// One set to run scripts on, and what a script may do to it. The name serves the failure messages.
struct Source {
    const char* name;
    // A table name or a whole SELECT, handed to OpenRecordset as it is.
    QString text;
    RecordsetType type;
    // False turns Edit, Delete and AddNew steps into RecordCount steps, so a snapshot is never
    // written to.
    bool writes;
    // Counts only together with writes; the listing is edited and deleted from, but gets no new
    // rows.
    bool appends;
};

// From many matches to none: player 7 has 250 of the 10,000 games the fixture makes, ID 5000 is
// one row at most, and ID 99999 lies beyond them all, so a find for it searches to the end in
// vain.
const char* const Criteria[] = {
    "選手ID = 7", "S10 > 290", "ID = 5000", "入賞 = '１着'", "選手ID = 3 and S10 < 50", "ID = 99999",
};

// What a program can see of a set after a step.
QString observe(dao::Recordset& rs)
{
    QString seen = QStringLiteral("bof=%1 eof=%2 pos=%3").arg(rs.AtBOF()).arg(rs.AtEOF()).arg(rs.AbsolutePosition());
    // Reading a field throws when there is no current row. That becomes part of the text, so the
    // two sets must also agree on having no row. S10 is shown because it is the field the Edit
    // steps change.
    try {
        seen += QStringLiteral(" id=%1 s10=%2").arg(rs.Field(QStringLiteral("ID")).toString(),
                                                    rs.Field(QStringLiteral("S10")).toString());
    } catch (const DbError&) {
        seen += QStringLiteral(" no current row");
    }
    return seen;
}

class Script {
public:
    // `fromEnd`: the moves and jumps go mostly to the last rows of the set.
    Script(const Source& source, unsigned seed, bool fromEnd = false) : source_(source), random_(seed), fromEnd_(fromEnd) {}

    // The next step, as a function applied to one set; it returns what the step itself gave.
    std::function<QString(dao::Recordset&, QString& mark)> next(QString* what)
    {
        // Steps that read far (to the end, or far on) are rare, so that most
        // steps find the set read only in part.
        static const int weights[17] = {6, 6, 3, 3, 2, 1, 2, 2, 2, 3, 3, 3, 1, 1, 3, 2, 2};
        int op = pick(45);
        for (int i = 0; i < 17; ++i) {
            if (op < weights[i]) {
                op = i;
                break;
            }
            op -= weights[i];
        }
        if (!source_.writes && (op == 14 || op == 15))
            op = 16;
        if (fromEnd_ && op == 4 && pick(2) == 0)
            op = 5; // MoveLast rather than MoveFirst
        int n = pick(op == 6 && pick(8) == 0 ? 10100 : 3000);
        if (fromEnd_ && op == 6)
            n = 10050 - pick(3000);
        const int step = pick(101) - 50;
        const QString criterion = QString::fromUtf8(Criteria[pick(int(std::size(Criteria)))]);
        switch (op) {
        case 0:
        case 1:
            *what = QStringLiteral("MoveNext");
            return [](dao::Recordset& rs, QString&) { rs.MoveNext(); return QString(); };
        case 2:
            *what = QStringLiteral("MovePrevious");
            return [](dao::Recordset& rs, QString&) { rs.MovePrevious(); return QString(); };
        case 3:
            *what = QStringLiteral("Move %1").arg(step);
            return [step](dao::Recordset& rs, QString&) { rs.Move(step); return QString(); };
        case 4:
            *what = QStringLiteral("MoveFirst");
            return [](dao::Recordset& rs, QString&) { rs.MoveFirst(); return QString(); };
        case 5:
            *what = QStringLiteral("MoveLast");
            return [](dao::Recordset& rs, QString&) { rs.MoveLast(); return QString(); };
        case 6:
            *what = QStringLiteral("AbsolutePosition = %1").arg(n);
            return [n](dao::Recordset& rs, QString&) { rs.SetAbsolutePosition(n); return QString(); };
        case 7:
            *what = QStringLiteral("keep Bookmark");
            return [](dao::Recordset& rs, QString& mark) { mark = rs.Bookmark(); return mark; };
        case 8:
            *what = QStringLiteral("Bookmark = kept");
            return [](dao::Recordset& rs, QString& mark) { rs.SetBookmark(mark); return QString(); };
        case 9:
            *what = QStringLiteral("FindFirst ") + criterion;
            return [criterion](dao::Recordset& rs, QString&) { rs.FindFirst(criterion); return found(rs); };
        case 10:
        case 11:
            *what = QStringLiteral("FindNext ") + criterion;
            return [criterion](dao::Recordset& rs, QString&) { rs.FindNext(criterion); return found(rs); };
        case 12:
            *what = QStringLiteral("FindPrevious ") + criterion;
            return [criterion](dao::Recordset& rs, QString&) { rs.FindPrevious(criterion); return found(rs); };
        case 13:
            *what = QStringLiteral("FindLast ") + criterion;
            return [criterion](dao::Recordset& rs, QString&) { rs.FindLast(criterion); return found(rs); };
        case 14:
            *what = QStringLiteral("Edit S10 = %1").arg(n % 300);
            return [n](dao::Recordset& rs, QString&) {
                rs.Edit();
                rs.SetField(QStringLiteral("S10"), n % 300);
                rs.Update();
                return QString();
            };
        case 15:
            *what = QStringLiteral("Delete");
            return [](dao::Recordset& rs, QString&) { rs.Delete(); return QString(); };
        default:
            if (!source_.appends || !source_.writes) {
                *what = QStringLiteral("RecordCount");
                return [](dao::Recordset& rs, QString&) { return QString::number(rs.RecordCount()); };
            }
            *what = QStringLiteral("AddNew S10 = %1").arg(n % 300);
            return [n](dao::Recordset& rs, QString&) {
                rs.AddNew();
                rs.SetField(QStringLiteral("選手ID"), 1 + n % 40);
                rs.SetField(QStringLiteral("試合ID"), 250);
                rs.SetField(QStringLiteral("S10"), n % 300);
                rs.Update();
                return QString::number(rs.RecordCount());
            };
        }
    }

private:
    static QString found(dao::Recordset& rs) { return rs.NoMatch() ? QStringLiteral("no match") : QStringLiteral("found"); }
    // A plain remainder rather than a standard distribution, whose results differ between
    // libraries: a seed gives the same steps everywhere. below must be above zero.
    int pick(int below) { return int(random_() % unsigned(below)); }

    const Source& source_;
    std::mt19937 random_;
    bool fromEnd_ = false;
};

}

TEST_F(LongHistory, AScriptOnASetReadPartByPartSeesWhatItSeesOnASetReadWhole)
{
    // Both copies hold the same games; each set writes only into its own.
    ASSERT_TRUE(QFile::copy(QStringLiteral("skorvik.mdb"), QStringLiteral("whole.mdb")));
    const Source sources[] = {
        {"games", QStringLiteral("データ項目"), RecordsetType::Dynaset, true, true},
        {"listing", scoreBookListing(), RecordsetType::Dynaset, true, false},
        {"games snapshot", QStringLiteral("データ項目"), RecordsetType::Snapshot, false, false},
    };
    // Each run takes the next seed, 75 in all. Writes stay in the files from run to run, so a
    // later run starts from what earlier ones left, and its seed alone does not repeat it.
    unsigned seed = 20240611;
    auto partDb = dao::Database::Open(QStringLiteral("skorvik.mdb"));
    auto wholeDb = dao::Database::Open(QStringLiteral("whole.mdb"));
    for (const Source& source : sources)
        for (int run = 0; run < 25; ++run) {
        auto part = partDb->OpenRecordset(source.text, source.type);
        auto whole = wholeDb->OpenRecordset(source.text, source.type);
        whole->MoveLast(); // reads every row
        // Back to the first row, where the newly opened partial set stands.
        whole->MoveFirst();
        Script script(source, seed++);
        // Each set gets back only a bookmark it gave itself.
        QString partMark, wholeMark;
        for (int step = 0; step < 40; ++step) {
            QString what;
            const auto op = script.next(&what);
            QString partGave, wholeGave;
            // A failure is an outcome to compare. Each set has its own try, so that a failure in
            // the first does not keep the second from taking the step.
            try {
                partGave = op(*part, partMark);
            } catch (const DbError&) {
                partGave = QStringLiteral("failed");
            }
            try {
                wholeGave = op(*whole, wholeMark);
            } catch (const DbError&) {
                wholeGave = QStringLiteral("failed");
            }
            const std::string where = std::string(source.name) + " run " + std::to_string(run) + " step "
                                      + std::to_string(step) + ": " + what.toStdString();
            // Stops at the first difference, since after it the two sets would no longer be in the
            // same state.
            ASSERT_EQ(partGave, wholeGave) << where;
            ASSERT_EQ(observe(*part), observe(*whole)) << where;
        }
        ASSERT_EQ(part->RecordCount(), whole->RecordCount()) << source.name << " run " << run;
        // The script may have left many rows unvisited; this walk compares every remaining row and
        // their order.
        part->MoveFirst();
        whole->MoveFirst();
        ASSERT_EQ(idsFrom(*part), idsFrom(*whole)) << source.name << " run " << run;
        }
    // What each set wrote is what its file now holds.
    for (const Source& source : sources)
        EXPECT_EQ(idsFrom(*partDb->OpenRecordset(source.text)), idsFrom(*wholeDb->OpenRecordset(source.text))) << source.name;
}

// The same from the end of the set: MoveLast and jumps near the end read the
// last rows from the end, and every step after, writes included, must see
// what the set read whole sees. The sources include a narrowed and re-sorted
// listing and a table sorted on a column with Nulls, whose reverse orders
// the rows read from the end come in.
TEST_F(LongHistory, AScriptWorkingFromTheEndSeesWhatItSeesOnASetReadWhole)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral("skorvik.mdb"), QStringLiteral("whole.mdb")));
    struct FromEnd {
        Source source;
        const char* filter;
        const char* sort;
    };
    const FromEnd sources[] = {
        {{"games", QStringLiteral("データ項目"), RecordsetType::Dynaset, true, true}, nullptr, nullptr},
        {{"listing", scoreBookListing(), RecordsetType::Dynaset, true, false}, nullptr, nullptr},
        {{"listing narrowed and sorted", scoreBookListing(), RecordsetType::Dynaset, true, false}, "シーズンID >= 2",
         "S10 DESC, 選手ID"},
        {{"games sorted on a column with Nulls", QStringLiteral("データ項目"), RecordsetType::Dynaset, true, true},
         nullptr, "SP DESC"},
        {{"games snapshot", QStringLiteral("データ項目"), RecordsetType::Snapshot, false, false}, nullptr, nullptr},
    };
    unsigned seed = 20270103;
    auto partDb = dao::Database::Open(QStringLiteral("skorvik.mdb"));
    auto wholeDb = dao::Database::Open(QStringLiteral("whole.mdb"));
    const auto openOn = [](dao::Database& db, const FromEnd& s) {
        auto rs = db.OpenRecordset(s.source.text, s.source.type);
        if (!s.filter && !s.sort)
            return rs;
        if (s.filter)
            rs->SetFilter(QString::fromUtf8(s.filter));
        if (s.sort)
            rs->SetSort(QString::fromUtf8(s.sort));
        return rs->OpenRecordset();
    };
    for (const FromEnd& s : sources)
        for (int run = 0; run < 12; ++run) {
            auto part = openOn(*partDb, s);
            auto whole = openOn(*wholeDb, s);
            // Read in order to its end, row by row.
            while (!whole->AtEOF())
                whole->MoveNext();
            whole->MoveFirst();
            Script script(s.source, seed++, true);
            QString partMark, wholeMark;
            for (int step = 0; step < 40; ++step) {
                QString what;
                const auto op = script.next(&what);
                QString partGave, wholeGave;
                try {
                    partGave = op(*part, partMark);
                } catch (const DbError&) {
                    partGave = QStringLiteral("failed");
                }
                try {
                    wholeGave = op(*whole, wholeMark);
                } catch (const DbError&) {
                    wholeGave = QStringLiteral("failed");
                }
                const std::string where = std::string(s.source.name) + " run " + std::to_string(run) + " step "
                                          + std::to_string(step) + ": " + what.toStdString();
                ASSERT_EQ(partGave, wholeGave) << where;
                ASSERT_EQ(observe(*part), observe(*whole)) << where;
            }
            ASSERT_EQ(part->RecordCount(), whole->RecordCount()) << s.source.name << " run " << run;
            part->MoveFirst();
            whole->MoveFirst();
            ASSERT_EQ(idsFrom(*part), idsFrom(*whole)) << s.source.name << " run " << run;
        }
}
