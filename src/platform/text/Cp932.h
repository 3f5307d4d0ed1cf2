#pragma once
// Code page 932 (Windows-31J), the code page of every text file the program
// reads and writes. It is not plain Shift_JIS: the miss mark "－" (U+FF0D) is
// 0x81 0x7C, "～" (U+FF5E) is 0x81 0x60, and the NEC and IBM extensions
// ("①", "髙" ...) are included.
#include <QByteArray>
#include <QString>

namespace Cp932 {
// A character that code page 932 cannot hold is written as "?" (0x3F), so
// that it stays visible and every other character keeps its place; half a
// surrogate pair is one such character.
inline constexpr char Replacement = '?';

QByteArray encode(const QString& text);
// Bytes that are no valid code page 932 sequence become U+FFFD.
QString decode(const QByteArray& bytes);
// Whether the text comes back unchanged from encoding and decoding. A few
// characters are written as the code page's nearest one (U+00A5 "¥" as 0x5C,
// U+301C "〜" as "～", U+2212 "−" as "－") and read back as that one: they are
// written so, as Windows writes them, but do not count as encodable.
bool canEncode(const QString& text);
}
