// The score data editor's list, its checks, and how an edit and a delete
// reach the three rows of a player-game.
#include "records/ScoreEditor.h"

#include "EditorFixture.h"

using namespace Qt::StringLiterals;
using ScoreEditor::Edit;

namespace {

// Reduces a list to its IDs in order, so one comparison checks both which games were found and how
// they are sorted.
QList<int> ids(const QVector<ScoreEditor::Game>& games)
{
    QList<int> list;
    for (const auto& g : games)
        list << g.id();
    return list;
}

} // namespace

TEST_F(EditorTest, ListHoldsTheMatchsGamesByGameThenPlayer)
{
    auto database = db();
    // Player 0 stands for everybody. IDs 1 to 3 are game 1 of players 1, 2 and 3, and IDs 4 and 5
    // are game 2 of players 1 and 2.
    EXPECT_EQ(ids(ScoreEditor::Load(*database, 1, 0)), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ids(ScoreEditor::Load(*database, 1, 2)), (QList<int>{2, 5}));
    EXPECT_EQ(ids(ScoreEditor::Load(*database, 2, 0)), (QList<int>{6}));
    EXPECT_TRUE(ScoreEditor::Load(*database, 3, 0).isEmpty()) << "a night without games";
    // Player 2 has no game in match 2, so the two conditions must hold together.
    EXPECT_TRUE(ScoreEditor::Load(*database, 2, 2).isEmpty());

    // The columns as the boxes show them; a game without a venue is kept.
    const auto games = ScoreEditor::Load(*database, 1, 0);
    const ScoreEditor::Game& first = games[0];
    using namespace ScoreEditor;
    EXPECT_EQ(first.text(PlayerName), u"山田"_s);
    EXPECT_EQ(first.text(FirstMark), u"７"_s);
    EXPECT_EQ(first.text(FirstMark + 1), u"／"_s);
    // Each of the first nine frames takes two mark columns, so M01 of the tenth frame sits at 9 *
    // 2 = 18. Offset 3 below is M22, which the fixture leaves Null.
    EXPECT_EQ(first.text(FirstMark + 18), u"９"_s);
    EXPECT_EQ(first.text(FirstMark + 3), QString()) << "a Null box";
    EXPECT_EQ(first.text(FirstRunning), u"15"_s);
    // The tenth running score is S10, here 150, while Score is 競技点, here 160.
    EXPECT_EQ(first.text(FirstRunning + 9), u"150"_s);
    EXPECT_EQ(first.text(Score), u"160"_s);
    EXPECT_EQ(first.text(Hcp), u"10"_s);
    EXPECT_EQ(first.text(VenueName), u"中央ボウル"_s);
    EXPECT_EQ(first.text(SeasonName), u"第1期"_s);
    EXPECT_EQ(first.text(MatchNumber), u"1"_s);
    EXPECT_EQ(first.text(Date), u"2023/04/01"_s);
    // This is 鈴木's row with a Null venue. The venue must be joined so that a missing one gives
    // empty text and does not drop the game.
    EXPECT_EQ(games[2].text(VenueId), QString());
    EXPECT_EQ(games[2].text(VenueName), QString());

    // Only the text of the statement is checked, so match 7 need not exist. The closing brackets
    // right after the 7 show that player 0 adds no second condition.
    EXPECT_EQ(ScoreEditor::ListStatement(7, 0).count(u"WHERE (((データ項目.試合ID)=7))"_s), 1);
    EXPECT_TRUE(ScoreEditor::ListStatement(7, 3).contains(u"(((データ項目.試合ID)=7) AND ((データ項目.選手ID)=3))"_s));
}

