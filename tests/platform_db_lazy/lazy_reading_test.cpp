// A set on 10,000 rows reads them as it reaches them; everything a program
// can observe is as if it had read them all when it opened: moves, counts,
// positions, bookmarks, finds, filtered and sorted sets, edits and deletes.
// The reference is the same source read to its end first.
#include "LongHistory.h"

#include "platform/db/Criteria.h"

#include <sqlite3.h>

#include <algorithm>

using dao::DbError;
using dao::RecordsetType;

namespace {

// Every row of a source read to its end (RecordCount reads them all), as the
// values of its fields.
struct AllRows {
    // Names in field order: index f here is also the index of that field's value in each entry of
    // rows.
    QStringList fields;
    // A row's index here is its AbsolutePosition in the source, since both count from 0 in reading
    // order.
    QVector<QVector<QVariant>> rows;
};

AllRows readAll(dao::Database& db, const QString& source)
{
    auto rs = db.OpenRecordset(source);
    AllRows all;
    // Counting before the first row is copied is what makes this a reference: the copying loop
    // then runs on a set already read to its end. An empty source is reported as a failure, but
    // the function still returns.
    EXPECT_GT(rs->RecordCount(), 0);
    for (int f = 0; f < rs->FieldCount(); ++f)
        all.fields << rs->FieldName(f);
    // MoveFirst puts the start at row 0, wherever the count may have left the current row.
    for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext()) {
        QVector<QVariant> row;
        for (int f = 0; f < rs->FieldCount(); ++f)
            row << rs->Field(f);
        all.rows << row;
    }
    return all;
}

// The positions of the rows a criterion matches, worked out on every row.
QList<int> matching(const AllRows& all, const QString& criterion)
{
    // The criterion asks for its fields by name once, and matches() then fetches values by the
    // index returned here. An unknown name throws, so a misspelt field ends the test instead of
    // passing as "no match".
    const dao::Criteria criteria(criterion, [&](const QString& name) {
        for (int f = 0; f < all.fields.size(); ++f)
            if (all.fields[f].compare(name, Qt::CaseInsensitive) == 0)
                return f;
        throw DbError(name);
    });
    // Filled in ascending order, which the upper_bound in the find test depends on.
    QList<int> positions;
    for (int i = 0; i < all.rows.size(); ++i)
        if (criteria.matches([&](int f) { return all.rows[i][f]; }))
            positions << i;
    return positions;
}

// "listing" is a key that sourceText() replaces with the statement of the listing; other entries
// are used as the source itself.
const char* const Sources[] = {"データ項目", "listing"};

QString sourceText(const char* source)
{
    return QString::fromUtf8(source) == QLatin1String("listing") ? scoreBookListing() : QString::fromUtf8(source);
}

}

