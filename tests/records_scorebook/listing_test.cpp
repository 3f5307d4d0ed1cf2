// The score book's listing: the criterion built from the window's choices,
// the rows each narrowing lists on a stored history, and the step buttons.
#include "records/ScoreBookListing.h"
#include "records/ScoreBookStepping.h"
#include "ScoreBookHistory.h"

using ScoreBook::MatchChoice;

TEST(ScoreBookCriterion, PlayerAndMatchChoices)
{
    struct Case {
        const char* player;
        MatchChoice choice;
        const char* season;
        const char* match;
        const char* criterion;
    };
    const Case cases[] = {
        {"0", MatchChoice::All, "2", "3", ""},
        {"", MatchChoice::All, "", "", ""},
        // One player over every match: the player part keeps one trailing blank.
        {"12", MatchChoice::All, "2", "3", "選手ID = 12 "},
        {"12", MatchChoice::Season, "2", "3", "選手ID = 12 and シーズンID = 2"},
        {"12", MatchChoice::Match, "2", "3", "選手ID = 12 and 試合ID = 3"},
        {"0", MatchChoice::Season, "5", "", "シーズンID = 5"},
        {"0", MatchChoice::Match, "", "40", "試合ID = 40"},
        // The leading number of each text; an empty season or match reads as 0.
        {" 7x", MatchChoice::Season, "", "", "選手ID = 7 and シーズンID = 0"},
        {"abc", MatchChoice::Match, "", " 9 ", "試合ID = 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criterion);
        EXPECT_EQ(ScoreBook::Criterion(QString::fromUtf8(c.player), c.choice, QString::fromUtf8(c.season),
                                       QString::fromUtf8(c.match)),
                  QString::fromUtf8(c.criterion));
    }
}

class ScoreBookListing : public HistoryTest {};

TEST_F(ScoreBookListing, ColumnsOfTheListingStatement)
{
    auto list = ScoreBook::OpenList(*db(), QString());
    ASSERT_EQ(list->FieldCount(), ScoreBook::Col::Count);
    EXPECT_TRUE(list->Updatable());
    const std::pair<int, const char*> names[] = {
        {ScoreBook::Col::ID, "ID"},           {1, "S1"},
        {9, "S9"},                            {ScoreBook::Col::PlayerName, "選手名"},
        {ScoreBook::Col::SeasonID, "シーズンID"}, {ScoreBook::Col::MatchNo, "試合"},
        {ScoreBook::Col::Game, "ｹﾞｰﾑ"},        {ScoreBook::Col::Points, "優Ｐ"},
        {ScoreBook::Col::Placing, "入賞"},     {ScoreBook::Col::S10, "S10"},
        {ScoreBook::Col::Total, "競技点"},      {ScoreBook::Col::FirstBox, "M11"},
        {37, "M02"},                          {38, "M03"},
        {ScoreBook::Col::Date, "試合日"},       {ScoreBook::Col::Venue, "会場名"},
        {ScoreBook::Col::MatchID, "試合ID"},    {ScoreBook::Col::PlayerID, "選手ID"},
        {ScoreBook::Col::SeasonName, "シーズン名"}};
    for (const auto& [position, name] : names)
        EXPECT_EQ(list->FieldName(position), QString::fromUtf8(name)) << position;
    // The names the window's readers use reach the same columns.
    EXPECT_EQ(list->FieldIndex("id"), ScoreBook::Col::ID);
    EXPECT_EQ(list->FieldIndex("s10"), ScoreBook::Col::S10);
    EXPECT_EQ(list->FieldIndex("ゲーム"), ScoreBook::Col::Game);
    EXPECT_EQ(list->FieldIndex("優p"), ScoreBook::Col::Points);
}

TEST_F(ScoreBookListing, EachNarrowingListsItsGamesInOrder)
{
    struct Case {
        const char* player;
        MatchChoice choice;
        const char* season;
        const char* match;
        QStringList ids;
    };
    const std::vector<Case> cases{
        {"0", MatchChoice::All, "", "", everyListedGame()},
        {"1", MatchChoice::All, "", "", {"1", "4", "7", "10", "12"}},
        {"3", MatchChoice::All, "", "", {"3", "6", "9"}}, // O'Brien: game 14 has no marks
        {"0", MatchChoice::Season, "1", "", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"2", MatchChoice::Season, "2", "", {"11", "13"}},
        {"0", MatchChoice::Match, "", "2", {"7", "8", "9"}},
        {"1", MatchChoice::Match, "", "1", {"1", "4"}},
        // A season or match without games, a player without games.
        {"0", MatchChoice::Season, "3", "", {}},
        {"0", MatchChoice::Match, "", "4", {}},
        {"4", MatchChoice::All, "", "", {}},
    };
    for (const Case& c : cases) {
        const QString criterion = ScoreBook::Criterion(QString::fromUtf8(c.player), c.choice,
                                                       QString::fromUtf8(c.season), QString::fromUtf8(c.match));
        SCOPED_TRACE(criterion.toStdString());
        auto list = ScoreBook::OpenList(*db(), criterion);
        EXPECT_EQ(listedIds(*list), c.ids);
    }
}

TEST_F(ScoreBookListing, RowsCarryNamesDatesAndMarks)
{
    auto list = ScoreBook::OpenList(*db(), QStringLiteral("選手ID = 3 "));
    ASSERT_EQ(list->RecordCount(), 3);
    list->MoveFirst();
    EXPECT_EQ(list->Field(ScoreBook::Col::PlayerName).toString(), "O'Brien");
    EXPECT_EQ(list->Field(ScoreBook::Col::SeasonName).toString(), "第1期");
    EXPECT_EQ(list->Field(ScoreBook::Col::Venue).toString(), "中央ボウル");
    EXPECT_EQ(list->Field(ScoreBook::Col::Date).toDate(), QDate(2023, 4, 1));
    EXPECT_EQ(list->Field(ScoreBook::Col::FirstBox).toString(), "＊");
    EXPECT_EQ(list->Field(ScoreBook::Col::FirstBox + 3).toString(), "／");
    EXPECT_EQ(list->Field(ScoreBook::Col::S10).toInt(), 130);
    // A night without a venue is listed with an empty venue name.
    auto third = ScoreBook::OpenList(*db(), QStringLiteral("試合ID = 3"));
    third->MoveFirst();
    EXPECT_TRUE(third->Field(ScoreBook::Col::Venue).isNull());
    EXPECT_EQ(third->Field(ScoreBook::Col::SeasonName).toString(), "第2期");
}

TEST(ScoreBookStepping, StepsByTheShownIdAndStopAtTheEnds)
{
    using ScoreBook::StepButton;
    struct Case {
        StepButton button;
        double shownId;
        int row;
        int rowCount;
        std::optional<int> target;
    };
    const Case cases[] = {
        {StepButton::First, 7, 6, 10, 0},
        {StepButton::Last, 3, 2, 10, 9},
        // "《" on ID 5 goes back four rows to the first; on ID 12 or more back ten.
        {StepButton::BackTen, 5, 4, 30, 0},
        {StepButton::BackTen, 12, 11, 30, 1},
        {StepButton::BackTen, 1, 0, 30, 0},
        // "》" with 30 rows on ID 25 goes forward five rows to the last; below 20 ten.
        {StepButton::ForwardTen, 25, 24, 30, 29},
        {StepButton::ForwardTen, 19, 18, 30, 28},
        {StepButton::ForwardTen, 30, 29, 30, 29},
        {StepButton::Back, 2, 1, 30, 0},
        {StepButton::Back, 1, 0, 30, std::nullopt},
        // ">" on the second-to-last row reaches the last; on the last nothing happens.
        {StepButton::Forward, 29, 28, 30, 29},
        {StepButton::Forward, 30, 29, 30, std::nullopt},
        // IDs with a gap: the step the shown ID asks for would pass the first row,
        // so the chooser stays where it is.
        {StepButton::BackTen, 9, 3, 5, std::nullopt},
        {StepButton::First, 1, -1, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.button) << " on ID " << c.shownId << " of " << c.rowCount);
        EXPECT_EQ(ScoreBook::StepTarget(c.button, c.shownId, c.row, c.rowCount), c.target);
    }
}
