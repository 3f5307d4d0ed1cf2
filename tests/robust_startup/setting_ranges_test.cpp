// Settings edited by hand or damaged: every value start-up reads into shared
// state ends in the range the program works with, so that no settings file
// can crash the night or place a window where it cannot be reached.
#include "entry/NightIdentity.h"
#include "frame/StartupSettings.h"
#include "platform/settings/SettingLimits.h"
#include "platform/settings/SettingsStore.h"
#include "shared/SharedState.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Stores raw texts through SettingsStore, runs the start-up readers and compares what they leave
// in shared state with what each case expects. Those values are globals, so the fixture resets
// them before and after a test, and the tables that check them reset again before each case and
// overwrite the tested key after it. The window geometry is checked as a return value instead, and
// the last test calls the limit functions directly, without the store.
class SettingRanges : public testing::Test {
protected:
    void SetUp() override { ResetSharedState(); }
    void TearDown() override { ResetSharedState(); }
    TempProgramFolder folder{false};
};

// Runs the three readers together, so a case need not say which of them takes its key. Keys left
// in the store by earlier cases are read again too.
void readAll()
{
    StartupSettings::ReadOptions();
    StartupSettings::ReadMatchRange();
    StartupSettings::ReadMarksColoursAndPins();
}

}

TEST_F(SettingRanges, QuantitiesAreHeldToTheNearestEndOfTheirRange)
{
    // The value is a function, not an int: the global has to be read after readAll has run, while
    // a plain int would keep what it held when the table was built.
    struct Case {
        const char* key;
        const char* text;
        std::function<int()> value;
        int expected;
    } cases[] = {
        {"max_game", "-1", [] { return MaxGame; }, 0},            // no night without a game
        {"max_game", "-32768", [] { return MaxGame; }, 0},
        {"max_game", "-1e9", [] { return MaxGame; }, 0},
        {"max_game", "&hFFFF", [] { return MaxGame; }, 0},         // the 16-bit -1
        {"max_game", "0", [] { return MaxGame; }, 0},
        {"max_game", "254", [] { return MaxGame; }, 254},
        {"max_game", "255", [] { return MaxGame; }, 254},
        {"max_game", "32767", [] { return MaxGame; }, 254},
        {"max_game", "1e300", [] { return MaxGame; }, 254},
        {"max_game", "abc", [] { return MaxGame; }, 0},            // no number: skipped as before
        {"srs_max", "-5", [] { return SrsMax; }, 1},
        {"srs_max", "0", [] { return SrsMax; }, 1},
        {"srs_max", "99999", [] { return SrsMax; }, 32767},
        {"srs_min", "-5", [] { return SrsMin; }, 0},
        {"srs_min", "40000", [] { return SrsMin; }, 32767},
        {"siai_max", "-2147483648", [] { return SiaiMax; }, 1},
        {"siai_max", "2147483647", [] { return SiaiMax; }, 32767},  // sizes a list of every match ID
        {"siai_max", "1e12", [] { return SiaiMax; }, 32767},
        {"siai_min", "-1", [] { return SiaiMin; }, 0},
        {"siai_min", "70000", [] { return SiaiMin; }, 32767},
    };
    for (const Case& c : cases) {
        // A text that is skipped leaves the global as it was, so each case must start from the
        // reset value. "abc" expects 0 but follows "1e300", which left MaxGame at 254; without the
        // reset that 254 would still be there.
        ResetSharedState();
        SettingsStore::SaveSetting("Setting", c.key, c.text);
        readAll();
        EXPECT_EQ(c.value(), c.expected) << c.key << " = " << c.text;
        // "1" lies within the range of all these keys, so the next case does not meet this one's
        // bad text again.
        SettingsStore::SaveSetting("Setting", c.key, "1");
    }
}