TEST_F(EditorTest, AnEditReachesAllThreeRowsOfThePlayerGame)
{
    auto database = db();
    const auto games = ScoreEditor::Load(*database, 1, 0);
    // An Edit holds all its values as text, as typed into the boxes. Starting from the stored row
    // keeps the values not set below valid.
    Edit e = ScoreEditor::EditOf(games[0]);
    e.game = u"3"_s;
    e.playerId = u"3"_s;
    e.venueId = u"2"_s;
    e.prize = u"３着"_s;
    // The order is that of the statistics boxes: index 0 is 優Ｐ, 2 is ST, 5 is ｽﾌﾟﾘｯﾄ, 6 is 当日, 7
    // is 人数 and 8 is 順位.
    e.etc = {u"7"_s, u"0"_s, u"4"_s, u"5"_s, u"1"_s, u"2"_s, u"-1"_s, u"4"_s, u"3"_s};
    e.running[0] = u"20"_s;
    // S10 is stored in both データ項目 and マーク, so this one value must reach two tables. The first
    // running score above goes to マーク alone.
    e.running[9] = u"157"_s;
    e.score = u"167"_s;
    e.hcp = u"10"_s;
    // An empty result means the edit was written; otherwise it holds the refusal.
    EXPECT_FALSE(ScoreEditor::Write(*database, 1, e).has_value());

    struct Expect {
        const char16_t* table;
        const char16_t* field;
        const char16_t* value;
    };
    const Expect expected[] = {
        {u"データ項目", u"ｹﾞｰﾑ", u"3"},  {u"マーク", u"ｹﾞｰﾑ", u"3"},  {u"フレーム", u"ゲーム", u"3"},
        {u"データ項目", u"選手ID", u"3"}, {u"マーク", u"選手ID", u"3"}, {u"フレーム", u"選手ID", u"3"},
        {u"データ項目", u"S10", u"157"},  {u"マーク", u"S10", u"157"},  {u"マーク", u"S1", u"20"},
        {u"データ項目", u"会場ID", u"2"}, {u"データ項目", u"入賞", u"３着"}, {u"データ項目", u"優Ｐ", u"7"},
        {u"データ項目", u"当日", u"-1"},  {u"データ項目", u"ｽﾌﾟﾘｯﾄ", u"2"}, {u"データ項目", u"順位", u"3"},
        {u"データ項目", u"競技点", u"167"}, {u"データ項目", u"HCP", u"10"},
        {u"データ項目", u"試合ID", u"1"}, {u"マーク", u"試合ID", u"1"},
        // What the editor never changes.
        {u"マーク", u"M11", u"７"}, {u"フレーム", u"Flms11", u"7"}, {u"フレーム", u"pin11", u"7"},
    };
    // The rows are still looked up by ID 1, although player and game have changed: the ID
    // identifies a player-game, not the pair of player and game.
    for (const Expect& x : expected)
        EXPECT_EQ(value(QString::fromUtf16(x.table), 1, QString::fromUtf16(x.field)), QString::fromUtf16(x.value))
            << QString::fromUtf16(x.table).toStdString() << "." << QString::fromUtf16(x.field).toStdString();
    // Other player-games are untouched.
    EXPECT_EQ(value(u"マーク"_s, 2, u"S1"_s), u"15"_s);
    EXPECT_EQ(value(u"データ項目"_s, 2, u"選手ID"_s), u"2"_s);

    // An emptied venue is stored as none.
    e.venueId = QString();
    EXPECT_FALSE(ScoreEditor::Write(*database, 1, e).has_value());
    EXPECT_EQ(value(u"データ項目"_s, 1, u"会場ID"_s), u"<null>"_s);
}

