// The news page against golden pages written by hand: a night with its
// result file and every section, a night without its result file (one game,
// no venue, a player who is not in 選手), each section switched off in
// turn, none at all; and the failures that leave the previous page whole.
#include "flash/FlashPage.h"
#include "FlashFixture.h"

#include "platform/files/TextFile.h"
#include "platform/text/Cp932.h"

#include <QDir>

using namespace Qt::StringLiterals;
using FlashPage::Request;

namespace {

// Write takes the time of writing from the request, so one fixed value keeps the pages comparable
// byte for byte.
const QDateTime WrittenAt(QDate(2001, 12, 31), QTime(21, 5, 9));

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines = Cp932::decode(bytes).split(u"\r\n"_s);
    // The piece after the last line break is no line: a page of two lines splits into three
    // pieces. Only one piece goes, so an empty last line of the page itself is kept.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Reverses linesOf for a page that ends with a line break: each line gets its CR LF, the last one
// too.
QByteArray bytesOfLines(const QStringList& lines)
{
    QString text;
    for (const QString& l : lines)
        text += l + u"\r\n"_s;
    return Cp932::encode(text);
}

// Written and expected compared line by line (a readable message), then byte for byte.
void expectSame(const QByteArray& written, const QByteArray& expected, const std::string& what)
{
    const QStringList a = linesOf(written), b = linesOf(expected);
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) {
            ADD_FAILURE() << what << " line " << i + 1 << ":\n  written: " << a[i].toStdString()
                          << "\n  golden:  " << b[i].toStdString();
            // One extra line shifts all that follow, so only the first difference is reported.
            return;
        }
    EXPECT_EQ(a.size(), b.size()) << what;
    // The lines can agree where the bytes do not: linesOf gives the same list with or without the
    // final line break.
    EXPECT_TRUE(written == expected) << what;
}

// The lines of one section of a golden page, by the line that follows its
// opening tag (the placings and records rows) or by its heading.
std::pair<qsizetype, qsizetype> sectionIn(const QStringList& page, int section)
{
    const QString openRow = u"<TR><TD align=left>"_s;
    for (qsizetype i = 0; i + 1 < page.size(); ++i) {
        const QString& next = page[i + 1];
        // These two sections have no heading. Each is a table row of three lines, told apart by
        // how the middle one begins.
        if (section <= FlashPage::Records) {
            const bool found = page[i] == openRow
                && (section == FlashPage::Rankings ? next.startsWith(u"<BR>"_s) : next.startsWith(u"<font color="_s));
            // The range is half-open: a row opening at index 40 gives 40 and 43, so the difference
            // is its length.
            if (found)
                return {i, i + 3};
            continue;
        }
        static const QHash<int, QString> headings{{FlashPage::ScoreSheet, u"スコアシート</font></H2></Center>"_s},
                                                  {FlashPage::ScoreBook, u"スコアブック</font></H2></Center>"_s},
                                                  {FlashPage::MatchTable, u"この試合の統計成績"_s},
                                                  {FlashPage::SeasonTable, u"現時点でのシーズン成績"_s},
                                                  {FlashPage::CareerTable, u"現時点での通算成績<BR>"_s}};
        if (!page[i].startsWith(u"<CENTER><H2>"_s) || next != headings[section])
            continue;
        // The score book ends at a bare rule, the other sections with a heading at the closing
        // line of their table.
        const QString closing = section == FlashPage::ScoreBook ? u"<HR>"_s : u"</Table></center><HR>"_s;
        for (qsizetype j = i + 2; j < page.size(); ++j)
            if (page[j] == closing)
                return {i, j + 1};
    }
    // A section that is not found fails the test, and the empty range makes the caller remove or
    // copy nothing.
    ADD_FAILURE() << "no section " << section;
    return {0, 0};
}

