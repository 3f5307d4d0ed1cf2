#include "platform/text/Format.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

TEST(Format, NumberMasks)
{
    const struct {
        double value;
        const char* mask;
        const char* expected;
    } cases[] = {
        // digits kept with leading zeros, dropped when leading
        {12, "000000", "000012"},       {1234567, "000000", "1234567"},
        {2, "00", "02"},                {126, "0000", "0126"},
        {7, "0000", "0007"},            {12345, "0000", "12345"},
        {0, "####", ""},                {205, "####", "205"},
        {0, "###0", "0"},               {15, " ##0", " 15"},
        {0, " ##0", " 0"},              {0, " ###", " "},
        {123456, " #####0", " 123456"}, {1234567, " #####0", " 1234567"},
        {5, "第###試合 ", "第5試合 "},  {12, "第###ゲーム   ", "第12ゲーム   "},
        // literals, escaped and plain
        {7, "00\\ >> ", "07 >> "},      {185, "00\\ >> ", "185 >> "},
        {205, "00\\点  ", "205点  "},   {0, "00\\p   ", "00p   "},
        {12, "00\\p   ", "12p   "},     {5, "0\\#0", "0#5"},
        // decimals, rounded half away from zero on the decimal digits
        {185.15, "###.0", "185.2"},     {0.5, " ###.0", " .5"},
        {0, " ###.0", " .0"},           {1.5, "#0.00", "1.50"},
        {2.349, "#0.00", "2.35"},       {2.345, "#0.00", "2.35"},
        {2.344, "#0.00", "2.34"},       {35, " ##0.0", " 35.0"},
        {0.999, "0.00", "1.00"},        {9.995, "0.00", "10.00"},
        {150.4, " 000.0", " 150.4"},    {1.6, " 0.00", " 1.60"},
        {0.125, "0.00", "0.13"},        {1.5, "0", "2"},
        {2.5, "0", "3"},                {150.4, "###00.0", "150.4"},
        {1.6, "###0.00", "1.60"},       {752, "######0", "752"},
        {1.25, "0.0#", "1.25"},         {1.2, "0.0#", "1.2"},
        {1, "0.##", "1."},
        // percent: times 100, sign in its place
        {0.4567, "###0.0%", "45.7%"},   {0.6, "####0.0%", "60.0%"},
        {0.5714, "###0.0%", "57.1%"},   {1, "##0.0%", "100.0%"},
        {0, "##0.0%", "0.0%"},          {0.5, "%", "50%"},
        // negative values: the sign in front, none for a rounded zero
        {-5, "00", "-05"},              {-1.25, "0.0", "-1.3"},
        {-0.04, "0.0", "0.0"},          {-3, " ##0", "- 3"},
        // no integer places: the digits stand before the point
        {5.5, ".00", "5.50"},           {0.5, ".0", ".5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.mask)), QString::fromUtf8(c.expected))
            << c.value << " " << c.mask;
}

TEST(Format, TextMasks)
{
    const struct {
        const char* text;
        const char* mask;
        const char* expected;
    } cases[] = {
        {"山田", "@@@@@@", "    山田"},
        {"山田選手", "@@@", "山田選手"},                // never cut
        {"ＡＢ　　", "!@@@@@@", "ＡＢ　　  "},
        {"ＡＢＣＤＥＦＧ", "!@@@@@@", "ＡＢＣＤＥＦＧ"},
        {"95", " @@@", "  95"},
        {"185", " @@@", " 185"},
        {"205", "@@@", "205"},
        {"1005", "@@@", "1005"},
        {"12", "@@@", " 12"},
        {"１着", " !@@@", " １着 "},
        {"", " !@@@", "    "},
        {"山田選手  ", "&&&&&&&&", "山田選手  "},
        {"ab", "&&&&", "ab"},
        {"ab", "!&&&&", "ab"},
        {"＊", "&&", "＊"},
        {"abc", "@-@", "ab-c"},
        {"abc", "!@-@", "a-bc"},
        {"ab", "@@\\@", "ab@"},
        {"ab", "<@@>", "<ab>"},
        {"", "@@", "  "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(QString::fromUtf8(c.text), QString::fromUtf8(c.mask)),
                  QString::fromUtf8(c.expected))
            << c.text << " / " << c.mask;
}

TEST(Format, ValuesMeetingMasksOfTheOtherKind)
{
    // A typed number given a number mask is formatted; other text is kept.
    EXPECT_EQ(Format(QStringLiteral("12"), "000000"), "000012");
    EXPECT_EQ(Format(QStringLiteral(" 12 "), "000000"), "000012");
    EXPECT_EQ(Format(QStringLiteral("abc12"), "000000"), "abc12");
    EXPECT_EQ(Format(QStringLiteral("1234567"), "000000"), "1234567");
    EXPECT_EQ(Format(QStringLiteral(""), "000000"), "");
    // A number given a text mask is formatted from its plain text.
    EXPECT_EQ(Format(95, " @@@"), "  95");
    EXPECT_EQ(Format(0.5, "@@@@"), " 0.5");
    EXPECT_EQ(Format(-4, "@@@"), " -4");
    // No mask: the plain text.
    EXPECT_EQ(Format(2.5, ""), "2.5");
    EXPECT_EQ(Format(QStringLiteral("x"), ""), "x");
}