TEST_F(LongHistory, MovesCountsAndPositionsAreThoseOfTheWholeSet)
{
    auto db = open();
    auto rs = db->OpenRecordset(QStringLiteral("データ項目"));
    EXPECT_EQ(rs->AbsolutePosition(), 0);
    EXPECT_FALSE(rs->AtBOF());
    // Read before any RecordCount on this set, so the rows arrive through moving alone. The read
    // ends past the last row, which the next checks build on.
    QList<int> ids = idsFrom(*rs);
    ASSERT_EQ(ids.size(), 10000);
    EXPECT_EQ(ids.first(), 1);
    EXPECT_EQ(ids.last(), 10000);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    // Past the end there is no current row: the position is -1 and a further MoveNext throws,
    // while MovePrevious steps back onto the last row.
    EXPECT_EQ(rs->AbsolutePosition(), -1);
    EXPECT_THROW(rs->MoveNext(), DbError);
    rs->MovePrevious();
    EXPECT_EQ(rs->Field(QStringLiteral("ID")).toInt(), 10000);
    EXPECT_EQ(rs->AbsolutePosition(), 9999);

    // Counting, jumping and moving on a set that has read nothing yet.
    EXPECT_EQ(db->OpenRecordset(QStringLiteral("データ項目"))->RecordCount(), 10000);
    auto fresh = db->OpenRecordset(QStringLiteral("データ項目"), RecordsetType::Snapshot);
    // Positions start at 0 and IDs at 1, so position 7777 holds ID 7778.
    fresh->SetAbsolutePosition(7777);
    EXPECT_EQ(fresh->Field(0).toInt(), 7778);
    fresh->Move(-7777);
    EXPECT_EQ(fresh->AbsolutePosition(), 0);
    // One step before row 0 is allowed and sets only AtBOF; MoveNext from there returns to the
    // first row.
    fresh->Move(-1);
    EXPECT_TRUE(fresh->AtBOF());
    EXPECT_FALSE(fresh->AtEOF());
    fresh->MoveNext();
    EXPECT_EQ(fresh->Field(0).toInt(), 1);
    // A relative move far beyond the end stops at AtEOF without an error, but an absolute position
    // must name an existing row: 0 to 9999 here, so 10000 throws.
    fresh->Move(20000);
    EXPECT_TRUE(fresh->AtEOF());
    EXPECT_THROW(fresh->SetAbsolutePosition(10000), DbError);
    auto last = db->OpenRecordset(QStringLiteral("データ項目"));
    last->MoveLast();
    EXPECT_EQ(last->Field(0).toInt(), 10000);
    EXPECT_EQ(last->AbsolutePosition(), 9999);

    // The listing: the same rows in the order of its statement, the game's ID last.
    auto listing = db->OpenRecordset(scoreBookListing());
    EXPECT_EQ(listing->Field(QStringLiteral("ID")).toInt(), 1);
    listing->MoveLast();
    EXPECT_EQ(listing->RecordCount(), 10000);
    EXPECT_EQ(listing->Field(QStringLiteral("試合ID")).toInt(), 250);
}

TEST_F(LongHistory, BookmarksReachRowsNotYetRead)
{
    auto db = open();
    for (const char* source : Sources) {
        auto whole = db->OpenRecordset(sourceText(source));
        whole->SetAbsolutePosition(8000);
        // The bookmark is taken from one set and used in another on the same source, so it has to
        // identify the row by itself and not by what its own set has read.
        const QString mark = whole->Bookmark();
        const int id = whole->Field(QStringLiteral("ID")).toInt();
        auto fresh = db->OpenRecordset(sourceText(source));
        fresh->SetBookmark(mark);
        EXPECT_EQ(fresh->Field(QStringLiteral("ID")).toInt(), id) << source;
        EXPECT_EQ(fresh->AbsolutePosition(), 8000) << source;
        // A bookmark text that fits no row must throw, not land on some other row.
        EXPECT_THROW(fresh->SetBookmark(QStringLiteral("k0|0")), DbError) << source;
    }
}

