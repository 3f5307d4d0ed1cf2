/*
 * Writes files through TextFile and compares their raw bytes, or places raw bytes and reads them
 * back as lines, items or numbers. Text is stored in code page 932 with CR LF line ends, and names
 * are found without regard to case. The modes differ in what happens to an existing file: Output
 * empties it, Append adds to it, and Replace swaps it only on close. Failures come back as false
 * or as an empty optional, so the tests check results after every kind of misuse.
 */
#include "platform/files/TextFile.h"
#include "platform/text/Cp932.h"
#include "TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include "QtPrinting.h"

#include <gtest/gtest.h>

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }

// Reads without TextFile, so an error in its decoding can't hide one in its encoding.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
}

TEST(TextFile, WritesCodePage932WithCrLfByteForByte)
{
    TempProgramFolder folder(false);
    TextFile file;
    ASSERT_TRUE(file.open("out.txt", TextFile::Mode::Output));
    EXPECT_TRUE(file.writeLine(u("－")));
    // write adds no line end: this call and the next two build one line.
    EXPECT_TRUE(file.write(u("<TD>")));
    EXPECT_TRUE(file.write(u(" 9")));
    EXPECT_TRUE(file.writeLine(u("</TD>")));
    EXPECT_TRUE(file.writeLine());
    // Numbers are written bare and text in quotes, with commas between and the trailing blanks
    // kept.
    EXPECT_TRUE(file.writeFields({int16_t(7), u("全　員    "), -1, uint8_t(30)}));
    EXPECT_TRUE(file.writeFields({u("say \"hi\"")}));
    EXPECT_TRUE(file.close());
    // A quote inside a text is stored as the full-width 0x81 0x68, so plain quotes only mark where
    // a field begins and ends.
    const QByteArray expected = QByteArray("\x81\x7C\r\n")
        + "<TD> 9</TD>\r\n"
        + "\r\n"
        + "7,\"\x91\x53\x81\x40\x88\xF5    \",-1,30\r\n"
        + "\"say \x81\x68hi\x81\x68\"\r\n";
    EXPECT_EQ(bytesOf(folder.file("out.txt")), expected);
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(file.writeLine(u("after close")));
}

TEST(TextFile, AFileWrittenInFieldsReadsBackItemByItem)
{
    TempProgramFolder folder(false);
    {
        TextFile out;
        ASSERT_TRUE(out.open("B_000012.dat", TextFile::Mode::Output));
        out.writeLine(u("1"));
        out.writeLine(u("2"));
        // The two fields share a line, but reading goes item by item and treats the comma and the
        // line end alike as the end of an item.
        out.writeFields({12, u("山田 'x'  ")});
        out.writeFields({u("－")});
        out.writeFields({uint8_t(19)});
        out.writeFields({int32_t(-1)});
        out.writeFields({int32_t(1023)});
        out.writeFields({u("　")});
        ASSERT_TRUE(out.close());
    }
    TextFile in;
    ASSERT_TRUE(in.open("b_000012.DAT", TextFile::Mode::Input));
    EXPECT_EQ(in.readInt16(), 1);
    EXPECT_EQ(in.readInt16(), 2);
    EXPECT_EQ(in.readInt16(), 12);
    EXPECT_EQ(in.readItem(), u("山田 'x'  "));
    EXPECT_EQ(in.readItem(), u("－"));
    EXPECT_EQ(in.readByte(), 19);
    EXPECT_EQ(in.readInt32(), -1);
    EXPECT_FALSE(in.atEnd());
    EXPECT_EQ(in.readInt32(), 1023);
    EXPECT_EQ(in.readItem(), u("　"));
    // The last item takes its line end with it, so the end is reached without another read.
    EXPECT_TRUE(in.atEnd());
    // Past the end there is no value at all, which differs from an empty item.
    EXPECT_FALSE(in.readItem());
    EXPECT_FALSE(in.readLine());
    EXPECT_FALSE(in.readInt16());
}

