#include "PagesMoreFixture.h"

#include "pages/ScoreCardPage.h"
#include "platform/db/Recordset.h"
#include "records/ScoreBookListing.h"

#include <QFile>

using namespace Qt::StringLiterals;

using namespace PagesMore;
using ScoreCardPage::Caller;

namespace {

class ScoreCardPageTest : public PagesMoreTest {
protected:
    ScoreCardPage::Request request(const QString& name, const QString& description = QString())
    {
        ScoreCardPage::Request r;
        r.caller = Caller::ScoreBook;
        r.texts = {QStringLiteral("Personal Score"), QStringLiteral("スコアカード"), description};
        r.now = WrittenAt;
        r.path = file(name);
        return r;
    }
    static QStringList cardLines(const ScoreCardPage::Card& card, Caller caller = Caller::ScoreBook)
    {
        QStringList lines;
        ScoreCardPage::CardPieces pieces(PageColourDigits::Current());
        ScoreCardPage::WriteCard(caller, card, pieces,
                                 [&](const QString& l) { lines << l; });
        return lines;
    }
    // A card of the score book from grid texts by column.
    static ScoreCardPage::Card bookCard(const QString& points, const QString& prize, const QString& scratch,
                                        const QString& total, const QString& game = QStringLiteral("1"))
    {
        return ScoreCardPage::ScoreBookCards::fromGridTexts([&](int column) -> QString {
            switch (column) {
            case 0: return QStringLiteral("山田");
            case 1: return QStringLiteral("2023/04/01");
            case 2: return QStringLiteral("1");
            case 3: return QStringLiteral("2");
            case 4: return game;
            case 5: return points;
            case 6: return prize;
            case 7: return scratch;
            case 8: return total;
            default: return QString();
            }
        });
    }
};

} // namespace

// Every row of one player's list, one card each in list order, in every
// colour role; marks of every kind, missing marks and running scores, a
// negative handicap and a game without points.
TEST_F(ScoreCardPageTest, EveryRowOfTheScoreBookList)
{
    DistinctColours();
    auto db = this->db();
    auto list = ScoreBook::OpenList(*db, QStringLiteral("選手ID = 1 "));
    const auto r = request(QStringLiteral("p_score.htm"), QStringLiteral("山田選手の全ゲーム"));
    ASSERT_EQ(ScoreCardPage::WritePage(r, ScoreCardPage::ScoreBookListCards(*list)), Pages::Outcome::Written);
    ExpectGolden(r.path, QStringLiteral("cards_book_all.htm"));
}

// The cards are the list's rows as they are stored when the page is
// written, in the list's order, wherever the list's current row is: a row
// deleted since the list was shown has no card, and the list itself keeps
// its current row and the rows it had read.
TEST_F(ScoreCardPageTest, ListReadAsItStandsWithoutMovingIt)
{
    auto db = this->db();
    auto list = ScoreBook::OpenList(*db, QString());
    list->MoveLast();
    list->MovePrevious();
    const QString current = list->Bookmark();
    const int count = list->RecordCount();
    ASSERT_EQ(count, 8);
    db->Execute(QStringLiteral("DELETE FROM データ項目 WHERE ID = 4"));
    db->Execute(QStringLiteral("DELETE FROM マーク WHERE ID = 4"));

    QStringList headings;
    const auto source = ScoreCardPage::ScoreBookListCards(*list);
    const int written = source([&](const ScoreCardPage::Card& c) { headings << c.name + c.date + QStringLiteral("|") + c.game; });
    EXPECT_EQ(written, 7);
    EXPECT_EQ(headings, (QStringList{u"山田2023/04/01|1"_s, u"A&B<太郎>2023/04/01|1"_s, u"田中2023/04/01|1"_s,
                                     u"長谷川久留美子一郎2023/05/06|1"_s, u"山田2024/01/13|2"_s,
                                     u"A&B<太郎>2024/01/13|2"_s, u"田中2024/02/10|1"_s}));
    EXPECT_EQ(list->Bookmark(), current);
    EXPECT_EQ(list->RecordCount(), count);
}