TEST_F(LongHistory, FindsAgreeWithASearchOfEveryRow)
{
    auto db = open();
    // Each criterion is judged twice, by matching() on the copied rows and by the Find methods,
    // over both sources. The fields named must therefore exist in the table and in the listing.
    const char* const criteria[] = {
        "選手ID = 7",
        "選手ID = 7 and S10 > 150",
        "入賞 = '１着'",                         // stored as "１着  "
        "S10 Between 100 And 120 and not ST = 3",
        "not SP = 2",                             // SP is Null in every 17th game: neither = nor <>
        "SP Is Null or S10 >= 295",
        "ID = 9999",
        "選手ID = 99",                            // no row
        "入賞 Like '１*' and 選手ID < 20",         // Like is searched in memory
        "(S10 > 290 or ST = 12) and not 選手ID = 3",
    };
    for (const char* source : Sources) {
        const AllRows all = readAll(*db, sourceText(source));
        for (const char* c : criteria) {
            const QString criterion = QString::fromUtf8(c);
            const QList<int> expected = matching(all, criterion);
            const QString what = QString::fromUtf8(source) + QStringLiteral(": ") + criterion;

            auto rs = db->OpenRecordset(sourceText(source));
            // FindNext searches from the row after the current one, so the loop moves strictly
            // forward until NoMatch. A row found twice or skipped makes the list differ from the
            // expected one.
            rs->FindFirst(criterion);
            QList<int> found;
            while (!rs->NoMatch()) {
                found << rs->AbsolutePosition();
                rs->FindNext(criterion);
            }
            EXPECT_EQ(found, expected) << what.toStdString();
            // The checks below use the last expected position, which an empty list does not have.
            if (expected.isEmpty())
                continue;
            // No match leaves the current row where it was.
            EXPECT_EQ(rs->AbsolutePosition(), expected.last()) << what.toStdString();

            auto backwards = db->OpenRecordset(sourceText(source));
            // Searching from the end on a new set must reach the last match without the forward
            // search having passed over it.
            backwards->FindLast(criterion);
            ASSERT_FALSE(backwards->NoMatch()) << what.toStdString();
            EXPECT_EQ(backwards->AbsolutePosition(), expected.last()) << what.toStdString();
            backwards->FindPrevious(criterion);
            // With a single match there is nothing before it, so NoMatch is set; with two or more
            // the search stops at the second to last. The size test below also keeps that index
            // from going negative.
            EXPECT_EQ(backwards->NoMatch(), expected.size() < 2) << what.toStdString();
            if (expected.size() >= 2)
                EXPECT_EQ(backwards->AbsolutePosition(), expected[expected.size() - 2]) << what.toStdString();

            // From a row reached by moving, FindNext takes the first match after it.
            auto moved = db->OpenRecordset(sourceText(source));
            // The search starts after position 5001, so a match on that row itself does not count,
            // which is why upper_bound and not lower_bound gives the expected row. For "ID = 9999"
            // on the table the list is {9998}, and 9998 is found.
            moved->SetAbsolutePosition(5001);
            moved->FindNext(criterion);
            const auto after = std::upper_bound(expected.begin(), expected.end(), 5001);
            EXPECT_EQ(moved->NoMatch(), after == expected.end()) << what.toStdString();
            if (after != expected.end())
                EXPECT_EQ(moved->AbsolutePosition(), *after) << what.toStdString();
        }
    }
}

TEST_F(LongHistory, FilteredAndSortedSetsHoldTheSameRowsInTheSameOrder)
{
    auto db = open();
    // An empty filter keeps every row and an empty sort keeps the order of the source; the loop
    // tests the first character to tell.
    struct Case {
        const char* source;
        const char* filter;
        const char* sort;
    } cases[] = {
        {"データ項目", "選手ID = 7 and S10 >= 100", "S10 DESC"},
        {"データ項目", "入賞 Like '１*'", ""},            // in memory
        {"データ項目", "", "ST, S10 DESC"},
        {"listing", "選手ID = 3 and シーズンID = 2", ""},
        {"listing", "試合ID = 120", "S10"},
        {"listing", "選手名 = '選手12'", "入賞 DESC"},
    };
    for (const Case& c : cases) {
        const QString what = QString::fromUtf8(c.source) + QStringLiteral(" | ") + QString::fromUtf8(c.filter)
                             + QStringLiteral(" | ") + QString::fromUtf8(c.sort);
        // The reference: every row, narrowed and sorted (stably) here.
        const AllRows all = readAll(*db, sourceText(c.source));
        QList<int> positions;
        if (*c.filter)
            positions = matching(all, QString::fromUtf8(c.filter));
        else
            for (int i = 0; i < all.rows.size(); ++i)
                positions << i;
        if (*c.sort) {
            // Names are compared exactly here, unlike in matching(), so the sort texts must spell
            // fields as the source does.
            const auto fieldOf = [&](const QString& name) {
                for (int f = 0; f < all.fields.size(); ++f)
                    if (all.fields[f] == name)
                        return f;
                throw DbError(name);
            };
            const dao::SortOrder order(QString::fromUtf8(c.sort), fieldOf);
            // Rows equal in the sort fields compare as 0, which is not less than 0, so the stable
            // sort leaves them in source order. The set must break ties the same way, for instance
            // among the many rows sharing an ST.
            std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
                return order.compare([&](int f) { return all.rows[a][f]; }, [&](int f) { return all.rows[b][f]; }) < 0;
            });
        }
        QList<int> expected;
        // Rows are compared by this field, so every source in the table of cases needs a field
        // called exactly ID.
        const int idField = int(all.fields.indexOf(QStringLiteral("ID")));
        for (int p : positions)
            expected << all.rows[p][idField].toInt();

        auto parent = db->OpenRecordset(sourceText(c.source));
        // Filter and sort do not touch the set they are given to; they take effect in the set
        // opened from it. The last check of the loop confirms this by counting the parent's rows.
        parent->SetFilter(QString::fromUtf8(c.filter));
        parent->SetSort(QString::fromUtf8(c.sort));
        auto child = parent->OpenRecordset();
        // The rows are read before they are counted, so the count cannot have loaded them
        // beforehand.
        EXPECT_EQ(idsFrom(*child), expected) << what.toStdString();
        EXPECT_EQ(child->RecordCount(), expected.size()) << what.toStdString();
        EXPECT_EQ(parent->RecordCount(), 10000) << what.toStdString(); // the first set keeps its rows
    }

    // A set opened from a narrowed set narrows further.
    auto games = db->OpenRecordset(QStringLiteral("データ項目"));
    games->SetFilter(QStringLiteral("選手ID = 7"));
    auto mine = games->OpenRecordset();
    mine->SetFilter(QStringLiteral("S10 > 200"));
    mine->SetSort(QStringLiteral("S10 DESC"));
    // Both conditions apply to the innermost set. It is sorted downwards, so reading it in reverse
    // must ascend, and its last value is the smallest: if that exceeds 200, all do.
    const QList<int> best = idsFrom(*mine->OpenRecordset(), QStringLiteral("S10"));
    EXPECT_FALSE(best.isEmpty());
    EXPECT_TRUE(std::is_sorted(best.rbegin(), best.rend()));
    EXPECT_GT(best.last(), 200);
}

