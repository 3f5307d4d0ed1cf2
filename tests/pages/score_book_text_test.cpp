// The score-book text file against golden files, its marks and its failures.
#include "pages/ScoreBookText.h"

#include "PagesFixture.h"

#include <QDir>

namespace {

using Pages::Outcome;
using MC = ScoreBook::MatchChoice;

// Writes the score book as a text file from the history in the fixture's program folder and
// compares it with golden files. A request combines the layout, the form of the marks and a
// selection of games; WriteScoreBookText answers with an Outcome and replaces the target only when
// that is Written. Mark_chenge is also tested alone, as it decides how each ball box appears.
class ScoreBookText : public PagesHistory {};

Pages::ScoreBookTextRequest everything(bool simple, bool asStored)
{
    Pages::ScoreBookTextRequest r;
    r.simple = simple;
    r.marksAsStored = asStored;
    // Player "0" stands for everybody, and with the choice All the empty season and match texts
    // restrict nothing.
    r.selection = Pages::ScoreBookSelection::FromTexts("0", MC::All, "", "");
    return r;
}

TEST_F(ScoreBookText, GoldenFilesForBothLayoutsAndMarkForms)
{
    const struct {
        const char* golden;
        bool simple, asStored;
    } cases[] = {
        {"data_simple.txt", true, false},
        {"data_two_lines.txt", false, false},
        {"data_two_lines_as_stored.txt", false, true},
    };
    for (const auto& c : cases) {
        const QString path = folder->file(QString::fromLatin1(c.golden));
        // ASSERT rather than EXPECT, because comparing a file that was not written would only add
        // a misleading second failure.
        ASSERT_EQ(Pages::WriteScoreBookText(path, everything(c.simple, c.asStored)), Outcome::Written) << c.golden;
        ExpectSameFile(path, QString::fromLatin1(c.golden));
    }
}

TEST_F(ScoreBookText, MarksOfAFrame)
{
    // Normalised, a frame of ９ and － is " 9 -", a strike " *" and two blanks,
    // a split "s8"; as stored the strike frame keeps ＊ and its full-width blank.
    const struct {
        QString box;
        QString normalised, stored;
    } cases[] = {
        {QStringLiteral("９"), " 9", QStringLiteral("９")},
        {QStringLiteral("－"), " -", QStringLiteral("－")},
        {QStringLiteral("＊"), " *", QStringLiteral("＊")},
        {QStringLiteral("　"), "  ", QStringLiteral("　")},
        {"8s", "s8", "8s"},
        {"  ", "  ", "  "}, // Null
    };
    // The flag chooses between the two forms: a split "8s" becomes "s8" when normalised but stays
    // "8s" as stored. Two half-width blanks, standing for a null box, are the same in both.
    for (const auto& c : cases) {
        EXPECT_EQ(Pages::Mark_chenge(c.box, false), c.normalised) << c.box.toStdString();
        EXPECT_EQ(Pages::Mark_chenge(c.box, true), c.stored) << c.box.toStdString();
    }
}

TEST_F(ScoreBookText, FailuresLeaveTheOldFileAndARetrySucceeds)
{
    const QString path = folder->file("data.txt");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old\r\n");
    // Closing flushes the old text to disk; the later comparison reads the file through another
    // handle.
    old.close();
    Pages::ScoreBookTextRequest empty = everything(true, false);
    empty.selection = Pages::ScoreBookSelection::FromTexts("0", MC::Match, "", "40");
    EXPECT_EQ(Pages::WriteScoreBookText(path, empty), Outcome::NoRows);
    EXPECT_EQ(Pages::WriteScoreBookText(folder->file("none/data.txt"), everything(true, false)), Outcome::CannotWrite);
    Pages::ScoreBookTextRequest noDb = everything(true, false);
    noDb.databaseName = "gone.mdb";
    EXPECT_EQ(Pages::WriteScoreBookText(path, noDb), Outcome::DatabaseUnreadable);
    EXPECT_EQ(FileBytes(path), QByteArray("old\r\n"));

    Pages::ScoreBookTextRequest one = everything(true, false);
    // A player text with trailing letters must not widen to everybody, which would find games and
    // return Written.
    one.selection = Pages::ScoreBookSelection::FromTexts("12abc", MC::All, "", "");
    EXPECT_EQ(Pages::WriteScoreBookText(path, one), Outcome::NoRows);
    one.selection = Pages::ScoreBookSelection::FromTexts("1", MC::Match, "", "2");
    ASSERT_EQ(Pages::WriteScoreBookText(path, one), Outcome::Written);
    // One selected game gives one line in the simple layout, so there is no heading line in the
    // file.
    EXPECT_EQ(FileBytes(path).count("\r\n"), 1);
    // The pattern would also catch a leftover partial file whose name starts like the target's.
    EXPECT_EQ(QDir(folder->path()).entryList({"data*"}, QDir::Files), QStringList{"data.txt"});
}

}