// A list sorted by the user's own order gives its cards in that order.
TEST_F(ScoreCardPageTest, SortedListGivesItsOwnOrder)
{
    auto db = this->db();
    auto whole = ScoreBook::OpenList(*db, QString());
    whole->SetSort(QStringLiteral("S10 DESC"));
    auto sorted = whole->OpenRecordset();
    QStringList scores;
    ScoreCardPage::ScoreBookListCards(*sorted)([&](const ScoreCardPage::Card& c) { scores << c.running[9]; });
    EXPECT_EQ(scores.join(u','), QStringLiteral("210,200,190,160,160,150,95,95"));
}

TEST_F(ScoreCardPageTest, EmptyListWritesNothing)
{
    const QString old = file(QStringLiteral("p_score.htm"));
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("last week's cards");
    }
    auto db = this->db();
    auto list = ScoreBook::OpenList(*db, QStringLiteral("選手ID = 5 "));
    EXPECT_EQ(ScoreCardPage::WritePage(request(QStringLiteral("p_score.htm")), ScoreCardPage::ScoreBookListCards(*list)),
              Pages::Outcome::NoRows);
    EXPECT_EQ(FileBytes(old), QByteArray("last week's cards"));
    EXPECT_EQ(ScoreCardPage::WritePage(request(QStringLiteral("none/p_score.htm")),
                                       ScoreCardPage::ScoreBookListCards(*list)),
              Pages::Outcome::CannotWrite);
}

// The heading lines and the handicap of a score book card.
TEST_F(ScoreCardPageTest, ScoreBookCardHeadingAndHandicap)
{
    struct Case {
        const char16_t* points;
        const char16_t* prize;
        const char* scratch;
        const char* total;
        const char* game;
        const char16_t* heading;
        const char16_t* third;
        const char* handicap;
    };
    const Case cases[] = {
        {u"10", u"１着", "185", "205", "1", u"山田選手　　2023/04/01(1-2) の 第１ゲーム", u"   １着10p<BR>", " 20 "},
        {u"0", u"", "185", "180", "2", u"山田選手　　2023/04/01(1-2) の 第２ゲーム", u"<BR>", "-5 "},
        {u"", u"", "", "", "12", u"山田選手　　2023/04/01(1-2) の 第１２ゲーム", u"<BR>", " 0 "},
    };
    for (const Case& c : cases) {
        const auto card = bookCard(QString::fromUtf16(c.points), QString::fromUtf16(c.prize),
                                   QString::fromUtf8(c.scratch), QString::fromUtf8(c.total), QString::fromUtf8(c.game));
        EXPECT_EQ(card.handicap, QString::fromUtf8(c.handicap));
        const QStringList lines = cardLines(card);
        ASSERT_EQ(lines.size(), 13);
        EXPECT_EQ(lines[1], QString::fromUtf16(c.heading));
        EXPECT_EQ(lines[2], QString::fromUtf16(c.third));
        EXPECT_TRUE(lines[7].endsWith(QStringLiteral(">") + card.handicap + QStringLiteral("</FONT></TD>")));
    }
}

// The individual records' card: its own heading, the explanation, the
// handicap box as it stands, and its rows closed with "</FONT></TR>".
TEST_F(ScoreCardPageTest, PlayerRecordsCard)
{
    ScoreCardPage::Card card;
    card.name = QStringLiteral("田中");
    card.date = QStringLiteral("2024/02/10");
    card.game = QStringLiteral("2");
    card.sentence = QStringLiteral("田中選手は<ストライク>なし");
    card.handicap = QStringLiteral("12");
    card.total = QStringLiteral("107");
    const QStringList lines = cardLines(card, Caller::PlayerRecords);
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[1], QStringLiteral("田中選手　　2024/02/10 の 第２ゲーム<BR>"));
    EXPECT_EQ(lines[2], QStringLiteral("田中選手は&lt;ストライク&gt;なし<BR>"));
    EXPECT_EQ(lines[3], QStringLiteral("</font>"));
    for (int i : {6, 8, 10})
        EXPECT_EQ(lines[i], QStringLiteral("</FONT></TR>"));
    EXPECT_TRUE(lines[7].endsWith(QStringLiteral(">12</FONT></TD>")));
}