TEST_F(LongHistory, EditsAppendsAndDeletesOnASetReadOnlyInPart)
{
    auto db = open();
    auto rs = db->OpenRecordset(QStringLiteral("データ項目"));
    // ID 9000 lies at position 8999, and the find gets there without moving through the rows
    // before it. The edit must keep that position, so that MoveNext goes on to ID 9001.
    rs->FindFirst(QStringLiteral("ID = 9000"));
    rs->Edit();
    rs->SetField(QStringLiteral("S10"), 299);
    rs->Update();
    EXPECT_EQ(rs->Field(QStringLiteral("S10")).toInt(), 299);
    EXPECT_EQ(rs->AbsolutePosition(), 8999);
    rs->MoveNext();
    EXPECT_EQ(rs->Field(QStringLiteral("ID")).toInt(), 9001);
    // A separate statement reads the value back, which shows that it was stored and not merely
    // changed in the set.
    EXPECT_EQ(db->OpenRecordset(QStringLiteral("SELECT S10 FROM データ項目 WHERE ID = 9000"))->Field(0).toInt(), 299);

    // An append on a set that has read nothing goes to its end.
    auto games = db->OpenRecordset(QStringLiteral("データ項目"));
    games->AddNew();
    games->SetField(QStringLiteral("選手ID"), 3);
    games->SetField(QStringLiteral("試合ID"), 250);
    games->SetField(QStringLiteral("S10"), 123);
    games->Update();
    // Update makes the new row current. Its ID was not set, and comes out as one above the
    // highest, 10001.
    EXPECT_EQ(games->Field(QStringLiteral("ID")).toInt(), 10001);
    // LastModified gives a bookmark, kept to return to the new row after the moves below.
    const QString appended = games->LastModified();
    games->MoveNext();
    EXPECT_TRUE(games->AtEOF());
    // Walking back from the end meets the new row once and then ID 10000, so it follows all the
    // stored rows although none of them had been read.
    games->MovePrevious();
    EXPECT_EQ(games->Field(QStringLiteral("ID")).toInt(), 10001);
    games->MovePrevious();
    EXPECT_EQ(games->Field(QStringLiteral("ID")).toInt(), 10000);
    EXPECT_EQ(games->RecordCount(), 10001);
    games->SetBookmark(appended);
    EXPECT_EQ(games->AbsolutePosition(), 10000);

    // Deleting a found row: the row after it comes next.
    auto doomed = db->OpenRecordset(QStringLiteral("データ項目"));
    doomed->FindFirst(QStringLiteral("ID = 5000"));
    // The deleted row leaves no current row, so reading a field throws until the set moves.
    // MoveNext then goes to ID 5001, which has taken over position 4999.
    doomed->Delete();
    EXPECT_THROW(doomed->Field(0), DbError);
    doomed->MoveNext();
    EXPECT_EQ(doomed->Field(QStringLiteral("ID")).toInt(), 5001);
    EXPECT_EQ(doomed->AbsolutePosition(), 4999);
    // The append above made 10,001 rows, so one deletion brings the count back to 10,000.
    EXPECT_EQ(doomed->RecordCount(), 10000);
    EXPECT_EQ(db->OpenRecordset(QStringLiteral("SELECT Count(*) FROM データ項目"))->Field(0).toInt(), 10000);

    // Through the listing: an edit of a found game reaches its rows; a found game is deleted with its marks.
    auto listing = db->OpenRecordset(scoreBookListing());
    listing->SetFilter(QStringLiteral("選手ID = 8"));
    auto mine = listing->OpenRecordset();
    const int count = mine->RecordCount();
    mine->FindFirst(QStringLiteral("試合ID = 200"));
    ASSERT_FALSE(mine->NoMatch());
    // The ID is read now because the fields of the row are gone after Delete, and the last check
    // still needs it.
    const int id = mine->Field(QStringLiteral("ID")).toInt();
    mine->Edit();
    // S1 belongs to マーク, not to データ項目, so the edit has to find its way through the listing to the
    // right table.
    mine->SetField(QStringLiteral("S1"), 30);
    mine->Update();
    EXPECT_EQ(db->OpenRecordset(QStringLiteral("SELECT S1 FROM マーク WHERE ID = %1").arg(id))->Field(0).toInt(), 30);
    mine->Delete();
    EXPECT_EQ(mine->RecordCount(), count - 1);
    EXPECT_EQ(db->OpenRecordset(QStringLiteral("SELECT Count(*) FROM マーク WHERE ID = %1").arg(id))->Field(0).toInt(), 0);
}

