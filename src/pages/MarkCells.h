#pragma once
// Stored ball-box texts as the pages and the text file show them, the same
// whatever mark symbols are configured.
//
// Offers:
// - CellCode(boxText, marks, form): the two-character code of one box text
//   (Null passed as "  "), recognised against the mark symbols in force
//   (SpearMarks 1..10: splits "s1".."s8", spare " /", strike " *"; half- and
//   full-width forms match each other); anything else is a blank and its
//   first character in narrow form (" G", " 7", " -"). The forms differ only
//   for an empty box:
//     Form::Page      "sp"   (the page cell, Mark_chenge2)
//     Form::Bare      "　"   (the code alone, for cells that hold a frame's marks)
//     Form::TextFile  "  "   (the score-book text file, Mark_chenge)
// - MarkCell(code): the page line of one ball cell: "<TD>　</TD>" for "sp",
//   otherwise the code right-aligned in HtmlFore.
// - Mark_chenge2(boxText): the cell line of one box text with the symbols and
//   colours in force (CellCode with Form::Page, then MarkCell).
#include <QString>

#include <array>

namespace Pages {

enum class Form { Page, Bare, TextFile };

QString CellCode(const QString& boxText, const std::array<QString, 11>& marks, Form form);
// With the shared SpearMarks.
QString CellCode(const QString& boxText, Form form);

QString MarkCell(const QString& code);
QString Mark_chenge2(const QString& boxText);

// The text of a box column: Null becomes "  " (two half-width blanks).
inline QString BoxTextOrBlanks(const QString& stored, bool isNull)
{
    return isNull ? QStringLiteral("  ") : stored;
}

}
