#pragma once
// Full-width and narrow (half-width) forms of a text, as the Japanese system
// converts them.
//
// toWide: ASCII letters, digits and signs become their full-width forms
// ("A" -> "Ａ", "1" -> "１"), the blank becomes the ideographic space "　",
// and half-width katakana become full-width katakana with a following voiced
// or semi-voiced mark joined to its letter ("ｹﾞｰﾑ" -> "ゲーム", "ﾊﾟ" -> "パ").
// Four signs take the form that code page 932 holds, as on that system:
// '"' -> "”", '\'' -> "’", '\\' -> "￥", '~' -> "￣".
//
// toNarrow: the reverse ("ゲーム" -> "ｹﾞｰﾑ", "－" -> "-", "　" -> " "); the
// full-width forms that code page 932 lacks ("＂", "＇", "＼", "～") narrow
// too. Characters without the other form (kanji, hiragana, "ヵ", "ヰ") stay.
#include <QString>

namespace WideNarrow {
QString toWide(const QString& text);
QString toNarrow(const QString& text);
}
