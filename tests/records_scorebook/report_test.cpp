// The score book's printed report against golden lines, and when the window
// builds, keeps, prints and discards it.
#include "frame/forms/Form_Wait.h"
#include "platform/gui/Printer.h"
#include "records/ScoreBookListing.h"
#include "records/ScoreBookReport.h"
#include "ScoreBookWindow.h"

namespace {

const QString Heading = QStringLiteral(
    "    選手名     Srs Stg Gam Pnt 入賞 素点競技点 １ 　　 ２ 　　 ３ 　　 ４ 　  ５ 　　 ６ 　　 ７ 　　 ８ 　  ９ 　　　１０");
const QString Rule = QString(96, QLatin1Char('-'));
// Boxes 4 to 20 of a game whose later frames are empty, from column 61 on.
const QString EmptyBoxes = QStringLiteral(" 　").repeated(17);

}

class ScoreBookReportLines : public HistoryTest {};

TEST_F(ScoreBookReportLines, GoldenLines)
{
    // A long name and a five-digit ID are cut or widened as the line allows.
    db()->ExecuteScript(QStringLiteral(
        "UPDATE 選手 SET 選手名 = '佐々木小次郎太郎' WHERE 選手ID = 2;"
        "UPDATE マーク SET M92 = '8', M01 = '＊', M02 = 'G', M03 = '／' WHERE ID = 5;"
        // An empty or missing box text and placing print as the blank ones do.
        "UPDATE マーク SET M12 = NULL WHERE ID = 1;"
        "UPDATE マーク SET M12 = '' WHERE ID = 2;"
        "UPDATE データ項目 SET 入賞 = NULL WHERE ID = 2;"));
    auto list = ScoreBook::OpenList(*db(), QStringLiteral("試合ID = 1 and 選手ID < 3"));
    PrintJob job;
    ScoreBook::WriteReport(*list, job);
    EXPECT_EQ(job.Zoom(), 80);
    QStringList lines = job.Lines();
    ASSERT_EQ(lines.size(), 7);
    // The engine's order of the players within one game.
    std::sort(lines.begin() + 2, lines.begin() + 4);
    std::sort(lines.begin() + 4, lines.begin() + 6);
    const QStringList golden{
        Heading,
        Rule,
        // Game 1: no placing, a strike, 7 and a spare; the long name cut before column 15.
        QStringLiteral("佐々木小次郎太   1   1    1   0　　    120   125 ＊ 　 7  ／") + EmptyBoxes,
        QStringLiteral("佐藤             1   1    1   0　　    110   115 ＊ 　 7  ／") + EmptyBoxes,
        // Game 2: the tenth frame's boxes at columns 104, 107 and 110, and the night's winner.
        QStringLiteral("佐々木小次郎太   1   1    2   0　　    150   155 ＊ 　 7  ／") + QStringLiteral(" 　").repeated(13)
            + QStringLiteral(" 8  ＊ G  ／"),
        QStringLiteral("佐藤             1   1    2  15１着    140   145 ＊ 　 7  ／") + EmptyBoxes,
        Rule,
    };
    ASSERT_EQ(lines.size(), golden.size());
    for (int i = 0; i < golden.size(); ++i)
        EXPECT_EQ(lines[i].toStdString(), golden[i].toStdString()) << "line " << i;
    // The first box is written from column 50, the last from column 110.
    const auto& items = job.Items();
    auto columnOf = [&](int line, const QString& text) {
        for (const PrintJob::Item& item : items)
            if (item.line == line && item.text == text)
                return item.column;
        return -1;
    };
    EXPECT_EQ(columnOf(2, "＊"), 50);
    int lastColumn = 0;
    for (const PrintJob::Item& item : items)
        if (item.line == 2)
            lastColumn = std::max(lastColumn, item.column);
    EXPECT_EQ(lastColumn, 110);
    EXPECT_EQ(list->AbsolutePosition(), 0);
}

TEST_F(ScoreBookReportLines, EmptyListIsHeadingAndRules)
{
    auto list = ScoreBook::OpenList(*db(), QStringLiteral("試合ID = 4"));
    PrintJob job;
    job.Print(QStringLiteral("前の帳票"));
    ScoreBook::WriteReport(*list, job);
    EXPECT_EQ(job.Lines(), QStringList({Heading, Rule, Rule}));
}