TEST(TextFile, ItemsAsTheFileStatementReadsThem)
{
    TempProgramFolder folder(false);
    // Blanks before an item are dropped and those behind it kept, so "  12 ," gives "12 ". Quotes
    // protect the comma, and anything between the closing quote and the next comma is skipped. An
    // unclosed quote stops at the line end. The ideographic space is ordinary text.
    put(folder.file("items.txt"),
        QByteArray("  12 ,\"a, b\"  junk,last\r\n")
            + "\r\n"
            + "\"unclosed\r\n"
            + "\x81\x99\x81\x99\x81\x99\x81\x40\r\n"
            + "  lead and trail  \r\n"
            + "x,\r\n"
            + "lf only\n"
            + "cr only\r"
            + "no end");
    TextFile in;
    ASSERT_TRUE(in.open("items.txt", TextFile::Mode::Input));
    // The blank line gives one empty item, and "x," gives x followed by an empty one.
    const QStringList expected = {u("12 "), u("a, b"), u("last"), u(""), u("unclosed"),
                                  u("☆☆☆　"), u("lead and trail  "), u("x"), u(""),
                                  u("lf only"), u("cr only"), u("no end")};
    for (const QString& item : expected)
        EXPECT_EQ(in.readItem(), item);
    EXPECT_TRUE(in.atEnd());
    EXPECT_FALSE(in.readItem());
}

TEST(TextFile, LinesEndWithCrLfLfOrCr)
{
    TempProgramFolder folder(false);
    // CR LF counts as one line end, so the blank line appears once. Commas and quotes have no
    // meaning to readLine.
    put(folder.file("lines.txt"), "one\r\ntwo\nthree\rfour, \"five\"\r\n\r\nlast");
    TextFile in;
    ASSERT_TRUE(in.open("LINES.TXT", TextFile::Mode::Input));
    for (const char* line : {"one", "two", "three", "four, \"five\"", "", "last"})
        EXPECT_EQ(in.readLine(), u(line));
    EXPECT_TRUE(in.atEnd());
    EXPECT_FALSE(in.readLine());
}

TEST(TextFile, NumbersThatAreNotNumbersOrDoNotFitGiveNoValue)
{
    TempProgramFolder folder(false);
    // A read that gives no value still uses up its item; otherwise 2.5 would never be reached
    // after the four refusals before it.
    put(folder.file("n.txt"), "abc\r\n\r\n40000\r\n-1\r\n2.5\r\n&h10\r\n12x\r\n");
    TextFile in;
    ASSERT_TRUE(in.open("n.txt", TextFile::Mode::Input));
    EXPECT_FALSE(in.readInt16()); // abc
    EXPECT_FALSE(in.readInt16()); // empty item
    EXPECT_FALSE(in.readInt16()); // 40000 does not fit
    EXPECT_FALSE(in.readByte());  // -1 does not fit a byte
    EXPECT_EQ(in.readInt16(), 2); // half to even
    EXPECT_EQ(in.readInt32(), 16);
    EXPECT_FALSE(in.readNumber());
    EXPECT_TRUE(in.atEnd());
}