TEST_F(EditorTest, RefusedValuesWriteNothing)
{
    auto database = db();
    const Edit stored = ScoreEditor::EditOf(ScoreEditor::Load(*database, 1, 0)[0]);
    struct Case {
        const char* what;
        std::function<void(Edit&)> change;
        const char* box;
        const char16_t* message; // the start of the message
    };
    // Txt_score(0) is the score with handicap and Txt_score(11) the handicap, so running[4] is
    // reported as Txt_score(5). Full-width digits do not count as an integer. Player 0 means
    // everybody in a list but is refused as the owner of a game. 40000 is refused because a signed
    // 16-bit value ends at 32767.
    const Case cases[] = {
        {"score above 300", [](Edit& e) { e.running[4] = u"301"_s; }, "Txt_score(5)", u"スコアは0から300まで"},
        {"score below 0", [](Edit& e) { e.running[9] = u"-1"_s; }, "Txt_score(10)", u"スコアは0から300まで"},
        {"text for a score", [](Edit& e) { e.running[0] = u"abc"_s; }, "Txt_score(1)", u"「第1フレームのスコア」には整数"},
        {"empty score", [](Edit& e) { e.running[2] = QString(); }, "Txt_score(3)", u"「第3フレームのスコア」には整数"},
        {"fraction", [](Edit& e) { e.running[2] = u"12.5"_s; }, "Txt_score(3)", u"「第3フレームのスコア」には整数"},
        {"text for points", [](Edit& e) { e.etc[0] = u"x"_s; }, "Txt_etc(0)", u"「優Ｐ」には整数"},
        {"text for the score with handicap", [](Edit& e) { e.score = u"１６０"_s; }, "Txt_score(0)", u"「競技点」"},
        {"text for the handicap", [](Edit& e) { e.hcp = u"?"_s; }, "Txt_score(11)", u"「HDCP」"},
        {"no such player", [](Edit& e) { e.playerId = u"99"_s; }, "Txt_sensyuID(0)", u"選手ID 99 の選手は登録されていません。"},
        {"everybody is no player", [](Edit& e) { e.playerId = u"0"_s; }, "Txt_sensyuID(0)", u"選手ID 0 の選手"},
        {"text for a player", [](Edit& e) { e.playerId = u"山田"_s; }, "Txt_sensyuID(0)", u"「選手ID」には整数"},
        {"no such venue", [](Edit& e) { e.venueId = u"9"_s; }, "txt_KaijoID", u"会場ID 9 の会場は登録されていません。"},
        {"venue beyond a byte", [](Edit& e) { e.venueId = u"300"_s; }, "txt_KaijoID", u"会場ID 300"},
        {"game 0", [](Edit& e) { e.game = u"0"_s; }, "Txt_game(0)", u"ゲームは1以上"},
        {"long prize", [](Edit& e) { e.prize = u"優勝おめでとう"_s; }, "txt_nyusyo", u"入賞は4文字まで"},
        {"beyond 16 bits", [](Edit& e) { e.etc[7] = u"40000"_s; }, "Txt_etc(7)", u"「人数」には整数"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps earlier bad values out, so each refusal has a single
        // cause.
        Edit e = stored;
        // If a refused edit were written in part, S2 would turn from 30 to 33, which the last
        // check of the loop would show.
        e.running[1] = u"33"_s; // a valid change beside the refused one
        c.change(e);
        const auto refusal = ScoreEditor::Write(*database, 1, e);
        // The refusal is dereferenced next, so the test has to stop here when there is none.
        ASSERT_TRUE(refusal.has_value()) << c.what;
        EXPECT_EQ(refusal->box, QString::fromLatin1(c.box)) << c.what;
        EXPECT_TRUE(refusal->message.startsWith(QString::fromUtf16(c.message))) << c.what << ": "
                                                                                   << refusal->message.toStdString();
        EXPECT_EQ(value(u"マーク"_s, 1, u"S2"_s), u"30"_s) << c.what << ": nothing written";
    }
    // The limits themselves are accepted, as is the beeping handicap.
    Edit e = stored;
    e.running[0] = u"0"_s;
    e.running[9] = u"300"_s;
    // 300 with a handicap of -5 does not make 320, yet the edit is accepted: the sum is not
    // checked, and the limit of 300 does not apply to the score with handicap.
    e.score = u"320"_s;
    e.hcp = u"-5"_s;
    EXPECT_FALSE(ScoreEditor::Write(*database, 1, e).has_value());
    EXPECT_EQ(value(u"データ項目"_s, 1, u"S10"_s), u"300"_s);
    // A player-game deleted meanwhile is refused.
    EXPECT_TRUE(ScoreEditor::Write(*database, 77, stored).has_value());
}

TEST_F(EditorTest, DeleteRemovesTheThreeRowsAndKeepsTheCareerTotals)
{
    auto database = db();
    // Queries the totals anew on each call, so the same lambda serves before and after the delete.
    const auto career = [&] {
        auto rs = database->OpenRecordset(u"SELECT ゲーム, 合計点 FROM 通算集計 WHERE 選手ID = 2"_s, dao::RecordsetType::Snapshot);
        return QStringList{rs->Field(0).toString(), rs->Field(1).toString()};
    };
    // 佐藤 has 170 and 160 in his two games, together 330. Deleting ID 5 takes away the 160 and
    // leaves one game with 170.
    EXPECT_EQ(career(), (QStringList{u"2"_s, u"330"_s}));
    // The result counts player-games, not rows: 1 although three rows go, and 0 when the ID is no
    // longer there.
    EXPECT_EQ(ScoreEditor::Delete(*database, 5), 1);
    for (const char16_t* table : {u"データ項目", u"マーク", u"フレーム"})
        EXPECT_EQ(value(QString::fromUtf16(table), 5, u"ID"_s), u"<none>"_s);
    EXPECT_EQ(count(u"データ項目"_s), 5);
    EXPECT_EQ(count(u"マーク"_s), 5);
    EXPECT_EQ(count(u"フレーム"_s), 5);
    EXPECT_EQ(career(), (QStringList{u"1"_s, u"170"_s}));
    // The player, the match and the venue stay; a second delete finds nothing.
    EXPECT_EQ(count(u"選手"_s), 4);
    EXPECT_EQ(count(u"試合"_s), 3);
    EXPECT_EQ(ScoreEditor::Delete(*database, 5), 0);
}

// These rules work on text alone, so the test needs neither the fixture nor a database.
TEST(ScoreEditorRules, StatisticsBoxesArePulledIntoTheirRanges)
{
    struct Case {
        int box;
        const char16_t* typed;
        const char16_t* becomes; // nullptr: stays
    };
    // Box 2 is held within 0 to 12, so 15 becomes 12 and -1 becomes 0. Box 6 has an upper limit of
    // 1 but lets -2 stand. In box 7 empty or unreadable text becomes 1.
    const Case cases[] = {
        {0, u"-2", u"0"},  {0, u"40", nullptr},
        {1, u"2", u"1"},   {1, u"0", nullptr},
        {2, u"15", u"12"}, {2, u"-1", u"0"},  {2, u"12", nullptr},
        {3, u"-3", u"0"},  {3, u"11", u"10"}, {4, u"11", u"10"}, {5, u"-1", u"0"},
        {6, u"2", u"1"},   {6, u"0", nullptr}, {6, u"-2", nullptr},
        {7, u"", u"1"},    {7, u"abc", u"1"}, {7, u"4", nullptr},
        {8, u"0", u"1"},   {8, u"3", nullptr},
    };
    for (const Case& c : cases) {
        // The rule returns a replacement only when the typed text has to change; no value means
        // that the text stays.
        const auto replaced = ScoreEditor::EtcRule(c.box, QString::fromUtf16(c.typed));
        if (c.becomes)
            EXPECT_EQ(replaced.value_or(u"<stays>"_s), QString::fromUtf16(c.becomes)) << c.box;
        else
            EXPECT_FALSE(replaced.has_value()) << c.box << " " << QString::fromUtf16(c.typed).toStdString();
    }
    // The limits 0 and 300 are themselves silent; the beep starts one beyond them.
    EXPECT_TRUE(ScoreEditor::ScoreBeeps(u"301"_s));
    EXPECT_TRUE(ScoreEditor::ScoreBeeps(u"-1"_s));
    EXPECT_FALSE(ScoreEditor::ScoreBeeps(u"300"_s));
    EXPECT_FALSE(ScoreEditor::ScoreBeeps(u"0"_s));
}

TEST_F(EditorTest, ValuesReadEmptyMayStayEmptyWhileOthersAreCorrected)
{
    auto database = db();
    // Set by SQL because Write itself refuses an empty running score when it is not given the
    // values as read.
    database->Execute(u"UPDATE マーク SET S1 = NULL, S2 = NULL WHERE ID = 4"_s);
    database->Execute(u"UPDATE データ項目 SET HCP = NULL WHERE ID = 4"_s);
    const auto games = ScoreEditor::Load(*database, 1, 0);
    const Edit stored = ScoreEditor::EditOf(games[3]);
    // Index 3 is the fourth game in list order. The checks below address the row as ID 4, so the
    // two must agree.
    ASSERT_EQ(games[3].id(), 4);
    EXPECT_EQ(stored.running[0], QString());

    Edit e = stored;
    e.score = u"185"_s;
    // The fourth argument is the edit as it was read. S1, S2 and HCP were empty there, so they may
    // stay empty and are stored as Null again, not as 0.
    EXPECT_FALSE(ScoreEditor::Write(*database, 4, e, &stored).has_value());
    EXPECT_EQ(value(u"データ項目"_s, 4, u"競技点"_s), u"185"_s);
    EXPECT_EQ(value(u"マーク"_s, 4, u"S1"_s), u"<null>"_s);
    EXPECT_EQ(value(u"データ項目"_s, 4, u"HCP"_s), u"<null>"_s);

    // A value that was there may not be emptied.
    e.running[2] = QString();
    // S3 held 45 when the row was read, so emptying it is refused even though the empty S1 and S2
    // still pass.
    const auto refusal = ScoreEditor::Write(*database, 4, e, &stored);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->box, u"Txt_score(3)"_s);
}
