// The score cells of the score sheet and the marks of the score book's cards.
#include "flash/FlashSections.h"
#include "FlashFixture.h"

using namespace Qt::StringLiterals;

TEST(FlashCells, ScoreTextsKeepTheirPlaces)
{
    struct Case {
        int scratch, withHandicap;
        const char16_t* text;
    } cases[] = {
        {153, 160, u" 153>>160"}, {95, 105, u"  95>>105"}, {300, 320, u" 300>>320"}, {5, 25, u"   5>> 25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FlashSections::ScoreText(c.scratch, c.withHandicap), QString::fromUtf16(c.text)) << c.scratch;
}

class FlashBookCodes : public FlashTest {};

TEST_F(FlashBookCodes, AreTheSameWhateverSymbolsAreConfigured)
{
    // The split symbol for eight pins changed after the game was entered:
    // the new symbol is recognised, the old one is a count.
    SpearMarks[8] = u"Ｘ"_s;
    struct Case {
        std::optional<QString> box;
        const char16_t* code;
    } cases[] = {
        {u"＊"_s, u" *"}, {u"／"_s, u" /"}, {u"Ｇ"_s, u" G"}, {u"７"_s, u" 7"}, {u"－"_s, u" -"}, {u"Ｆ"_s, u" F"},
        {u"3s"_s, u"s3"}, {u"Ｘ"_s, u"s8"},  {u"8s"_s, u" 8"}, {u"　"_s, u"　"}, {std::nullopt, u"　"},
        {u" ７"_s, u" 7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FlashSections::BookCode(c.box), QString::fromUtf16(c.code)) << c.box.value_or(u"<null>"_s).toStdString();
}

TEST_F(FlashBookCodes, AnEmptyStatisticsTableShowsZeros)
{
    // A night whose games were all deleted, written with its statistics only.
    QStringList page;
    FlashSections::StatisticsTable(page, FlashStatistics::Table::Match, {}, FlashSections::Colours::Current());
    const qsizetype totals = page.indexOf(u"<TR ALIGN=center>"_s);
    ASSERT_GT(totals, 0);
    const QString open = u"<TD BGCOLOR=#FFFFE1><FONT COLOR=#000000>"_s;
    const QStringList expected{open + u" 0 </font></TD>"_s, open + u" 0 </FONT></TD>"_s, open + u" 0 </font></TD>"_s,
                               open + u" 0.0%</font></TD>"_s, open + u" 0 </font></TD>"_s, open + u" .0</font></TD>"_s,
                               open + u" 0 </font></TD>"_s, open + u"0.00</font></TD>"_s, open + u" 0 </font></TD>"_s,
                               open + u" 0 </font></TD>"_s, open + u" 0.0% </font></TD>"_s};
    EXPECT_EQ(page.mid(totals + 2, 11), expected);
    EXPECT_EQ(page.last(), u"</Table></center><HR>"_s);
    for (const QString& line : page)
        EXPECT_FALSE(line.contains(u"nan"_s, Qt::CaseInsensitive) || line.contains(u"inf"_s, Qt::CaseInsensitive)) << line.toStdString();
}
