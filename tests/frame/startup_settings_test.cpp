// Settings copied into shared state at start-up.
#include "frame/StartupSettings.h"
#include "platform/settings/SettingsStore.h"
#include "shared/SharedState.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// Checks how stored settings become start-up values: the main window's geometry is returned to the
// caller, while options, match range, marks, colours and pins go into shared globals. A missing
// key gives the default, a usable value is taken, and one that cannot be converted leaves what was
// there before. For the geometry that is the designed value passed in, for the rest the current
// content of the global. The globals are therefore reset before and after each test, and values
// are saved before the reader is called.
class StartupSettingsTest : public testing::Test {
protected:
    void SetUp() override { ResetSharedState(); }
    void TearDown() override { ResetSharedState(); }
    static void save(const char* section, const char* key, const QString& value)
    {
        SettingsStore::SaveSetting(QString::fromLatin1(section), QString::fromLatin1(key), value);
    }
    TempProgramFolder folder{false};
    // The designed values differ from the defaults, so a skipped key can be told from a missing
    // one: the top is 0 when skipped and 25 when missing.
    const StartupSettings::MainGeometry designed{0, 0, 9600, 7200};
};

TEST_F(StartupSettingsTest, EmptyStoreGivesTheDefaults)
{
    // With nothing stored the size is 90 % of the screen passed in: 0.9 * 12000 = 10800 and 0.9 *
    // 9000 = 8100.
    const auto g = StartupSettings::ReadMainGeometry(designed, 12000, 9000);
    EXPECT_FLOAT_EQ(g.Left, 25);
    EXPECT_FLOAT_EQ(g.Top, 25);
    EXPECT_FLOAT_EQ(g.Width, 10800);
    EXPECT_FLOAT_EQ(g.Height, 8100);

    StartupSettings::ReadOptions();
    StartupSettings::ReadMatchRange();
    StartupSettings::ReadMarksColoursAndPins();
    EXPECT_EQ(MaxGame, 3);
    EXPECT_EQ(HcpMynas, 0);
    // The combined value is 0 only if all four options are 0.
    EXPECT_EQ(DataOpt1 | DataOpt2 | DataOpt3 | DataOpt4, 0);
    EXPECT_EQ(SrsMax, 1);
    EXPECT_EQ(SrsMin, 1);
    EXPECT_EQ(SiaiMax, 1);
    EXPECT_EQ(SiaiMin, 1);
    const QStringList marks{QStringLiteral(""), QStringLiteral("1s"), QStringLiteral("2s"), QStringLiteral("3s"),
                            QStringLiteral("4s"), QStringLiteral("5s"), QStringLiteral("6s"), QStringLiteral("7s"),
                            QStringLiteral("8s"), QStringLiteral("／"), QStringLiteral("＊")};
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(SpearMarks[i], marks[i]) << i;
    for (const QString* back : {&HtmlBack, &HtmlSyoBack, &HtmlAveBack, &HtmlAllBack})
        EXPECT_EQ(*back, QStringLiteral("14811135"));
    for (const QString* fore : {&HtmlFore, &HtmlSyoFore, &HtmlAveFore, &HtmlAllFore})
        EXPECT_EQ(*fore, QStringLiteral("0"));
    EXPECT_EQ(Pin1Name, QStringLiteral("pin1.jpg"));
    EXPECT_EQ(Pin2Name, QStringLiteral("pin2.jpg"));
    EXPECT_EQ(Pin3Name, QStringLiteral("pin3.jpg"));
    EXPECT_EQ(Pin1Color, 16777215);
    EXPECT_EQ(Pin2Color, 1105407);
    EXPECT_EQ(Pin3Color, 8425727);
}

TEST_F(StartupSettingsTest, StoredValuesAreReadAndUnconvertibleOnesSkipped)
{
    // Section and key are written in another case than elsewhere, and the value is still found.
    save("setting", "LEFT", QStringLiteral("300"));
    save("Setting", "top", QStringLiteral("oops"));   // keeps the designed top
    save("Setting", "width", QStringLiteral("9999"));
    save("Setting", "height", QStringLiteral("6000"));
    const auto g = StartupSettings::ReadMainGeometry(designed, 12000, 9000);
    EXPECT_FLOAT_EQ(g.Left, 300);
    EXPECT_FLOAT_EQ(g.Top, 0);
    EXPECT_FLOAT_EQ(g.Width, 10800);
    EXPECT_FLOAT_EQ(g.Height, 6000);

    save("Setting", "max_game", QStringLiteral("5"));
    save("Setting", "hcp_mynas", QStringLiteral("300"));  // does not fit 8 bits: stays 0
    save("Setting", "data_2", QStringLiteral("7"));
    save("Setting", "data_3", QStringLiteral("x"));       // stays what it was
    save("Setting", "srs_max", QStringLiteral("7"));
    save("Setting", "siai_min", QStringLiteral("12"));
    save("Setting", "Spear_mark9", QStringLiteral("/"));
    save("html_color", "BACK", QStringLiteral("255"));
    save("pin", "pin2_color", QStringLiteral("1105407"));
    save("pin", "pin3_color", QStringLiteral("blue"));    // stays what it was
    save("pin", "pin1_name", QStringLiteral("c:\\pics\\a.bmp"));
    // Set before reading and different from the defaults 0 and 8425727, so the checks below show
    // that an unusable value leaves the global untouched and does not bring in the default.
    DataOpt3 = 2;
    Pin3Color = 42;

    StartupSettings::ReadOptions();
    StartupSettings::ReadMatchRange();
    StartupSettings::ReadMarksColoursAndPins();
    EXPECT_EQ(MaxGame, 5);
    EXPECT_EQ(HcpMynas, 0);
    EXPECT_EQ(DataOpt2, 7);
    EXPECT_EQ(DataOpt3, 2);
    EXPECT_EQ(SrsMax, 7);
    // Keys are handled one by one: srs_max is stored and gives 7, while the missing srs_min still
    // gets its default.
    EXPECT_EQ(SrsMin, 1);
    EXPECT_EQ(SiaiMin, 12);
    EXPECT_EQ(SpearMarks[9], QStringLiteral("/"));
    EXPECT_EQ(SpearMarks[10], QStringLiteral("＊"));
    EXPECT_EQ(HtmlBack, QStringLiteral("255"));
    EXPECT_EQ(Pin2Color, 1105407);
    EXPECT_EQ(Pin3Color, 42);
    EXPECT_EQ(Pin1Name, QStringLiteral("c:\\pics\\a.bmp"));
}

TEST_F(StartupSettingsTest, OnlyExactly9999And5555MeanNinetyPercent)
{
    save("Setting", "width", QStringLiteral("9999.5"));
    // The comparison is made on the number, not on the text: "5555.0" equals 5555 and gives 0.9 *
    // 9000 = 8100, while 9999.5 is not 9999 and stays a plain width.
    save("Setting", "height", QStringLiteral("5555.0"));
    const auto g = StartupSettings::ReadMainGeometry(designed, 12000, 9000);
    EXPECT_FLOAT_EQ(g.Width, 9999.5f);
    EXPECT_FLOAT_EQ(g.Height, 8100);
    save("Setting", "width", QStringLiteral("wide"));
    EXPECT_FLOAT_EQ(StartupSettings::ReadMainGeometry(designed, 12000, 9000).Width, 9600); // the designed width
}

} // namespace
