// The printer service: texts at character columns, one job sent or refused
// as a whole, pages, and the PDF of a job.
#include "platform/gui/Printer.h"
#include "platform/gui/UiScript.h"
#include "platform/print/PrintJob.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One call on a job, for tables of cases.
struct Step {
    // The kind decides which other member counts: Tab uses only the column, Print only the text,
    // End neither.
    enum Kind { Tab, Print, End } kind;
    int column = 0;
    QString text;
};
Step tab(int c) { return {Step::Tab, c, {}}; }
Step print(const QString& t) { return {Step::Print, 0, t}; }
Step end() { return {Step::End, 0, {}}; }

// Replays the steps in order on a fresh job. Order matters because each text lands where the steps
// before it left the column. A run that stops without an End step returns a job whose last line is
// still open.
PrintJob run(const std::vector<Step>& steps)
{
    PrintJob job;
    for (const Step& s : steps) {
        switch (s.kind) {
        case Step::Tab: job.Tab(s.column); break;
        case Step::Print: job.Print(s.text); break;
        case Step::End: job.EndLine(); break;
        }
    }
    return job;
}

} // namespace

TEST(PrintJob, PlacesTextsAtColumns)
{
    struct Case {
        const char* what;
        std::vector<Step> steps;
        QStringList lines;
    };
    // Columns count from 1 and the current column is the one after the last text. "山田" from column
    // 1 fills 1 to 4, so a tab to 6 leaves one blank. "abcdefgh" leaves the current column at 9,
    // so a tab to 4 has to go to the next line, while after "abcd" a tab to 5 is already in place.
    const std::vector<Case> cases = {
        {"tab from the margin", {tab(5), print(u"abc"_s), end()}, {u"    abc"_s}},
        {"a text without tab follows directly", {tab(3), print(u"ab"_s), print(u"cd"_s), end()}, {u"  abcd"_s}},
        {"full-width characters take two columns",
         {tab(1), print(u"山田"_s), tab(6), print(u"x"_s), end()}, {u"山田 x"_s}},
        {"a tab to the current column stays on the line",
         {tab(1), print(u"abcd"_s), tab(5), print(u"e"_s), end()}, {u"abcde"_s}},
        {"a tab to a passed column goes to that column of the next line",
         {tab(1), print(u"abcdefgh"_s), tab(4), print(u"x"_s), end()}, {u"abcdefgh"_s, u"   x"_s}},
        {"an ended empty line is a blank line", {end(), tab(2), print(u"a"_s), end()}, {QString(), u" a"_s}},
        {"a line not ended still counts when it holds text", {tab(2), print(u"a"_s)}, {u" a"_s}},
        {"a tab alone leaves no line", {tab(2), print(u"a"_s), end(), tab(9)}, {u" a"_s}},
        {"a column below 1 is the margin", {tab(0), print(u"a"_s), end()}, {u"a"_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.steps).Lines(), c.lines) << c.what;
}

TEST(PrintJob, ItemsKeepTheirLineAndColumn)
{
    // The first text is 12 columns wide, so from column 5 it ends at 16 and the tab to 23 stays on
    // its line. The last text has no End step and must still become an item.
    const PrintJob job = run({tab(5), print(u"ｼｰｽﾞﾝ　 選手"_s), tab(23), print(u"5"_s), end(), tab(1), print(u"--"_s)});
    // Each item is line, column and text; lines count from 0, columns from 1.
    const std::vector<PrintJob::Item> expected = {
        {0, 5, u"ｼｰｽﾞﾝ　 選手"_s}, {0, 23, u"5"_s}, {1, 1, u"--"_s}};
    EXPECT_EQ(job.Items(), expected);
    // Half-width katakana take one column each, the ideographic space two.
    EXPECT_EQ(PrintJob::ColumnsOf(u"ｼｰｽﾞﾝ　 選手"_s), 5 + 2 + 1 + 4);
}

TEST(PrintJob, ZoomAndClear)
{
    PrintJob job;
    EXPECT_EQ(job.Zoom(), 100);
    job.SetZoom(80);
    EXPECT_TRUE(job.IsEmpty()) << "a setting alone is no print";
    job.Print(u"a"_s);
    EXPECT_FALSE(job.IsEmpty());
    // Clear takes back the settings along with the contents: the zoom returns from 80 to 100 and
    // the column from 2, after the one letter, to 1.
    job.Clear();
    EXPECT_TRUE(job.IsEmpty());
    EXPECT_EQ(job.Zoom(), 100);
    EXPECT_EQ(job.CurrentColumn(), 1);
}

TEST(Printer, SentJobIsRecordedWhole)
{
    UiScript::Session ui;
    PrintJob job = run({tab(5), print(u"見出し"_s), end()});
    job.SetZoom(80);
    EXPECT_TRUE(Printer::EndDoc(job));
    ASSERT_EQ(PrinterScript::SentJobs().size(), 1u);
    EXPECT_EQ(PrinterScript::LastSent().Lines(), job.Lines());
    EXPECT_EQ(PrinterScript::LastSent().Zoom(), 80);
    EXPECT_TRUE(UiScript::ShownBoxes().empty());

    EXPECT_TRUE(Printer::EndDoc(PrintJob())) << "an empty job prints nothing and is no failure";
    // The count stays at the one job sent above, so the empty job was not recorded either.
    EXPECT_EQ(PrinterScript::SentJobs().size(), 1u);
}

TEST(Printer, JobThatCannotBeSentIsReportedAndNothingPrinted)
{
    const PrintJob job = run({tab(1), print(u"x"_s), end()});
    struct Case {
        const char* what;
        bool noPrinter, rejects, sendFails;
        const char16_t* message;
    };
    // One cause is switched on per case. The last two share a message, so the user can't tell a
    // rejecting queue from a failed submission.
    const Case cases[] = {
        {"no printer", true, false, false, Printer::NoPrinterMessage},
        {"a queue that rejects jobs", false, true, false, Printer::NotSentMessage},
        {"a submission the print system refuses", false, false, true, Printer::NotSentMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiScript::Session ui;
        PrinterScript::SetNoPrinter(c.noPrinter);
        PrinterScript::SetRejectsJobs(c.rejects);
        PrinterScript::SetSendFails(c.sendFails);
        // The answer has to be in place before EndDoc, which puts up its message box during the
        // call.
        UiScript::AnswerMsgBox(Ui::Answer::Ok);
        EXPECT_FALSE(Printer::EndDoc(job));
        EXPECT_TRUE(PrinterScript::SentJobs().empty());
        // A refused job leaves neither contents nor a layout behind, so nothing counts as partly
        // printed.
        EXPECT_TRUE(PrinterScript::SentLayouts().empty());
        ASSERT_EQ(UiScript::ShownBoxes().size(), 1u);
        EXPECT_EQ(UiScript::LastShown().text, QString::fromUtf16(c.message));
    }
    // The sessions of the loop have ended with their iterations, so the failure switched on in the
    // last case must not reach this one.
    UiScript::Session fresh;
    EXPECT_TRUE(Printer::EndDoc(job)) << "a new script has a working printer again";
}

TEST(Printer, PdfHasAPageForEveryPageFullOfLines)
{
    QTemporaryDir dir;
    PrintJob shortJob = run({tab(5), print(u"一行"_s), end()});
    PrintJob longJob;
    longJob.SetZoom(80);
    for (int i = 0; i < 300; ++i) {
        longJob.Tab(5);
        longJob.Print(QString::number(i));
        longJob.EndLine();
    }
    const QString shortPdf = dir.filePath(u"short.pdf"_s);
    const QString longPdf = dir.filePath(u"long.pdf"_s);
    ASSERT_TRUE(Printer::RenderToPdf(shortJob, shortPdf));
    ASSERT_TRUE(Printer::RenderToPdf(longJob, longPdf));

    // Counts the page objects in the raw bytes of the PDF. The searched text is 11 characters
    // long, so the character at offset 11 tells "/Type /Page", which counts, from "/Type /Pages",
    // the page tree, which doesn't.
    auto pagesIn = [](const QString& path) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray pdf = f.readAll();
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(pdf.startsWith("%PDF"));
        int pages = 0;
        for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
            if (pdf.mid(at + 11, 1) != "s")
                ++pages;
        return pages;
    };
    EXPECT_EQ(pagesIn(shortPdf), 1);
    const int pages = pagesIn(longPdf);
    EXPECT_GE(pages, 3) << "300 lines do not fit on two A4 pages";
    // The same pages as the pictures: the last picture holds text, the next one is blank.
    auto inked = [](const QImage& page) {
        // Looks at every second pixel in both directions, which is enough to find text. An image
        // without pixels counts as blank too.
        for (int y = 0; y < page.height(); y += 2)
            for (int x = 0; x < page.width(); x += 2)
                if (page.pixelColor(x, y).lightness() < 128)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(Printer::PagePicture(longJob, pages - 1, 50)));
    // Page numbers start at 0, so the index equal to the page count is the first one past the end.
    EXPECT_FALSE(inked(Printer::PagePicture(longJob, pages, 50)));
}

// The first line reaches column 41 by a tab, the second by characters alone: 1 for the bar, 19
// times 2, and 1 blank make 40. Equal distances on the page show that tabs and text share one
// column width.
TEST(Printer, PictureShowsColumnsAtTheFontsCharacterWidth)
{
    // Two marks printed at columns 1 and 41: 40 half-width columns apart,
    // whatever the character width is; 19 full-width characters and one
    // blank fill the same distance.
    PrintJob job = run({tab(1), print(u"|"_s), tab(41), print(u"|"_s), end(),
                        tab(1), print(u"|"_s + QString(19, QChar(0x3000)) + u" |"_s), end()});
    const QImage page = Printer::PagePicture(job, 0, 200);
    // Gives the left edge of each mark between two pixel rows. Inked columns up to 3 pixels right
    // of a recorded edge belong to the same mark: a bar covering 50 to 53 gives just 50.
    auto inkColumns = [&](int yFrom, int yTo) {
        std::vector<int> xs;
        for (int x = 0; x < page.width(); ++x) {
            bool ink = false;
            for (int y = yFrom; y < yTo && !ink; ++y)
                ink = page.pixelColor(x, y).lightness() < 128;
            if (ink && (xs.empty() || x > xs.back() + 3))
                xs.push_back(x);
        }
        return xs;
    };
    // Lines lie below the top margin (15 mm at 200 dpi = 118 dots); the line spacing is small.
    const int top = 118;
    std::vector<int> first, second;
    // The band grows downward from the margin until both bars show, so the test needn't know where
    // in the line the glyphs begin.
    for (int y = top; y < top + 80 && first.size() < 2; ++y)
        first = inkColumns(top, y);
    // Fatal, since the distances below index both entries.
    ASSERT_EQ(first.size(), 2u);
    int y2 = top + 1;
    while (y2 < page.height() && inkColumns(y2, y2 + 1).size() > 0) ++y2; // past line 1
    while (y2 < page.height() && inkColumns(y2, y2 + 1).empty()) ++y2;    // line 2 begins
    second = inkColumns(y2, y2 + 10);
    ASSERT_EQ(second.size(), 2u);
    // Two pixels of room for rounding glyph positions to the pixel grid.
    EXPECT_NEAR(second[1] - second[0], first[1] - first[0], 2);
    // Keeps the comparison above from passing on two equally tiny distances.
    EXPECT_GT(first[1] - first[0], 200) << "40 columns of a 10-point font at 200 dpi";
}

TEST(Printer, JobIsLaidOutOnThePrintersOwnPaper)
{
    PrintJob job;
    job.SetZoom(80);
    for (int i = 0; i < 200; ++i) {
        job.Tab(5);
        job.Print(QString::number(i));
        job.EndLine();
    }
    // The zoomed job itself is passed here and to EndDoc below, so both work from the same
    // settings.
    const int a4 = Printer::LinesPerPage(job, QPageSize(QPageSize::A4));
    const int letter = Printer::LinesPerPage(job, QPageSize(QPageSize::Letter));
    // Letter is 279.4 mm high against A4's 297: fewer lines fit inside the same margins.
    EXPECT_LT(letter, a4);
    // The 30 is the top and bottom margin of 15 mm each: 249.4 / 267 is about 0.934. The tolerance
    // covers rounding down to whole lines.
    EXPECT_NEAR(double(letter) / a4, (279.4 - 30) / (297.0 - 30), 0.02);

    struct Case {
        QPageSize::PageSizeId paper;
        int linesPerPage;
    };
    for (const Case c : {Case{QPageSize::A4, a4}, Case{QPageSize::Letter, letter}}) {
        // A new session per paper, so that the list of layouts holds only the job sent in this
        // round.
        UiScript::Session ui;
        // The paper must be set before EndDoc, because the layout is made when the job is sent.
        PrinterScript::SetPaper(c.paper);
        ASSERT_TRUE(Printer::EndDoc(job));
        ASSERT_EQ(PrinterScript::SentLayouts().size(), 1u);
        const PrinterScript::Layout layout = PrinterScript::SentLayouts().front();
        EXPECT_EQ(layout.paper, c.paper);
        EXPECT_EQ(layout.linesPerPage, c.linesPerPage);
        // Division rounded up: with 60 lines to a page, (200 + 59) / 60 gives 4 pages, the last
        // one partly filled.
        EXPECT_EQ(layout.pages, (200 + c.linesPerPage - 1) / c.linesPerPage) << "page breaks follow the paper";
    }
}

TEST(Printer, PdfOnLetterPaperHasLetterPages)
{
    QTemporaryDir dir;
    const PrintJob job = run({tab(5), print(u"見出し"_s), end()});
    const QString pdf = dir.filePath(u"letter.pdf"_s);
    ASSERT_TRUE(Printer::RenderToPdf(job, pdf, QPageSize(QPageSize::Letter)));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Letter is 612 x 792 points.
    const QRegularExpression box(u"/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"_s);
    // Latin-1 turns every byte into one character, so binary data in the PDF can't upset the
    // search. The first box found is the one checked.
    const QRegularExpressionMatch m = box.match(QString::fromLatin1(f.readAll()));
    ASSERT_TRUE(m.hasMatch());
    // Width comes before height, so this also checks that the page is upright.
    EXPECT_NEAR(m.captured(1).toDouble(), 612, 0.5);
    EXPECT_NEAR(m.captured(2).toDouble(), 792, 0.5);
}
