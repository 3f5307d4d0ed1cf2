/*
 * Checks how text becomes numbers and numbers become text. Two ways of reading are kept apart:
 * leadingNumber takes what it can from the front and falls back to 0, while parseNumber and the
 * textTo functions accept the whole text or give no value. Conversions to integers round half to
 * even and then check the range, whereas roundHalfUp moves a tie upwards. NumberForms is tested in
 * the other direction, with separate digit limits for double and single precision.
 */
#include "platform/text/NumberForms.h"
#include "platform/text/Numbers.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Numbers, LeadingNumberOfABoxText)
{
    // Blanks and tabs in front are skipped, and reading stops at the first character that can't
    // continue the number. In "1e+" the exponent has no digits, so 1 remains; in "3d2" the d acts
    // as an exponent sign and gives 300. Full-width digits and the ideographic space are not
    // recognised and give 0.
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"12", 12},        {"  12", 12},      {"\t12", 12},     {"12abc", 12},
        {"-5", -5},        {"+4", 4},         {"0.5", 0.5},     {".5", 0.5},
        {"-.25x", -0.25},  {"5.", 5},         {"1.2.3", 1.2},   {"1e3", 1000},
        {"2E-1", 0.2},     {"1e", 1},         {"1e+", 1},       {"3d2", 300},
        {"&h10", 16},      {"&HFF ", 255},    {"&h10ddff", 1105407},
        {"&hz", 0},        {"", 0},           {"abc", 0},       {"-", 0},
        {".", 0},          {"- 5", 0},        {"１２", 0},      {"12 34", 12},
        {"020126", 20126}, {"\u3000" "5", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Numbers::leadingNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(Numbers, WholeTextNumbers)
{
    EXPECT_EQ(Numbers::parseNumber(" 12 "), 12.0);
    EXPECT_EQ(Numbers::parseNumber("-0.5"), -0.5);
    EXPECT_EQ(Numbers::parseNumber("&hffffff"), 16777215.0);
    EXPECT_EQ(Numbers::parseNumber("1e400"), INFINITY);  // too large: fits no integer
    // A number too small for a double becomes 0 and still counts as a value.
    EXPECT_EQ(Numbers::parseNumber("1e-400"), 0.0);
    EXPECT_FALSE(Numbers::textToInt32("1e400"));
    // In the last text the trailing x decides: it gives no value, although 1e400 alone gives
    // infinity.
    for (const char* bad : {"", " ", "12a", "a12", "1 2", "--1", "&h", "1e400x"})
        EXPECT_FALSE(Numbers::parseNumber(bad).has_value()) << bad;
}

TEST(Numbers, RoundingHalfToEvenWithRangeChecks)
{
    // The range applies to the rounded value. 255.5 becomes 256 and no longer fits a byte, -0.5
    // becomes 0 and does, and -32768.5 goes to the even -32768 and still fits 16 bits. Infinity
    // and NaN fit nowhere.
    const struct {
        double value;
        std::optional<int16_t> i16;
        // The lowest value is written as -2147483647 - 1 in the table, because 2147483648 does not
        // fit an int before the minus is applied.
        std::optional<int32_t> i32;
        std::optional<uint8_t> u8;
    } cases[] = {
        {0.5, 0, 0, 0},
        {1.5, 2, 2, 2},
        {2.5, 2, 2, 2},
        {3.5, 4, 4, 4},
        {-2.5, -2, -2, std::nullopt},
        {-0.5, 0, 0, 0},
        {-0.6, -1, -1, std::nullopt},
        {2.4999, 2, 2, 2},
        {2.5001, 3, 3, 3},
        {255.4, 255, 255, 255},
        {255.5, 256, 256, std::nullopt},
        {32767.4, 32767, 32767, std::nullopt},
        {32767.5, std::nullopt, 32768, std::nullopt},
        {-32768.5, -32768, -32768, std::nullopt},
        {-32769, std::nullopt, -32769, std::nullopt},
        {2147483647.0, std::nullopt, 2147483647, std::nullopt},
        {2147483647.5, std::nullopt, std::nullopt, std::nullopt},
        {-2147483648.5, std::nullopt, -2147483647 - 1, std::nullopt},
        {INFINITY, std::nullopt, std::nullopt, std::nullopt},
        {NAN, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // Comparing optionals checks presence as well as value, so an unexpected 0 can't pass for
        // a missing result.
        EXPECT_EQ(Numbers::toInt16(c.value), c.i16) << c.value;
        EXPECT_EQ(Numbers::toInt32(c.value), c.i32) << c.value;
        EXPECT_EQ(Numbers::toByte(c.value), c.u8) << c.value;
    }
}

TEST(Numbers, SettingsValuesConvertAsAWholeOrFail)
{
    EXPECT_EQ(Numbers::textToInt32("&h10ddff"), 1105407);
    EXPECT_EQ(Numbers::textToInt32("1105407"), 1105407);
    EXPECT_EQ(Numbers::textToInt32("&hffffff"), 16777215);
    EXPECT_EQ(Numbers::textToInt32("&h8090ff"), 8425727);
    EXPECT_EQ(Numbers::textToInt32(" 14811135 "), 14811135);
    EXPECT_EQ(Numbers::textToInt16("3"), 3);
    EXPECT_EQ(Numbers::textToInt16("2.5"), 2);
    EXPECT_EQ(Numbers::textToByte("255"), 255);
    // EXPECT_FALSE on an optional asks whether it is empty; a returned 0 would fail here.
    EXPECT_FALSE(Numbers::textToByte("256"));
    EXPECT_FALSE(Numbers::textToByte("-1"));
    EXPECT_FALSE(Numbers::textToInt16("40000"));
    // Needs 33 bits, one more than the target has.
    EXPECT_FALSE(Numbers::textToInt32("&h100000000"));
    EXPECT_FALSE(Numbers::textToInt32("abc"));
    EXPECT_FALSE(Numbers::textToInt32(""));
    EXPECT_FALSE(Numbers::textToInt32("12px"));

    EXPECT_EQ(Numbers::textToSingle("25"), 25.0f);
    EXPECT_EQ(Numbers::textToSingle("1234.5"), 1234.5f);
    // Lies above the largest finite float, about 3.4e38.
    EXPECT_FALSE(Numbers::textToSingle("1e39"));
    EXPECT_FALSE(Numbers::textToSingle("x"));

    EXPECT_EQ(Numbers::textToBool("True"), true);
    // An optional holding false is still a value, so it is compared with false. EXPECT_FALSE would
    // fail here.
    EXPECT_EQ(Numbers::textToBool("false"), false);
    EXPECT_EQ(Numbers::textToBool("0"), false);
    EXPECT_EQ(Numbers::textToBool("1"), true);
    EXPECT_FALSE(Numbers::textToBool("yes"));
}

TEST(Numbers, RoundHalfUpBeforeFormatting)
{
    EXPECT_DOUBLE_EQ(Numbers::roundHalfUp(0.6, 3), 0.6);
    EXPECT_DOUBLE_EQ(Numbers::roundHalfUp(57.14285, 1), 57.1);
    EXPECT_DOUBLE_EQ(Numbers::roundHalfUp(150.45, 1), 150.5);
    // 1.625 is exact in binary and so a true tie: it goes up to 1.63, where half to even would
    // give 1.62.
    EXPECT_DOUBLE_EQ(Numbers::roundHalfUp(1.625, 2), 1.63);
    EXPECT_DOUBLE_EQ(Numbers::roundHalfUp(2.5, 0), 3);
}

TEST(NumberForms, PlainBlankSignedAndNumberItems)
{
    // plain keeps the zero before the point; blankSigned drops it and puts a blank where a minus
    // would stand. Up to 15 significant digits are shown, which turns 0.1 + 0.2 into 0.3 and ends
    // two thirds in 7. A whole number of 16 digits such as 1e15 switches to an exponent, as does
    // 0.00001, while 0.0001 does not. Negative zero loses its sign.
    const struct {
        double value;
        const char* plain;
        const char* blankSigned;
    } cases[] = {
        {3, "3", " 3"},
        {-5, "-5", "-5"},
        {0, "0", " 0"},
        {-0.0, "0", " 0"},
        {25, "25", " 25"},
        {0.5, "0.5", " .5"},
        {-0.5, "-0.5", "-.5"},
        {150.4, "150.4", " 150.4"},
        {0.1 + 0.2, "0.3", " .3"},
        {1.0 / 3, "0.333333333333333", " .333333333333333"},
        {2.0 / 3, "0.666666666666667", " .666666666666667"},
        {123456789012345, "123456789012345", " 123456789012345"},
        {1e15, "1E+15", " 1E+15"},
        {1.5e20, "1.5E+20", " 1.5E+20"},
        {0.0001, "0.0001", " .0001"},
        {0.00001, "1E-05", " 1E-05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberForms::plain(c.value), c.plain) << c.value;
        EXPECT_EQ(NumberForms::blankSigned(c.value), c.blankSigned) << c.value;
        // numberItem is the blankSigned text plus one blank behind it.
        EXPECT_EQ(NumberForms::numberItem(c.value), QString(c.blankSigned) + " ") << c.value;
    }
    // Integer arguments of several widths must give the same forms as doubles.
    EXPECT_EQ(NumberForms::plain(-5), "-5");
    EXPECT_EQ(NumberForms::blankSigned(3), " 3");
    EXPECT_EQ(NumberForms::blankSigned(qint64(-4)), "-4");
    EXPECT_EQ(NumberForms::numberItem(30), " 30 ");
    EXPECT_EQ(NumberForms::numberItem(-4), "-4 ");
    EXPECT_EQ(NumberForms::numberItem(int16_t(0)), " 0 ");

    // Single precision shows 7 digits: 0.1f is not 0.100000001490116.
    EXPECT_EQ(NumberForms::plainSingle(0.1f), "0.1");
    EXPECT_EQ(NumberForms::plainSingle(1234.5f), "1234.5");
    // Eight digits are one too many, so the value is rounded to seven and shown with an exponent.
    EXPECT_EQ(NumberForms::blankSignedSingle(12345678.0f), " 1.234568E+07");
    EXPECT_EQ(NumberForms::numberItemSingle(-2.25f), "-2.25 ");
}

// Stored settings converted as a whole into the targets of the shared state:
// blanks around the number, half to even, hexadecimal as the bit pattern.
TEST(Numbers, SettingsTextIntoEachTargetType)
{
    // An empty optional means that the target refuses the text.
    struct Case {
        const char* text;
        std::optional<float> single;
        std::optional<int16_t> integer;
        std::optional<int32_t> longValue;
        std::optional<uint8_t> byte;
    };
    // "&hFFFF" fills 16 bits and is -1 as int16 but 65535 as int32 and single. "&hFFFFFFFF" fills
    // 32 bits and is -1 as int32 and single, while int16 refuses it. A ninth digit is refused by
    // all four.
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
        // Adds the text to each failure message, as the expectations below don't name it.
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(Numbers::textToSingle(text), c.single);
        EXPECT_EQ(Numbers::textToInt16(text), c.integer);
        EXPECT_EQ(Numbers::textToInt32(text), c.longValue);
        EXPECT_EQ(Numbers::textToByte(text), c.byte);
    }
    EXPECT_EQ(NumberForms::plainSingle(25), QStringLiteral("25"));
    EXPECT_EQ(NumberForms::plainSingle(10800), QStringLiteral("10800"));
    EXPECT_EQ(NumberForms::plainSingle(1234.5f), QStringLiteral("1234.5"));
    EXPECT_EQ(NumberForms::plainSingle(-30), QStringLiteral("-30"));
}
