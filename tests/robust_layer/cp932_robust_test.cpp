// Code page 932 with characters it cannot hold, or holds only as others:
// each character keeps its place, one that cannot be written is one "?", and
// canEncode says whether the text comes back exactly as it was.
#include "platform/text/Cp932.h"

#include <gtest/gtest.h>

namespace {
QString units(std::initializer_list<char16_t> list)
{
    QString s;
    for (char16_t u : list)
        s += QChar(u);
    return s;
}
}

TEST(Cp932Broken, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach)
{
    struct Case {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {units({0xD800, u'A'}), "?A"},
        {units({u'A', 0xD800}), "A?"},
        {units({0xDC00, u'A'}), "?A"},
        {units({0xD800, 0xD800, u'B'}), "??B"},
        {units({0xD800, 0x3042}), QByteArray("?\x82\xA0")},       // あ keeps its place
        {units({0xD83C, 0xDFB3, u'C'}), "?C"},                   // one character outside the code page
        {units({0xDFB3, 0xD83C, u'C'}), "??C"},                  // two halves in the wrong order
        {units({0xDB40, 0xDC6A, u'C'}), "?C"},                   // a tag character, which the converter drops
        {units({0xFEFF, u'C'}), "?C"},                           // so does it a byte-order mark
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp932::encode(c.text), c.bytes) << c.text.size();
        EXPECT_FALSE(Cp932::canEncode(c.text));
    }
}

TEST(Cp932Broken, CanEncodeOnlyWhatComesBackUnchanged)
{
    struct Case {
        char16_t character;
        bool exact;
    } cases[] = {
        {0x00A5, false}, // ¥ is written as 0x5C, which reads back as "\"
        {0x301C, false}, // 〜 is written as 0x8160, which reads back as ～ (U+FF5E)
        {0x2212, false}, // − is written as 0x817C, which reads back as － (U+FF0D)
        {0x203E, false}, // ‾ is written as 0x7E
        {0xFF5E, true},
        {0xFF0D, true},
        {0x005C, true},
        {0x3042, true},
        {0x2460, true},  // ① (NEC extension)
        {0x9AD9, true},  // 髙 (IBM extension)
        {0x00E9, false}, // é has no place at all
    };
    for (const Case& c : cases) {
        const QString text = QString(QChar(c.character)) + QStringLiteral("x");
        EXPECT_EQ(Cp932::canEncode(text), c.exact) << std::hex << int(c.character);
        EXPECT_EQ(Cp932::decode(Cp932::encode(text)) == text, c.exact) << std::hex << int(c.character);
        // Whatever it becomes, it is one character: the one after it keeps its place.
        EXPECT_EQ(Cp932::decode(Cp932::encode(text)).size(), 2) << std::hex << int(c.character);
    }
}
