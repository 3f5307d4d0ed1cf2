/*
 * Checks the conversion between QString and code page 932 bytes in both directions. Fixed byte
 * sequences pin single characters, so a matching error in encode and decode can't cancel out. The
 * other tests cover text without a code, broken byte sequences and long input.
 */
#include "platform/text/Cp932.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }
// Takes unsigned char because values such as 0x81 would be a narrowing error in a braced list of
// signed char.
QByteArray b(std::initializer_list<unsigned char> bytes)
{
    QByteArray out;
    for (unsigned char c : bytes)
        out += static_cast<char>(c);
    return out;
}
}

TEST(Cp932, TheCharactersThatPlainShiftJisMapsOtherwise)
{
    // Full-width signs take two bytes, while ASCII and half-width katakana take one: the plain
    // backslash stays 0x5C, the full-width one is 0x81 0x5F.
    const struct {
        const char* text;
        QByteArray bytes;
    } cases[] = {
        {"－", b({0x81, 0x7C})},  // the miss mark, U+FF0D
        {"～", b({0x81, 0x60})},  // U+FF5E
        {"∥", b({0x81, 0x61})},  // U+2225
        {"￢", b({0x81, 0xCA})},  // U+FFE2
        {"＼", b({0x81, 0x5F})},  // U+FF3C
        {"￥", b({0x81, 0x8F})},
        {"①", b({0x87, 0x40})},  // NEC special
        {"髙", b({0xFB, 0xFC})},  // IBM extension
        {"\\~", b({0x5C, 0x7E})},
        {"全　員", b({0x91, 0x53, 0x81, 0x40, 0x88, 0xF5})},
        {"ｹﾞｰﾑ", b({0xB9, 0xDE, 0xB0, 0xD1})},
        {"Ｇ１９／＊Ｆ　", b({0x82, 0x66, 0x82, 0x50, 0x82, 0x58, 0x81, 0x5E, 0x81, 0x96,
                               0x82, 0x65, 0x81, 0x40})},
        {"☆☆☆　　達成された通算記録　　☆☆☆",
         Cp932::encode(u("☆☆☆")) + b({0x81, 0x40, 0x81, 0x40})
             + Cp932::encode(u("達成された通算記録")) + b({0x81, 0x40, 0x81, 0x40})
             + Cp932::encode(u("☆☆☆"))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp932::encode(u(c.text)), c.bytes) << c.text;
        EXPECT_EQ(Cp932::decode(c.bytes), u(c.text)) << c.text;
        EXPECT_TRUE(Cp932::canEncode(u(c.text))) << c.text;
    }
    // Pins the star to fixed bytes, since the last case builds its expectation with encode itself.
    EXPECT_EQ(Cp932::encode(u("☆")), b({0x81, 0x99}));
}

TEST(Cp932, UnencodableCharactersBecomeAQuestionMark)
{
    // The pair gives one question mark, not two. The literal is split because b is a hex digit and
    // would extend the escape.
    EXPECT_EQ(Cp932::encode(u("a\xF0\x9F\x8E\xB3" "b")), QByteArray("a?b"));  // emoji (a pair)
    EXPECT_EQ(Cp932::encode(u("é山")), QByteArray("?") + b({0x8E, 0x52}));
    EXPECT_EQ(Cp932::encode(QString(QChar(0xD800))), QByteArray("?"));      // lone surrogate
    EXPECT_FALSE(Cp932::canEncode(u("é")));
    EXPECT_TRUE(Cp932::canEncode(u("")));
}

TEST(Cp932, InvalidBytesDecodeToTheReplacementCharacter)
{
    // Only the bad byte is replaced; the b after it survives.
    EXPECT_EQ(Cp932::decode(b({'a', 0x80, 'b'})), u("a\xEF\xBF\xBD" "b"));
    EXPECT_EQ(Cp932::decode(b({'a', 0x81})), u("a\xEF\xBF\xBD"));  // cut-off pair
    EXPECT_EQ(Cp932::decode(QByteArray()), QString());
}

TEST(Cp932, LongTextsRoundTrip)
{
    // Comes to 70,000 UTF-16 units and 90,000 bytes, beyond what a 16-bit length can count.
    QString text;
    for (int i = 0; i < 5000; ++i)
        text += u("全　員－ｹﾞｰﾑ,\"x\"\r\n");
    EXPECT_EQ(Cp932::decode(Cp932::encode(text)), text);
}