TEST(TextFile, AppendAddsToTheEndAndCreatesAMissingFile)
{
    TempProgramFolder folder(false);
    TextFile file;
    ASSERT_TRUE(file.open("SD-3-12.txt", TextFile::Mode::Append));
    file.writeLine(u("2002年1月26日 の試合結果です。"));
    ASSERT_TRUE(file.close());
    // The other spelling must reach the same file, which the count at the end confirms.
    ASSERT_TRUE(file.open("sd-3-12.TXT", TextFile::Mode::Append));
    file.writeLine();
    file.writeLine(u("☆☆☆　　達成された通算記録　　☆☆☆"));
    ASSERT_TRUE(file.close());
    // The literals are split where a digit follows a hex escape, since the digit would be taken as
    // part of it.
    EXPECT_EQ(bytesOf(folder.file("SD-3-12.txt")),
              QByteArray("2002\x94\x4e" "1\x8c\x8e" "26\x93\xfa \x82\xcc")
                  + Cp932::encode(u("試合結果です。")) + "\r\n\r\n"
                  + Cp932::encode(u("☆☆☆　　達成された通算記録　　☆☆☆")) + "\r\n");
    TextFile in;
    ASSERT_TRUE(in.open("SD-3-12.txt", TextFile::Mode::Input));
    EXPECT_EQ(in.readLine(), u("2002年1月26日 の試合結果です。"));
    EXPECT_EQ(in.readLine(), u(""));
    EXPECT_EQ(in.readLine(), u("☆☆☆　　達成された通算記録　　☆☆☆"));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(QDir(folder.path()).entryList({"*.txt"}, QDir::Files, QDir::Name).size(), 1);
}

TEST(TextFile, OutputEmptiesTheFileOfThatNameWhateverItsCase)
{
    TempProgramFolder folder(false);
    put(folder.file("Data.TXT"), "old content that is longer\r\n");
    TextFile file;
    ASSERT_TRUE(file.open("data.txt", TextFile::Mode::Output));
    file.writeLine(u("new"));
    ASSERT_TRUE(file.close());
    // The file keeps its old spelling, and nothing of the longer content remains behind the new
    // line.
    EXPECT_EQ(bytesOf(folder.file("Data.TXT")), QByteArray("new\r\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

TEST(TextFile, ReplaceKeepsTheOldFileUntilTheNewOneIsClosedComplete)
{
    TempProgramFolder folder(false);
    put(folder.file("B_020126.bup"), "old\r\n");
    {
        TextFile file;
        ASSERT_TRUE(file.open("b_020126.BUP", TextFile::Mode::Replace));
        file.writeLine(u("new"));
        // During writing the old content stays readable under the name.
        EXPECT_EQ(bytesOf(folder.file("B_020126.bup")), QByteArray("old\r\n"));
        // Not closed: the half-written file is dropped.
    }
    EXPECT_EQ(bytesOf(folder.file("B_020126.bup")), QByteArray("old\r\n"));
    TextFile file;
    ASSERT_TRUE(file.open("B_020126.bup", TextFile::Mode::Replace));
    file.writeLine(u("new"));
    ASSERT_TRUE(file.close());
    EXPECT_EQ(bytesOf(folder.file("B_020126.bup")), QByteArray("new\r\n"));
    // No temporary file may remain, neither from the dropped attempt nor from the completed one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

TEST(TextFile, OpenFailuresAreReported)
{
    TempProgramFolder folder(false);
    TextFile file;
    EXPECT_FALSE(file.open("missing.dat", TextFile::Mode::Input));
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(file.readLine());
    // Without an open file atEnd is true, so a loop that reads until the end stops at once.
    EXPECT_TRUE(file.atEnd());
    EXPECT_FALSE(file.open("no_such_folder\\score.htm", TextFile::Mode::Output));
    EXPECT_FALSE(file.open("no_such_folder/score.htm", TextFile::Mode::Replace));
    EXPECT_FALSE(file.open("", TextFile::Mode::Output));
    EXPECT_FALSE(file.write(u("x")));
    // With nothing open, close reports failure too.
    EXPECT_FALSE(file.close());
    // The same object opens again after a failure, and a folder in another
    // case is found: the file is created inside it.
    QDir(folder.path()).mkdir("Pages");
    ASSERT_TRUE(file.open("PAGES\\score.htm", TextFile::Mode::Output));
    file.writeLine(u("<HTML>"));
    ASSERT_TRUE(file.close());
    EXPECT_EQ(bytesOf(folder.file("Pages/score.htm")), QByteArray("<HTML>\r\n"));
}