TEST_F(SettingRanges, ChoicesOutsideTheirRangeAreNotUsed)
{
    // Unlike the quantities, a choice that does not fit is dropped, not moved to the nearest end:
    // data_1 takes 3, yet 4 gives 0 and not 3. For a pin colour, &h1000000 is one above the
    // highest 24-bit value, so the default set before reading stays.
    struct Case {
        const char* section;
        const char* key;
        const char* text;
        std::function<int()> value;
        int expected;
    } cases[] = {
        {"Setting", "hcp_mynas", "2", [] { return HcpMynas; }, 0},
        {"Setting", "hcp_mynas", "1", [] { return HcpMynas; }, 1},
        {"Setting", "hcp_mynas", "-1", [] { return HcpMynas; }, 0},
        {"Setting", "data_1", "4", [] { return DataOpt1; }, 0},
        {"Setting", "data_1", "3", [] { return DataOpt1; }, 3},
        {"Setting", "data_2", "8", [] { return DataOpt2; }, 0},
        {"Setting", "data_2", "7", [] { return DataOpt2; }, 7},
        {"Setting", "data_3", "3", [] { return DataOpt3; }, 0},
        {"Setting", "data_3", "2", [] { return DataOpt3; }, 2},
        {"Setting", "data_4", "255", [] { return DataOpt4; }, 0},
        {"Setting", "data_4", "1e9", [] { return DataOpt4; }, 0},
        {"pin", "pin1_color", "-1", [] { return Pin1Color; }, 16777215},       // the default colour
        {"pin", "pin2_color", "&h1000000", [] { return Pin2Color; }, 1105407},
        {"pin", "pin3_color", "&hFFFFFFFF", [] { return Pin3Color; }, 8425727},
        {"pin", "pin3_color", "255", [] { return Pin3Color; }, 255},
    };
    for (const Case& c : cases) {
        ResetSharedState();
        // What start-up finds before the value is read: the defaults.
        Pin1Color = 16777215;
        Pin2Color = 1105407;
        Pin3Color = 8425727;
        SettingsStore::SaveSetting(c.section, c.key, c.text);
        readAll();
        EXPECT_EQ(c.value(), c.expected) << c.key << " = " << c.text;
        // Replaces the tested text, because readAll in later rounds reads this key as well.
        SettingsStore::SaveSetting(c.section, c.key, "0");
    }
}

TEST_F(SettingRanges, PageColoursAndMarks)
{
    SettingsStore::SaveSetting("HTML_color", "back", "-1");
    SettingsStore::SaveSetting("HTML_color", "fore", "blue");
    SettingsStore::SaveSetting("HTML_color", "syo_back", "&h80ff");
    SettingsStore::SaveSetting("HTML_color", "all_fore", "16777216");
    // The results fit a mark two columns wide, with a full-width character taking both: "abc" is
    // cut to "ab", and "a／" would need three columns, so only "a" stays. An empty text gives the
    // mark "1s".
    SettingsStore::SaveSetting("Setting", "Spear_mark1", "");
    SettingsStore::SaveSetting("Setting", "Spear_mark2", "abc");
    SettingsStore::SaveSetting("Setting", "Spear_mark3", "ストライク");
    SettingsStore::SaveSetting("Setting", "Spear_mark4", "a／");
    SettingsStore::SaveSetting("Setting", "Spear_mark9", QString(100000, QLatin1Char('/')));
    readAll();
    EXPECT_EQ(HtmlBack, "14811135");
    EXPECT_EQ(HtmlFore, "0");
    EXPECT_EQ(HtmlSyoBack, "&h80ff"); // a colour: kept as written
    EXPECT_EQ(HtmlAllFore, "0");
    EXPECT_EQ(SpearMarks[1], "1s");
    EXPECT_EQ(SpearMarks[2], "ab");
    EXPECT_EQ(SpearMarks[3], "ス");
    EXPECT_EQ(SpearMarks[4], "a");
    EXPECT_EQ(SpearMarks[9], "//");
}

