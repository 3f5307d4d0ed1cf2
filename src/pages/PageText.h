#pragma once
// Pieces of page and file lines that every page writer needs.
//
// Offers:
// - EscapeHtml(text): a text from the database or a file (names, 入賞,
//   シーズン名, result-file lines) made safe for a page: & < > " become
//   &amp; &lt; &gt; &quot;, and a character that code page 932 cannot hold
//   becomes a numeric reference (&#12345;), so the browser shows the text as
//   typed. Texts the user typed into a writer's own boxes are the user's own
//   markup and are written without it.
// - WideFixed(text, n): full-width form cut to n characters and padded with
//   half-width blanks to n (the name cell of the score sheet).
// - RightInThree(number): the last three characters of two blanks and the
//   number's plain digits ("  95" -> " 95", 1005 -> "005").
// - number items and masks are in platform/text: NumberForms::numberItem
//   (" 3 ", "-4 ", " .5 ") and Format(value, mask) ("!@@@@@@", "0.0", "0%").
#include <QString>
#include <QVariant>

namespace Pages {

QString EscapeHtml(const QString& text);
QString WideFixed(const QString& text, int n);
QString RightInThree(const QString& digits);
// A database value as the plain text it is written as: Null gives "",
// whole numbers their digits, texts themselves.
QString PlainText(const QVariant& value);
// A database number as a number item (" 3 "); Null, which has no number, as
// one blank.
QString NumberItem(const QVariant& value);

}