TEST_F(LongHistory, OthersWritingWhileASetIsReadInPart)
{
    auto db = open();
    // A snapshot never sees a change, not even of rows it has not read yet.
    auto snapshot = db->OpenRecordset(QStringLiteral("データ項目"), RecordsetType::Snapshot);
    // Two values are noted before the other connection writes: ID 1, the row the set opened on,
    // and ID 9999, reached by a find.
    const int before = snapshot->Field(QStringLiteral("S10")).toInt();
    snapshot->FindFirst(QStringLiteral("ID = 9999"));
    const int found = snapshot->Field(QStringLiteral("S10")).toInt();
    auto other = open();
    // The three rows cover the different situations: 1 and 9999 were already visited, 10000 was
    // not. No row holds 301 beforehand, so meeting it would mean the change had shown through.
    other->Execute(QStringLiteral("UPDATE データ項目 SET S10 = 301 WHERE ID IN (1, 9999, 10000)"));
    snapshot->MoveLast();
    EXPECT_NE(snapshot->Field(QStringLiteral("S10")).toInt(), 301);
    snapshot->MoveFirst();
    EXPECT_EQ(snapshot->Field(QStringLiteral("S10")).toInt(), before);
    snapshot->FindFirst(QStringLiteral("ID = 9999"));
    EXPECT_EQ(snapshot->Field(QStringLiteral("S10")).toInt(), found);
    // A search must see the old values too, even if it is carried out in the database and not on
    // rows in memory.
    snapshot->FindFirst(QStringLiteral("S10 = 301"));
    EXPECT_TRUE(snapshot->NoMatch());

    // A set read in part keeps no lock: a night stored meanwhile on another
    // connection commits, and the set reads on without repeating a row.
    auto dynaset = db->OpenRecordset(QStringLiteral("データ項目"));
    // Five moves from ID 1 lead to ID 6, where the reading resumes below.
    for (int i = 0; i < 5; ++i)
        dynaset->MoveNext();
    other->BeginTrans();
    other->Execute(QStringLiteral("INSERT INTO データ項目 (ID, 選手ID, 試合ID, S10) VALUES (20000, 1, 250, 200)"));
    // The snapshot and the dynaset are both still open here. With a rollback journal, SQLite
    // cannot commit while another connection holds a read lock, so a read statement left
    // unfinished would surface at this point.
    EXPECT_NO_THROW(other->CommitTrans());
    const QList<int> rest = idsFrom(*dynaset);
    EXPECT_EQ(rest.first(), 6);
    // adjacent_find looks for a neighbour that is not larger than the one before it. Finding none
    // means the IDs strictly ascend, so no row is repeated.
    EXPECT_TRUE(std::adjacent_find(rest.begin(), rest.end(), std::greater_equal<int>()) == rest.end());
    // Unlike the snapshot, this set picks up a row added after it was opened, once it reads that
    // far.
    EXPECT_EQ(rest.last(), 20000);
    EXPECT_EQ(dynaset->RecordCount(), 10001);
}