class ScoreBookPrinting : public ScoreBookWindow {
protected:
    void SetUp() override
    {
        ScoreBookWindow::SetUp();
        open();
    }
    static void season(int n)
    {
        w().Opt_Siai[1]->click();
        w().cmd_mov[0]->click();
        for (int i = 1; i < n; ++i)
            w().cmd_mov[3]->click();
    }
};

TEST_F(ScoreBookPrinting, UntickedBuildsNothing)
{
    list();
    EXPECT_FALSE(w().HasPendingReport());
    EXPECT_FALSE(shown(w().Cmd_Prn[0]));
    EXPECT_FALSE(w().menu_print->isEnabled());
}

TEST_F(ScoreBookPrinting, OnlyTheLastListingWaitsAndPrintSendsIt)
{
    w().Chk_Prn->click();
    season(1);
    list();
    EXPECT_TRUE(w().HasPendingReport());
    EXPECT_EQ(w().PendingReport().lineCount(), 2 + 9 + 1);
    EXPECT_TRUE(shown(w().Cmd_Prn[0]));
    EXPECT_TRUE(w().Cmd_Prn[0]->isEnabled());
    EXPECT_TRUE(w().menu_print->isEnabled());
    // The busy window covered the building.
    EXPECT_FALSE(Form_Wait::loadedInstance() && Form_Wait::loadedInstance()->Visible());

    season(2);
    list();
    const QStringList second = w().PendingReport().Lines();
    EXPECT_EQ(second.size(), 2 + 4 + 1);
    EXPECT_TRUE(PrinterScript::SentJobs().empty());

    w().Cmd_Prn[0]->click();
    ASSERT_EQ(PrinterScript::SentJobs().size(), 1u);
    EXPECT_EQ(PrinterScript::LastSent().Lines(), second);
    EXPECT_FALSE(w().Cmd_Prn[0]->isEnabled());
    EXPECT_FALSE(w().menu_print->isEnabled());
    EXPECT_FALSE(w().HasPendingReport());
    // Printing again sends nothing more.
    w().Cmd_Prn[0]->setEnabled(true);
    w().Cmd_Prn[0]->click();
    EXPECT_EQ(PrinterScript::SentJobs().size(), 1u);
}

TEST_F(ScoreBookPrinting, WithoutAPrinterTheReportStays)
{
    w().Chk_Prn->click();
    list();
    PrinterScript::SetNoPrinter(true);
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w().menu_print->trigger();
    EXPECT_EQ(UiScript::LastShown().text, QString::fromUtf16(Printer::NoPrinterMessage));
    EXPECT_TRUE(w().HasPendingReport());
    EXPECT_TRUE(w().Cmd_Prn[0]->isEnabled());
    PrinterScript::SetNoPrinter(false);
    w().Cmd_Prn[0]->click();
    EXPECT_EQ(PrinterScript::LastSent().lineCount(), 2 + 13 + 1);
}

TEST_F(ScoreBookPrinting, AQueueThatRejectsTheJobKeepsTheReport)
{
    w().Chk_Prn->click();
    list();
    PrinterScript::SetRejectsJobs(true);
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    w().Cmd_Prn[0]->click();
    EXPECT_EQ(UiScript::LastShown().text, QString::fromUtf16(Printer::NotSentMessage));
    EXPECT_TRUE(PrinterScript::SentJobs().empty());
    EXPECT_TRUE(w().HasPendingReport());
    EXPECT_TRUE(w().Cmd_Prn[0]->isEnabled());
    EXPECT_TRUE(w().menu_print->isEnabled());
    PrinterScript::SetRejectsJobs(false);
    w().Cmd_Prn[0]->click();
    EXPECT_EQ(PrinterScript::LastSent().lineCount(), 2 + 13 + 1) << "the retry prints the whole report";
}

TEST_F(ScoreBookPrinting, ClosingOrAnEmptyListingDiscardsIt)
{
    w().Chk_Prn->click();
    list();
    ASSERT_TRUE(w().HasPendingReport());
    w().Cmd_OK[2]->click();
    EXPECT_FALSE(w().HasPendingReport());

    open();
    list();
    ASSERT_TRUE(w().HasPendingReport());
    // The list found nothing: the report of the earlier list is never printed for it.
    db()->ExecuteScript(QStringLiteral("DELETE FROM データ項目;"));
    list();
    EXPECT_EQ(listed(), 0);
    EXPECT_FALSE(w().HasPendingReport());
    w().Cmd_Prn[0]->click();
    EXPECT_TRUE(PrinterScript::SentJobs().empty());
}
