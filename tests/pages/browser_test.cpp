// Every golden page loaded in a real browser (headless Chromium): the page
// declares code page 932, and the names, marks and numbers must come out as
// the texts that were written, with stored texts never turned into markup.
// Skipped when Chromium is not installed (`make test` installs it).
#include "PagesFixture.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <unistd.h>

namespace {

QString chromium()
{
    for (const char* name : {"chromium", "chromium-browser"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

// The page's document as the browser built it, serialised.
QString dumpDom(const QString& program, const QString& page)
{
    QTemporaryDir profile;
    QStringList args = {"--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                        "--disable-component-update", "--disable-sync",
                        "--user-data-dir=" + profile.path(), "--dump-dom", QUrl::fromLocalFile(page).toString()};
    if (geteuid() == 0)
        args.prepend("--no-sandbox");
    QProcess browser;
    browser.start(program, args);
    if (!browser.waitForFinished(60000)) {
        browser.kill();
        browser.waitForFinished();
        return QString();
    }
    return QString::fromUtf8(browser.readAllStandardOutput());
}

struct PageCase {
    const char* golden;
    int rows;                    // <tr> elements: the heading row and one per game
    QStringList shown;           // pieces of the serialised document
};

TEST(PagesInBrowser, GoldenPagesDecodeAsWritten)
{
    const QString program = chromium();
    if (program.isEmpty())
        GTEST_SKIP() << "chromium is not installed";
    const QString records = QStringLiteral("☆☆☆　　達成された通算記録　　☆☆☆<br>通算100ゲーム達成　Ｔｏｍ &amp; &lt;b&gt;<br>記録 \"通算\"300点<br>");
    const std::vector<PageCase> cases = {
        {"all_games.htm", 7,
         {QStringLiteral("<title>\nScore &lt;i&gt;Sheet&lt;/i&gt;\n</title>"), // markup in a title is its text
          QStringLiteral("<b>一行目</b>"),                                     // the user's own markup
          QStringLiteral("Ｔｏｍ     </font>"), QStringLiteral("＜ｂ＞Ｏ’Ｈａｒ</font>"),
          QStringLiteral("長谷川ながいなま</font>"), QStringLiteral("”Ｑ”鈴木   </font>"),
          QStringLiteral(">&lt;i&gt;</font>"), QStringLiteral(">\"Q\"</font>"), QStringLiteral(">１着</font>"),
          QStringLiteral(">-3 </font>"), QStringLiteral(">  95&gt;&gt;120</font>"),
          QStringLiteral("> 200&gt;&gt;005</font>"), QStringLiteral(">s8</font>"), QStringLiteral(">s1</font>"),
          QStringLiteral("> *</font>"), QStringLiteral("> &lt;</font>"), QStringLiteral("> &amp;</font>"),
          QStringLiteral("<td align=\"right\">１</td>")}},
        {"match_records.htm", 4, {records, QStringLiteral("<h1><font color=\"000000\">\n2023/04/01のスコアシート")}},
        {"match_no_separator.htm", 2, {QStringLiteral(">☆☆☆　　達成された通算記録　　☆☆☆</font>")}},
        {"match_no_file.htm", 3, {QStringLiteral("”Ｑ”鈴木"), QStringLiteral("> 300&gt;&gt;307</font>")}},
        {"player_season_marks.htm", 3, {QStringLiteral("Tom選手の第1期 &lt;春&gt;のスコアシート"), QStringLiteral("> S</font>")}},
        {"no_columns.htm", 3, {QStringLiteral("<tr valign=\"bottom\" bgcolor=\"#FFFFE1\">\n</tr>")}},
    };
    for (const PageCase& c : cases) {
        const QString dom = dumpDom(program, PagesFixturePath(QString::fromLatin1(c.golden)));
        ASSERT_FALSE(dom.isEmpty()) << c.golden;
        EXPECT_FALSE(dom.contains(QChar(0xFFFD))) << c.golden << ": a character did not decode";
        EXPECT_EQ(dom.count(QStringLiteral("<tr")), c.rows) << c.golden;
        // Stored names and prizes never become elements.
        EXPECT_FALSE(dom.contains(QStringLiteral("<b>O"))) << c.golden;
        EXPECT_FALSE(dom.contains(QStringLiteral("<i></i>"))) << c.golden;
        for (const QString& piece : c.shown)
            EXPECT_TRUE(dom.contains(piece)) << c.golden << ": " << piece.toStdString();
    }
}

}