// The colours are shared variables that Write reads beside the request. SetUp sets them before
// each test, and a test that spoils one for a single case has to put it back.
class FlashPageTest : public FlashTest {
protected:
    void SetUp() override
    {
        FlashTest::SetUp();
        // Every role its own colour, so that a cell in the wrong one shows.
        HtmlBack = u"14811135"_s;    // FFFFE1
        HtmlFore = u"255"_s;         // FF0000
        HtmlSyoBack = u"65280"_s;    // 00FF00
        HtmlSyoFore = u"16711680"_s; // 0000FF
        HtmlAveBack = u"15"_s;       // 0F0000
        // The number keeps red in its lowest byte, while the page writes red first: 4095 is hex
        // 000FFF, so red FF, green 0F and blue 00 become FF0F00.
        HtmlAveFore = u"4095"_s;     // FF0F00
        HtmlAllBack = u"1048575"_s;  // FFFF0F
        HtmlAllFore = u"16776960"_s; // 00FFFF
        // The empty line ends the placings and the separator line starts the records. A failed
        // assertion here keeps the test body from running.
        TextFile result;
        ASSERT_TRUE(result.open(folder_->file(u"SD-1-2.txt"_s), TextFile::Mode::Output));
        for (const QString& line : {u"2023年5月6日 の試合結果です。"_s, u"順位　 素点　競技点　優Ｐ 　選手名"_s,
                                    u"１着 490 510 15 佐藤"_s, u"２着 235 255 10 高橋"_s, u"３着 335 325 7 A&B"_s, QString(),
                                    u"☆☆☆　　達成された通算記録　　☆☆☆"_s, u"佐藤 通算パーフェクト達成"_s, QString()})
            result.writeLine(line);
        ASSERT_TRUE(result.close());
    }

    Request secondNight(const QString& file = u"news1_2.htm"_s)
    {
        Request r;
        r.night = {2, 1, 2};
        r.path = folder_->file(file);
        r.title = u"News1-2"_s;
        r.heading = u"第1シーズン　第2試合のニュースです。"_s;
        // The line break gives two lines on the page, and the tags pass through unescaped, unlike
        // those characters in a player's name.
        r.description = u"今夜の試合です。\r\n<B>二行目</B>"_s;
        r.sections.fill(true);
        r.resultFile = folder_->file(u"SD-1-2.txt"_s);
        r.database = u"skorvik.mdb"_s;
        r.writtenAt = WrittenAt;
        return r;
    }

    static QByteArray golden(const QString& name) { return bytesOf(QStringLiteral(SKV_FIXTURE_DIR "/flash/") + name); }
};

} // namespace

TEST_F(FlashPageTest, ANightWithItsResultFileAndEverySection)
{
    const Request r = secondNight();
    ASSERT_TRUE(FlashPage::Write(r));
    expectSame(bytesOf(r.path), golden(u"news1_2_every_section.htm"_s), "news1_2_every_section.htm");
}

TEST_F(FlashPageTest, ANightWithoutItsResultFileWithOneGameAndNoVenue)
{
    // The window turns the two sections of the result file off for this night.
    HtmlBack = HtmlSyoBack = HtmlAveBack = HtmlAllBack = u"14811135"_s;
    HtmlFore = HtmlSyoFore = HtmlAveFore = HtmlAllFore = u"0"_s;
    Request r;
    r.night = {3, 2, 1};
    r.path = folder_->file(u"news2_1.htm"_s);
    r.title = u"News2-1"_s;
    r.heading = u"第2シーズン　第1試合のニュースです。"_s;
    r.sections.fill(true);
    // With Rankings and Records off, Write succeeds although the result file named below does not
    // exist. With them on, a missing file makes it fail.
    r.sections[FlashPage::Rankings] = r.sections[FlashPage::Records] = r.sections[FlashPage::SeasonTable] = false;
    r.resultFile = folder_->file(u"SD-2-1.txt"_s);
    r.database = u"skorvik.mdb"_s;
    r.writtenAt = WrittenAt;
    ASSERT_TRUE(FlashPage::Write(r));
    expectSame(bytesOf(r.path), golden(u"news2_1_without_result_file.htm"_s), "news2_1_without_result_file.htm");
}

TEST_F(FlashPageTest, EachSectionSwitchedOffLeavesTheOthersAsTheyWere)
{
    const QStringList every = linesOf(golden(u"news1_2_every_section.htm"_s));
    for (int section = 0; section < FlashPage::SectionCount; ++section) {
        // A file of its own for each turn, so no turn can be compared with the page of the one
        // before.
        Request r = secondNight(u"off_"_s + QString::number(section) + u".htm"_s);
        r.sections[section] = false;
        ASSERT_TRUE(FlashPage::Write(r)) << section;
        QStringList expected = every;
        const auto [from, to] = sectionIn(every, section);
        expected.remove(from, to - from);
        expectSame(bytesOf(r.path), bytesOfLines(expected), "section " + std::to_string(section) + " off");
    }
}

