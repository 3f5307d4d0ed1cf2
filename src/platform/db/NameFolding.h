#pragma once
// Names of tables, queries and columns are matched without regard to case and
// to full-width or half-width characters: "優p" names 優Ｐ, "ｹﾞｰﾑ" names ゲーム,
// "st平均" names ST平均. Both sides are folded to one form and compared.
#include <QString>

namespace dao {

// Compatibility form (full-width letters and digits become ASCII, half-width
// katakana become full-width, voiced marks are composed), then case-folded.
QString foldName(const QString& name);

inline bool sameName(const QString& a, const QString& b) { return foldName(a) == foldName(b); }

}
