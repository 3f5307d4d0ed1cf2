/*
 * Checks the conversion between half-width and full-width Japanese text, and the lengths that text
 * has in code page 932. Tables of UTF-8 literals pass through u() into WideNarrow and TextWidth,
 * and the cutting tests count either UTF-16 units or code page bytes. The round-trip test ties the
 * two together: what toWide gives must be encodable at two bytes a character and must come back
 * unchanged from toNarrow.
 */
#include "platform/text/Cp932.h"
#include "platform/text/TextWidth.h"
#include "platform/text/WideNarrow.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }
}

TEST(WideNarrow, WideForms)
{
    const struct {
        const char* text;
        const char* wide;
    } cases[] = {
        {"AB  ", "ＡＢ　　"},
        {"AB　　", "ＡＢ　　"},
        {"abc 123", "ａｂｃ　１２３"},
        {"1s", "１ｓ"},
        {"-/*", "－／＊"},
        {"!#$%&()=+,.:;<>?@[]^_{|}`", "！＃＄％＆（）＝＋，．：；＜＞？＠［］＾＿｛｜｝｀"},
        {"\"'\\~", "”’￥￣"},
        {"ｹﾞｰﾑ", "ゲーム"},
        {"ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ", "パピプペポ"},
        {"ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞ", "ガギグゲゴザジズゼゾダヂヅデド"},
        {"ﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞｳﾞ", "バビブベボヴ"},
        {"ｯﾞｱﾞﾏﾟ", "ッ゛ア゛マ゜"},  // marks that join no letter stay marks
        {"｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰ", "。「」、・ヲァィゥェォャュョッー"},
        {"ｱｲｳｴｵﾅﾆﾇﾈﾉﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝ", "アイウエオナニヌネノマミムメモヤユヨラリルレロワン"},
        {"山田　太郎ゲーム", "山田　太郎ゲーム"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WideNarrow::toWide(u(c.text)), u(c.wide)) << c.text;
}

TEST(WideNarrow, NarrowForms)
{
    // Narrowing is many to one: both ” and ＂ give the plain quote, and both ￥ and ＼ give the
    // backslash. Hiragana, kanji and ヵヶヰヱヮ have no half-width form and pass through unchanged.
    const struct {
        const char* text;
        const char* narrow;
    } cases[] = {
        {"ゲーム", "ｹﾞｰﾑ"},
        {"－", "-"},
        {"Ｇ", "G"},
        {"７", "7"},
        {"Ｆ", "F"},
        {"／", "/"},
        {"＊", "*"},
        {"　", " "},
        {"１ｓ", "1s"},
        {"ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポヴ",
         "ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟｳﾞ"},
        {"”’￥￣＂＇＼～", "\"'\\~\"'\\~"},
        {"。「」、・゛゜", "｡｢｣､･ﾞﾟ"},
        {"山田ひらがなヵヶヰヱヮ", "山田ひらがなヵヶヰヱヮ"},
        {"abc ｱ", "abc ｱ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WideNarrow::toNarrow(u(c.text)), u(c.narrow)) << c.text;
}

TEST(WideNarrow, EveryHalfWidthFormRoundTrips)
{
    QString narrow;
    for (char16_t c = 0x20; c <= 0x7E; ++c)
        narrow += QChar(c);
    // The two sound marks U+FF9E and U+FF9F come last, after ﾝ, which takes neither. So toWide
    // cannot join them to a letter, and each character keeps a wide form of its own.
    for (char16_t c = 0xFF61; c <= 0xFF9F; ++c)
        narrow += QChar(c);
    const QString wide = WideNarrow::toWide(narrow);
    EXPECT_EQ(WideNarrow::toNarrow(wide), narrow);
    // The full-width forms are all held by code page 932, two bytes each.
    EXPECT_TRUE(Cp932::canEncode(wide));
    // 95 ASCII and 63 katakana forms make 158 wide characters, so 316 bytes.
    EXPECT_EQ(TextWidth::byteWidth(wide), 2 * wide.size());
}

TEST(TextWidth, BytesInCodePage932)
{
    // Half-width katakana take one byte each, sound marks included, so ｹﾞｰﾑ is 4. In 山田 太郎 four
    // kanji and one ASCII blank give 4 * 2 + 1 = 9.
    const struct {
        const char* text;
        int bytes;
    } cases[] = {
        {"", 0},           {"abc", 3},        {"ｹﾞｰﾑ", 4},      {"ゲーム", 6},
        {"全　員", 6},     {"1s", 2},         {"－", 2},        {"山田 太郎", 9},
        {"①髙", 4},       {"\xF0\x9F\x8E\xB3", 1}, // a bowling emoji: one "?"
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextWidth::byteWidth(u(c.text)), c.bytes) << c.text;
    EXPECT_TRUE(TextWidth::isDoubleByte(QChar(0x30B9)));   // ス
    EXPECT_TRUE(TextWidth::isDoubleByte(QChar(0xFF0D)));   // －
    EXPECT_FALSE(TextWidth::isDoubleByte(QChar('s')));
    EXPECT_FALSE(TextWidth::isDoubleByte(QChar(0xFF7D)));  // ｽ
}

TEST(TextWidth, CuttingAndPadding)
{
    EXPECT_EQ(TextWidth::fitToChars(u("山田"), 10), u("山田        "));
    EXPECT_EQ(TextWidth::fitToChars(u("あいうえおかきくけこさ"), 10), u("あいうえおかきくけこ"));
    EXPECT_EQ(TextWidth::fitToChars(u(""), 3), u("   "));
    EXPECT_EQ(TextWidth::cutToChars(u("ＡＢ　　"), 6), u("ＡＢ　　"));
    EXPECT_EQ(TextWidth::cutToChars(u("ＡＢＣＤＥＦＧＨ"), 6), u("ＡＢＣＤＥＦ"));
    EXPECT_EQ(TextWidth::cutToChars(u("abc"), 0), u(""));
    // A surrogate pair is not split.
    EXPECT_EQ(TextWidth::fitToChars(u("a\xF0\x9F\x8E\xB3"), 2), u("a "));

    // 山田 fills 4 of the 5 bytes and 太 would reach 6, so it is dropped whole. The cut result may
    // therefore be shorter than the limit; fitToBytes fills such a gap with a blank.
    EXPECT_EQ(TextWidth::cutToBytes(u("山田太郎"), 5), u("山田"));
    EXPECT_EQ(TextWidth::cutToBytes(u("ab山"), 3), u("ab"));
    EXPECT_EQ(TextWidth::fitToBytes(u("ab山"), 3), u("ab "));
    EXPECT_EQ(TextWidth::fitToBytes(u("ｹﾞｰﾑ"), 6), u("ｹﾞｰﾑ  "));
    EXPECT_EQ(TextWidth::fitToBytes(u("山田"), 4), u("山田"));
}