namespace {

// Counts the rows SQLite hands out on a connection.
class RowCounter {
public:
    explicit RowCounter(dao::Database& db) : db_(db.handle())
    {
        // SQLite calls back for each row a statement returns, not for rows it passes over
        // internally. A connection has one trace callback, so two counters on the same connection
        // must not overlap; the blocks below keep them apart. The address of this object is
        // registered, so it must stay in place.
        sqlite3_trace_v2(db_, SQLITE_TRACE_ROW, &RowCounter::count, this);
    }
    // Removes the callback before the object goes, since SQLite would otherwise go on writing to a
    // dead counter.
    ~RowCounter() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
    int rows() const { return rows_; }

private:
    static int count(unsigned, void* self, void*, void*)
    {
        ++static_cast<RowCounter*>(self)->rows_;
        return 0;
    }
    // Borrowed from the Database, which must outlive the counter.
    sqlite3* db_;
    int rows_ = 0;
};

}

TEST_F(LongHistory, ALookUpOrANarrowedListReadsOnlyItsRows)
{
    auto db = open();
    {
        RowCounter counter(*db);
        auto games = db->OpenRecordset(QStringLiteral("データ項目"));
        games->FindFirst(QStringLiteral("選手ID = 8 and 試合ID = 200"));
        ASSERT_FALSE(games->NoMatch());
        EXPECT_EQ(games->Field(QStringLiteral("試合ID")).toInt(), 200);
        // Reading row by row up to the match would return every row on the way. A limit of two
        // holds only if SQLite does the searching.
        EXPECT_LE(counter.rows(), 2);
    }
    {
        RowCounter counter(*db);
        auto frames = db->OpenRecordset(QStringLiteral("マーク"), RecordsetType::Snapshot);
        frames->FindFirst(QStringLiteral("ID=7321"));
        EXPECT_EQ(frames->Field(0).toInt(), 7321);
        EXPECT_LE(counter.rows(), 2);
    }
    {
        RowCounter counter(*db);
        auto listing = db->OpenRecordset(scoreBookListing());
        listing->SetFilter(QStringLiteral("選手ID = 8 and シーズンID = 3"));
        auto mine = listing->OpenRecordset();
        const int count = int(idsFrom(*mine).size());
        EXPECT_GT(count, 0);
        // The rows of the narrowed set plus two: filtering the listing in memory would cost all
        // 10,000.
        EXPECT_LE(counter.rows(), count + 2);
    }
    {
        // The first screen of the whole listing.
        RowCounter counter(*db);
        auto listing = db->OpenRecordset(scoreBookListing());
        // Thirty moves need 31 rows; the limit of 40 leaves a little room for reading ahead but
        // none for loading the listing.
        for (int i = 0; i < 30; ++i)
            listing->MoveNext();
        EXPECT_EQ(listing->AbsolutePosition(), 30);
        EXPECT_LE(counter.rows(), 40);
    }
}