TEST_F(FlashPageTest, OnlyTheSeasonTable)
{
    // Without the score sheet and the score book the database is opened for the table alone.
    const QStringList every = linesOf(golden(u"news1_2_every_section.htm"_s));
    Request r = secondNight();
    r.sections.fill(false);
    r.sections[FlashPage::SeasonTable] = true;
    ASSERT_TRUE(FlashPage::Write(r));
    const auto [from, to] = sectionIn(every, FlashPage::SeasonTable);
    // This line opens the table of the placings and records rows. With both off the table closes
    // at once, so the golden page is kept up to and including this line.
    const qsizetype beforeSections = every.indexOf(u"<center><TABLE border= 1>"_s);
    QStringList expected = every.mid(0, beforeSections + 1);
    expected << u"</TABLE><HR><BR></CENTER>"_s << u"<center><TABLE border=1><TR><TD>"_s << u"今夜の試合です。"_s
             << u"<B>二行目</B>"_s << u"</TD></TR></Table></center><HR>"_s;
    expected += every.mid(from, to - from);
    // The last six lines are the second copy of the description (opening line, two lines of text,
    // closing line), the rule and the end of the body.
    expected += every.mid(every.size() - 6);
    expectSame(bytesOf(r.path), bytesOfLines(expected), "season table only");
}

TEST_F(FlashPageTest, NoSectionAtAll)
{
    Request r = secondNight();
    r.sections.fill(false);
    // An empty description still gets both its boxes, each holding one empty line.
    r.description.clear();
    ASSERT_TRUE(FlashPage::Write(r));
    const QStringList lines = linesOf(bytesOf(r.path));
    const QStringList expected{u"<center><TABLE border= 1>"_s, u"</TABLE><HR><BR></CENTER>"_s,
                               u"<center><TABLE border=1><TR><TD>"_s, QString(), u"</TD></TR></Table></center><HR>"_s,
                               u"<center><TABLE border=1><TR><TD>"_s, QString(), u"</TD></TR></Table></center><HR>"_s,
                               u"<HR>"_s, u"</BODY></HTML>"_s};
    // The head takes 12 lines and the list above has 10, so the page has 22. The text of the head
    // is left to the golden comparisons.
    ASSERT_EQ(lines.size(), 12 + expected.size());
    EXPECT_EQ(lines.mid(12), expected);
}

TEST_F(FlashPageTest, AFailedWriteLeavesThePreviousPageWhole)
{
    const Request good = secondNight();
    ASSERT_TRUE(FlashPage::Write(good));
    const QByteArray previous = bytesOf(good.path);
    // Each case spoils a copy of the request or a shared colour. The last one fails because of the
    // score sheet: the score book alone can be written for that same night.
    struct Case {
        const char* what;
        std::function<void(Request&)> spoil;
    } cases[] = {
        {"result file missing", [&](Request& r) { r.resultFile = folder_->file(u"SD-9-9.txt"_s); }},
        {"database missing", [&](Request& r) { r.database = u"nowhere.mdb"_s; }},
        {"colour that is no number", [&](Request&) { HtmlSyoFore = u"blue"_s; }},
        {"night without games for the score sheet", [&](Request& r) { r.night = {9, 1, 9}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Request r = good;
        // The colour is not part of the request, so a fresh copy does not restore it. Left
        // spoiled, it would make the next case fail for the wrong reason.
        const QString kept = HtmlSyoFore;
        c.spoil(r);
        EXPECT_FALSE(FlashPage::Write(r));
        HtmlSyoFore = kept;
        EXPECT_TRUE(bytesOf(good.path) == previous);
    }
    // A folder that does not exist: nothing is written there.
    Request r = good;
    r.path = folder_->file(u"no/such/folder/news1_2.htm"_s);
    EXPECT_FALSE(FlashPage::Write(r));
    EXPECT_FALSE(QFile::exists(r.path));
    // After all the failures the folder holds the one good page and no temporary file.
    EXPECT_EQ(QDir(folder_->path()).entryList({u"*.htm*"_s, u"*.tmp"_s}, QDir::Files), QStringList{u"news1_2.htm"_s});
}

TEST_F(FlashPageTest, TheScoreBookOfANightWithoutGamesIsEmpty)
{
    // Without the score sheet the score book writes its heading and its end.
    Request r = secondNight();
    r.night = {9, 1, 9};
    r.sections.fill(false);
    r.sections[FlashPage::ScoreBook] = true;
    ASSERT_TRUE(FlashPage::Write(r));
    const QStringList lines = linesOf(bytesOf(r.path));
    const qsizetype at = lines.indexOf(u"スコアブック</font></H2></Center>"_s);
    ASSERT_GT(at, 0);
    EXPECT_EQ(lines.mid(at + 1, 3), (QStringList{u"<CENTER>"_s, u"</center>"_s, u"<HR>"_s}));
}
