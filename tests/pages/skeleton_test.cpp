// The page head and foot, the default page path, escaping of stored texts.
#include "pages/PageSkeleton.h"
#include "pages/PageText.h"
#include "platform/ProgramFolder.h"
#include "shared/SharedState.h"

#include "TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// Checks the fixed frame round a page and the text helpers that fill it. PageHead takes the title,
// the heading and the colours in shared state, and PageFoot the description; these texts are the
// user's own and go in as typed. Stored texts instead pass through EscapeHtml, and the fixed-width
// helpers keep columns aligned.
TEST(PageSkeleton, HeadInDefaultColoursAndTheUsersTextsAsTyped)
{
    ResetSharedState();
    HtmlAllBack = "14811135";
    HtmlAllFore = "0";
    const Pages::PageTexts texts{"Score <i>Sheet</i>", "見出し & <b>", "一行目\n二行目"};
    const QStringList head = Pages::PageHead(texts, QDateTime(QDate(2001, 12, 31), QTime(21, 5, 9)));
    // The date line runs month, day, year, then two blanks and the 24-hour time.
    const QStringList expected = {
        "<!--Skorvik-->",
        "<!--12-31-2001  21:05:09-->",
        "<HTML><HEAD>",
        "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html;CHARSET=x-sjis\">",
        "<TITLE>",
        "Score <i>Sheet</i>",
        "</TITLE>",
        "</HEAD>",
        "<BODY bgcolor=#FFFFE1>",
        "<CENTER><H1><font color=000000>",
        QStringLiteral("見出し & <b>"),
        "</font></H1></Center>",
    };
    EXPECT_EQ(head, expected);
    // The line break inside the description does not split it: the foot stays at four entries.
    EXPECT_EQ(Pages::PageFoot(texts),
              QStringList({"<HR>", QStringLiteral("一行目\n二行目"), "<HR>", "</BODY></HTML>"}));
    // Single-digit parts of the date and time keep two digits.
    EXPECT_EQ(Pages::DateLine(QDateTime(QDate(2027, 1, 3), QTime(0, 0, 7))), "<!--01-03-2027  00:00:07-->");
    ResetSharedState();
}

TEST(PageSkeleton, DefaultPathHasOneSeparator)
{
    TempProgramFolder folder(false);
    EXPECT_EQ(Pages::DefaultPagePath("score.htm"), folder.path() + "/score.htm");
    // The root already ends in a separator, so plain joining would give "//score.htm".
    ProgramFolder::setPath("/");
    EXPECT_EQ(Pages::DefaultPagePath("score.htm"), "/score.htm");
    // Puts the path back so that the root does not remain the program folder.
    ProgramFolder::setPath(folder.path());
}

TEST(PageText, StoredTextsCannotChangeThePage)
{
    // The apostrophe stays as it is. 𠮷 takes two UTF-16 units in a QString but must give one
    // reference, &#134071;, not one for each half.
    const std::vector<std::pair<QString, QString>> cases = {
        {"<b>O'Hara & Co", "&lt;b&gt;O'Hara &amp; Co"},
        {"\"quoted\"", "&quot;quoted&quot;"},
        {QStringLiteral("山田　太郎"), QStringLiteral("山田　太郎")},
        {QStringLiteral("ｶﾀｶﾅ－～"), QStringLiteral("ｶﾀｶﾅ－～")},
        // Characters code page 932 lacks are written as references the browser reads.
        {QStringLiteral("Ærø 𠮷野"), QStringLiteral("&#198;r&#248; &#134071;野")},
        {"", ""},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(Pages::EscapeHtml(text), escaped) << text.toStdString();
}

TEST(PageText, FixedWidthPieces)
{
    // Three letters widen and five half-width blanks fill up to eight characters; longer text is
    // cut at eight.
    EXPECT_EQ(Pages::WideFixed("Tom", 8), QStringLiteral("Ｔｏｍ     "));
    EXPECT_EQ(Pages::WideFixed(QStringLiteral("ABCDEFGHIJ"), 8), QStringLiteral("ＡＢＣＤＥＦＧＨ"));
    EXPECT_EQ(Pages::RightInThree("95"), " 95");
    EXPECT_EQ(Pages::RightInThree("153"), "153");
    EXPECT_EQ(Pages::RightInThree("1005"), "005");
    // The results match the last three characters of two blanks plus the text: "1005" loses its
    // first digit, and empty text gives two blanks, not three.
    EXPECT_EQ(Pages::RightInThree(""), "  ");
    EXPECT_EQ(Pages::NumberItem(QVariant(3)), " 3 ");
    EXPECT_EQ(Pages::NumberItem(QVariant(-4)), "-4 ");
    // The leading blank is the place of the sign, which "-4 " fills, and the zero before the
    // decimal point is dropped.
    EXPECT_EQ(Pages::NumberItem(QVariant(0.5)), " .5 ");
    EXPECT_EQ(Pages::NumberItem(QVariant()), " ");
    EXPECT_EQ(Pages::PlainText(QVariant()), "");
    EXPECT_EQ(Pages::PlainText(QVariant(qlonglong(160))), "160");
}

}
