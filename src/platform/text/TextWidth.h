#pragma once
// Widths of texts: characters (UTF-16 units, as the stored texts count them)
// and bytes in code page 932, where a full-width character takes two bytes
// and ASCII and half-width katakana one. Cutting never splits a character:
// a surrogate pair or a double-byte character that does not fit is left out.
#include <QString>

namespace TextWidth {

// Whether the character takes two bytes in code page 932. Characters that
// the code page cannot hold are written as one "?" and count as one byte.
bool isDoubleByte(QChar c);
int byteWidth(const QString& text);

// The first n characters (the whole text when shorter).
QString cutToChars(const QString& text, int n);
// Exactly n characters: cut, or padded with blanks on the right
// (a player name in its ten-character form).
QString fitToChars(const QString& text, int n);
// At most n bytes.
QString cutToBytes(const QString& text, int n);
// Exactly n bytes: cut, then padded with blanks on the right (one more
// blank where a double-byte character did not fit).
QString fitToBytes(const QString& text, int n);

}
