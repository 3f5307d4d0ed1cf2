// The codes of stored ball-box texts in the three forms, against the
// configured mark symbols.
#include "pages/MarkCells.h"
#include "pages/PageColours.h"
#include "shared/SharedState.h"

#include <gtest/gtest.h>

namespace {

using Pages::CellCode;
using Pages::Form;

// Drives the conversion of one stored ball box to its two-character code, then the table cell
// built round that code. CellCode takes the mark symbols as an argument, so the first two tests
// need no shared state. Mark_chenge2 reads them from SpearMarks, and the cells take their font
// colour from HtmlFore, so the last test resets shared state before and after.
std::array<QString, 11> defaultMarks()
{
    // Index 0 is a filler so that symbol k stands at index k: 1 to 8 are the splits, 9 the spare,
    // 10 the strike.
    return {QString(), "1s", "2s", "3s", "4s", "5s", "6s", "7s", "8s", QStringLiteral("／"), QStringLiteral("＊")};
}

// One stored text with its expected code in each form. Zero can mean "default symbols" in
// changedMark because index 0 holds no symbol.
struct Case {
    const char* what;
    QString box;
    QString page;     // Form::Page
    QString bare;     // Form::Bare
    QString textFile; // Form::TextFile
    int changedMark = 0;   // 0: default symbols; k: symbol k replaced by `mark`
    QString mark;
};

TEST(MarkCells, CodesOfEveryFormForStoredTexts)
{
    const QString wideBlank = QStringLiteral("\u3000");
    // A match with a symbol is tried before the text is read by itself. With symbol 1 changed to
    // Ｓ, a stored "1s" matches nothing and keeps its first character, " 1", while "S" gives "s1".
    // An empty symbol 3 likewise claims empty boxes, which would otherwise give "sp" in the page
    // form.
    const std::vector<Case> cases = {
        {"gutter", QStringLiteral("Ｇ"), " G", " G", " G"},
        {"count", QStringLiteral("７"), " 7", " 7", " 7"},
        {"miss", QStringLiteral("－"), " -", " -", " -"},
        {"foul", QStringLiteral("Ｆ"), " F", " F", " F"},
        {"spare", QStringLiteral("／"), " /", " /", " /"},
        {"strike", QStringLiteral("＊"), " *", " *", " *"},
        {"split stored half-width", "8s", "s8", "s8", "s8"},
        {"split stored full-width matches half-width symbol", QStringLiteral("１ｓ"), "s1", "s1", "s1"},
        {"empty box", wideBlank, "sp", wideBlank, "  "},
        {"null passed as two blanks", "  ", "sp", wideBlank, "  "},
        {"empty text", "", "sp", wideBlank, "  "},
        {"one leading blank dropped", QStringLiteral(" ７"), " 7", " 7", " 7"},
        {"leading full-width blank dropped", QStringLiteral("\u3000９"), " 9", " 9", " 9"},
        {"two characters not a symbol keep the first", QStringLiteral("１０"), " 1", " 1", " 1"},
        {"half-width digit", "5", " 5", " 5", " 5"},
        {"split after its symbol changed", "1s", " 1", " 1", " 1", 1, QStringLiteral("Ｓ")},
        {"changed split symbol recognised", QStringLiteral("Ｓ"), "s1", "s1", "s1", 1, QStringLiteral("Ｓ")},
        {"full-width symbol matches half-width text", "S", "s1", "s1", "s1", 1, QStringLiteral("Ｓ")},
        {"strike no longer configured still a star", QStringLiteral("＊"), " *", " *", " *", 10, "X"},
        {"new strike symbol", "X", " *", " *", " *", 10, "X"},
        {"spare no longer configured still a slash", QStringLiteral("／"), " /", " /", " /", 9, "/"},
        {"empty symbol takes every empty box", wideBlank, "s3", "s3", "s3", 3, ""},
        {"empty symbol takes a null box", "  ", "s3", "s3", "s3", 3, ""},
    };
    for (const Case& c : cases) {
        std::array<QString, 11> marks = defaultMarks();
        if (c.changedMark)
            marks[size_t(c.changedMark)] = c.mark;
        EXPECT_EQ(CellCode(c.box, marks, Form::Page), c.page) << c.what;
        EXPECT_EQ(CellCode(c.box, marks, Form::Bare), c.bare) << c.what;
        EXPECT_EQ(CellCode(c.box, marks, Form::TextFile), c.textFile) << c.what;
    }
}

TEST(MarkCells, FirstOfTwoEmptySymbolsWins)
{
    std::array<QString, 11> marks = defaultMarks();
    marks[9] = "";
    marks[4] = "";
    // The lower index wins, not the symbol emptied first; taking 9 would give " /" here.
    EXPECT_EQ(CellCode(QStringLiteral("\u3000"), marks, Form::Page), "s4");
}

TEST(MarkCells, PageCellLines)
{
    ResetSharedState();
    // 255 is pure red, hence FF0000 in the cells below.
    HtmlFore = "255";
    EXPECT_EQ(Pages::MarkCell("sp"), QStringLiteral("<TD>\u3000</TD>"));
    EXPECT_EQ(Pages::MarkCell(" 7"), "<TD align=right><FONT COLOR=#FF0000> 7</font></TD>");
    // A stored text that begins with markup stays text in the page.
    EXPECT_EQ(Pages::MarkCell(" <"), "<TD align=right><FONT COLOR=#FF0000> &lt;</font></TD>");
    // Needed only from here on, since MarkCell receives a finished code and Mark_chenge2 has to
    // look the symbol up first.
    SpearMarks = defaultMarks();
    EXPECT_EQ(Pages::Mark_chenge2("8s"), "<TD align=right><FONT COLOR=#FF0000>s8</font></TD>");
    EXPECT_EQ(Pages::Mark_chenge2("  "), QStringLiteral("<TD>\u3000</TD>"));
    ResetSharedState();
}

}
