#pragma once
// Full-width and narrow (half-width) forms of a text, as the Japanese system
// converts them.
//
// toWide: ASCII letters, digits and signs become their full-width forms
// ("A" -> "Ａ", "1" -> "１"), the blank becomes the ideographic space "　",
// and half-width katakana become full-width katakana with a following voiced
// or semi-voiced mark joined to its letter ("ｹﾞｰﾑ" -> "ゲーム", "ﾊﾟ" -> "パ").
// Four signs take a full-width form that code page 932 holds, so that the
// result can always be written to the text files:
// '"' -> "”", '\'' -> "’", '\\' -> "￥", '~' -> "￣".
//
// toNarrow: the reverse ("ゲーム" -> "ｹﾞｰﾑ", "－" -> "-", "　" -> " "); the
// other full-width forms of those four signs ("＂", "＇", "＼", "～") narrow
// too. Characters without the other form (kanji, hiragana, "ヵ", "ヰ") stay.
#include <QString>

namespace WideNarrow {
QString toWide(const QString& text);
QString toNarrow(const QString& text);
}
