// Settings copied into shared state at start-up, and the conversions of stored text.
#include "frame/StartupSettings.h"
#include "platform/settings/SettingsStore.h"
#include "shared/SharedState.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingText, ConvertsLikeTheStoredTextIsMeant)
{
    struct Case {
        const char* text;
        std::optional<float> single;
        std::optional<int16_t> integer;
        std::optional<int32_t> longValue;
        std::optional<uint8_t> byte;
    };
    const Case cases[] = {
        {"25", 25.0f, 25, 25, 25},
        {" 7 ", 7.0f, 7, 7, 7},
        {"1234.5", 1234.5f, 1234, 1234, std::nullopt}, // half to even
        {"2.5", 2.5f, 2, 2, 2},
        {"3.5", 3.5f, 4, 4, 4},
        {"-1", -1.0f, -1, -1, std::nullopt},
        {"1e3", 1000.0f, 1000, 1000, std::nullopt},
        {"40000", 40000.0f, std::nullopt, 40000, std::nullopt},
        {"&h10ddff", 1105407.0f, std::nullopt, 1105407, std::nullopt},
        {"&HFF", 255.0f, 255, 255, 255},
        {"&hFFFF", 65535.0f, -1, 65535, std::nullopt},
        {"&hFFFFFFFF", -1.0f, std::nullopt, -1, std::nullopt},
        {"&h123456789", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"&hxyz", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"1e39", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(SettingText::ToSingle(text), c.single);
        EXPECT_EQ(SettingText::ToInteger(text), c.integer);
        EXPECT_EQ(SettingText::ToLong(text), c.longValue);
        EXPECT_EQ(SettingText::ToByte(text), c.byte);
    }
    EXPECT_EQ(SettingText::FromSingle(25), QStringLiteral("25"));
    EXPECT_EQ(SettingText::FromSingle(10800), QStringLiteral("10800"));
    EXPECT_EQ(SettingText::FromSingle(1234.5f), QStringLiteral("1234.5"));
    EXPECT_EQ(SettingText::FromSingle(-30), QStringLiteral("-30"));
}

class StartupSettingsTest : public testing::Test {
protected:
    void SetUp() override { ResetSharedState(); }
    void TearDown() override { ResetSharedState(); }
    static void save(const char* section, const char* key, const QString& value)
    {
        SettingsStore::SaveSetting(QString::fromLatin1(section), QString::fromLatin1(key), value);
    }
    TempProgramFolder folder{false};
    const StartupSettings::MainGeometry designed{0, 0, 9600, 7200};
};

TEST_F(StartupSettingsTest, EmptyStoreGivesTheDefaults)
{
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
    save("Setting", "height", QStringLiteral("5555.0"));
    const auto g = StartupSettings::ReadMainGeometry(designed, 12000, 9000);
    EXPECT_FLOAT_EQ(g.Width, 9999.5f);
    EXPECT_FLOAT_EQ(g.Height, 8100);
    save("Setting", "width", QStringLiteral("wide"));
    EXPECT_FLOAT_EQ(StartupSettings::ReadMainGeometry(designed, 12000, 9000).Width, 9600); // the designed width
}

} // namespace