// The geometry of the main window stays on the screen, whatever was stored.
TEST_F(SettingRanges, MainWindowStaysOnTheScreen)
{
    // The screen passed below is 12000 by 9000. Stored 9999 by 5555 comes out as nine tenths of
    // it, 10800 by 8100, and sizes too small rise to 2880 by 2160, three tenths of the designed
    // size.
    const StartupSettings::MainGeometry designed{0, 0, 9600, 7200};
    struct Case {
        const char *left, *top, *width, *height;
        float l, t, w, h;
    } cases[] = {
        {"25", "25", "9999", "5555", 25, 25, 10800, 8100},
        {"-30000", "-1e30", "9999", "5555", 0, 0, 10800, 8100},
        {"1e30", "90000", "9999", "5555", 1200, 900, 10800, 8100},
        {"100", "100", "-500", "0", 100, 100, 2880, 2160},
        {"100", "100", "3e38", "1e9", 0, 0, 12000, 9000},
        {"11000", "8000", "2000", "2000", 9120, 6840, 2880, 2160},
    };
    for (const Case& c : cases) {
        SettingsStore::SaveSetting("Setting", "Left", c.left);
        SettingsStore::SaveSetting("Setting", "Top", c.top);
        SettingsStore::SaveSetting("Setting", "width", c.width);
        SettingsStore::SaveSetting("Setting", "height", c.height);
        // The position depends on the final size, not on the stored one: Left 11000 with width
        // 2000 becomes 12000 - 2880 = 9120, and a window as wide as the screen ends at Left 0 even
        // though 100 was stored.
        const auto g = StartupSettings::ReadMainGeometry(designed, 12000, 9000);
        EXPECT_FLOAT_EQ(g.Left, c.l) << c.left;
        EXPECT_FLOAT_EQ(g.Top, c.t) << c.top;
        EXPECT_FLOAT_EQ(g.Width, c.w) << c.width;
        EXPECT_FLOAT_EQ(g.Height, c.h) << c.height;
    }
}

// The fault that was found: a max_game of -1 made the night's score sheet
// impossible to allocate and the program ended at "スコア入力".
TEST_F(SettingRanges, NightCanBeSetUpWhateverMaxGameSays)
{
    for (const char* text : {"-1", "-2", "-32768", "32767"}) {
        ResetSharedState();
        SettingsStore::SaveSetting("Setting", "max_game", text);
        readAll();
        // ASSERT ends the test here on a throw, since the next checks need a sheet that was really
        // allocated.
        ASSERT_NO_THROW(NightIdentity::AllocateNight()) << text;
        EXPECT_EQ(Sheet.maxGame(), MaxGame) << text;
        // MaxGame itself must be a valid index: the sheet's upper bound is inclusive, so with 0
        // there is still one game.
        EXPECT_NO_THROW(Sheet(35, MaxGame)) << text;
    }
}

// The dialog counts games from 1 to 255, while MaxGame above runs from 0 to 254.
TEST(SettingLimitsForTheDialog, GamesPerNightAndChildWindows)
{
    EXPECT_FALSE(SettingLimits::GamesPerNightFit(0));
    EXPECT_TRUE(SettingLimits::GamesPerNightFit(1));
    EXPECT_TRUE(SettingLimits::GamesPerNightFit(255));
    EXPECT_FALSE(SettingLimits::GamesPerNightFit(256));
    EXPECT_FLOAT_EQ(SettingLimits::ChildEdge(10, 25, 12000), 25);
    // An edge too far out stops 720 short of the screen's end, 12000 - 720 = 11280, so a strip of
    // the window can still be reached.
    EXPECT_FLOAT_EQ(SettingLimits::ChildEdge(1e30f, 25, 12000), 11280);
    EXPECT_FLOAT_EQ(SettingLimits::ChildEdge(5000, 25, 0), 5000); // no screen known
    // A negative size falls back to the given 4250, while one that is too large is cut to the
    // screen's 9000.
    EXPECT_FLOAT_EQ(SettingLimits::ChildSize(-1, 4250, 9000), 4250);
    EXPECT_FLOAT_EQ(SettingLimits::ChildSize(1e9f, 4250, 9000), 9000);
}
