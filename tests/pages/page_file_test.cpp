// The page file: code page 932 and CR LF, put in place only when complete.
#include "pages/PageFile.h"
#include "pages/NightResultFile.h"
#include "evaluation/ResultFile.h"
#include "platform/text/Cp932.h"

#include "TempProgramFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Covers writing a page through PageFile and reading a night result file back. PageFile gathers
// lines and pieces after Open, and the target path changes only on Commit; an object that is
// dropped or discarded leaves the former file and no stray one. The reader splits a result file
// into placings and records at the separator line, and RecordsText turns the records into page
// text.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failed ASSERT here leaves only this helper, not the calling test. The bytes are on disk on
// return because the local QFile closes as it goes out of scope.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(PageFile, LinesInCodePage932WithCrLf)
{
    TempProgramFolder folder(false);
    const QString path = folder.file("page.htm");
    Pages::PageFile page;
    ASSERT_TRUE(page.Open(path));
    page.Line(QStringLiteral("選手名－"));
    page.Piece("<TD>");
    page.Piece(" 7");
    page.EndLine();
    page.Line("a\nb\r\nc");
    ASSERT_TRUE(page.Commit());
    // The first eight bytes are the four characters of the heading, two bytes each. Both pieces
    // share a line until EndLine, and a lone LF and a CR LF inside one text each come out as a
    // single CR LF.
    EXPECT_EQ(bytesOf(path), QByteArray("\x91\x49\x8e\xe8\x96\xbc\x81\x7c\r\n<TD> 7\r\na\r\nb\r\nc\r\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"page.htm"});
}

TEST(PageFile, UnfinishedWriteLeavesTheOldFileAndASecondAttemptSucceeds)
{
    TempProgramFolder folder(false);
    const QString path = folder.file("score.htm");
    writeBytes(path, "old page\r\n");
    {
        // The inner scope makes the destructor run before the old content is checked.
        Pages::PageFile page;
        ASSERT_TRUE(page.Open(path));
        page.Line("half a page");
        // dropped without Commit, as a failing writer does
    }
    EXPECT_EQ(bytesOf(path), QByteArray("old page\r\n"));
    Pages::PageFile discarded;
    ASSERT_TRUE(discarded.Open(path));
    discarded.Line("another half");
    discarded.Discard();
    // Commit after Discard must report failure and must not bring the dropped text back.
    EXPECT_FALSE(discarded.Commit());
    EXPECT_EQ(bytesOf(path), QByteArray("old page\r\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"score.htm"});

    Pages::PageFile again;
    ASSERT_TRUE(again.Open(path));
    again.Line("new page");
    ASSERT_TRUE(again.Commit());
    EXPECT_EQ(bytesOf(path), QByteArray("new page\r\n"));
}

TEST(PageFile, PathsThatCannotBeWritten)
{
    TempProgramFolder folder(false);
    Pages::PageFile page;
    EXPECT_FALSE(page.Open(""));
    EXPECT_FALSE(page.Open(folder.file("no such folder/score.htm")));
    // An existing folder given as the file path is refused as well.
    EXPECT_FALSE(page.Open(folder.path()));
    EXPECT_FALSE(page.IsOpen());
}

TEST(NightResultFile, PlacingsAndRecordsAroundTheSeparator)
{
    TempProgramFolder folder(false);
    const QString path = Pages::NightResultPath("3", "7");
    EXPECT_EQ(path, folder.file("SD-3-7.txt"));
    // A file that does not exist gives no value, which differs from a file without a separator.
    EXPECT_FALSE(Pages::ReadNightResultFile(path).has_value());

    const QString text = QStringLiteral(
        "2026年12月31日 の試合結果です。\r\n順位　 素点　競技点　優Ｐ 　選手名\r\n１着  200  210  10  <b>山田\r\n\r\n") +
        ResultFile::RecordsSeparator + QStringLiteral("\r\n  通算100ゲーム　山田 & 鈴木\r\n\"引用\",後\r\n\r\n");
    writeBytes(path, Cp932::encode(text));
    const auto items = Pages::ReadNightResultFile(path);
    ASSERT_TRUE(items.has_value());
    EXPECT_TRUE(items->hasSeparator);
    // The four are the date line, the column heading, the one placing and the empty line before
    // the separator, so empty lines count as items.
    EXPECT_EQ(items->placings.size(), 4);
    EXPECT_EQ(items->placings.at(3), "");
    // Leading blanks dropped, quotes removed, a comma ends an item, the last empty line is an item.
    EXPECT_EQ(items->records, QStringList({QStringLiteral("通算100ゲーム　山田 & 鈴木"), QStringLiteral("引用"),
                                           QStringLiteral("後"), ""}));
    // A break goes before each record, so the final <BR> comes from the empty last item. The
    // ampersand is escaped here, not when the file is read.
    EXPECT_EQ(Pages::RecordsText(*items, "<BR>"),
              ResultFile::RecordsSeparator + QStringLiteral("<BR>通算100ゲーム　山田 &amp; 鈴木<BR>引用<BR>後<BR>"));

    // Without the separator every item is a placing and the records text is the separator alone.
    writeBytes(path, Cp932::encode(QStringLiteral("2026年12月31日 の試合結果です。\r\n１着\r\n")));
    const auto plain = Pages::ReadNightResultFile(path);
    ASSERT_TRUE(plain.has_value());
    EXPECT_FALSE(plain->hasSeparator);
    EXPECT_EQ(plain->placings.size(), 2);
    EXPECT_EQ(Pages::RecordsText(*plain, "<BR>"), ResultFile::RecordsSeparator);
}

}
