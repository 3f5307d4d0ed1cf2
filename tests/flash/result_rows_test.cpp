// The placings and records rows copied from the night result file.
#include "flash/ResultRows.h"
#include "FlashFixture.h"

#include "platform/files/TextFile.h"

using namespace Qt::StringLiterals;

namespace {

const QString Sep = u"☆☆☆　　達成された通算記録　　☆☆☆"_s;
const QString B = u"<BR>\u3000"_s;

class ResultRowsTest : public FlashTest {
protected:
    Pages::NightResultItems read(const QStringList& lines)
    {
        const QString path = folder_->file(u"SD-1-2.txt"_s);
        TextFile file;
        EXPECT_TRUE(file.open(path, TextFile::Mode::Output));
        for (const QString& line : lines)
            file.writeLine(line);
        EXPECT_TRUE(file.close());
        return Pages::ReadNightResultFile(path).value();
    }
};

} // namespace

TEST_F(ResultRowsTest, RankingsAndRecordsOfASavedNight)
{
    // A saved night: the empty line before the separator ends the placings
    // with an empty item; the records row shows every line after the
    // separator, the empty last one included. Names are escaped for the page.
    const Pages::NightResultItems items = read({u"2023年5月6日 の試合結果です。"_s, u"順位　 素点　競技点　優Ｐ 　選手名"_s,
                                                u"１着 300 310 15 A&B"_s, QString(), Sep, u"A&B 通算100ゲーム達成"_s,
                                                QString()});
    EXPECT_EQ(ResultRows::Rankings(items), B + u"2023年5月6日 の試合結果です。"_s + B + u"順位 得点 競技点 優Ｐ 選手名"_s + B
                                               + u"１着 300 310 15 A&amp;B"_s + B);
    EXPECT_EQ(ResultRows::Records(items), Sep + B + u"A&amp;B 通算100ゲーム達成"_s + B);
    EXPECT_TRUE(ResultRows::HoldsItems(items));
}

TEST_F(ResultRowsTest, AFileWithoutTheSeparator)
{
    // Evaluated but not saved, or no record reached: every item is a placing,
    // and the records row holds the separator alone. Any item beginning
    // with 順位 is relabelled, whatever follows.
    const Pages::NightResultItems items = read({u"順位XYZ"_s, u"１着 200 210 15 佐藤"_s});
    EXPECT_EQ(ResultRows::Rankings(items), B + u"順位 得点 競技点 優Ｐ 選手名"_s + B + u"１着 200 210 15 佐藤"_s);
    EXPECT_EQ(ResultRows::Records(items), Sep);
    // An empty file holds nothing: the window treats it as missing.
    EXPECT_FALSE(ResultRows::HoldsItems(read({})));
    EXPECT_TRUE(ResultRows::HoldsItems(read({QString()})));
}
