// The standings, player and scorecard pages loaded in a real browser
// (headless Chromium): the page declares code page 932, every name and mark
// decodes as written, stored names never become markup, and the tables have
// the rows they were written with. Skipped when Chromium is not installed.
#include "PagesMoreFixture.h"

#include "pages/PlayerPage.h"
#include "pages/ScoreCardPage.h"
#include "pages/StandingsPage.h"
#include "records/KojinLists.h"
#include "records/ScoreBookListing.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <unistd.h>

using namespace PagesMore;

namespace {

// Tries the two names in order on the search path; the first one found wins. An empty string means
// neither is there, and the test then skips instead of failing.
QString chromium()
{
    for (const char* name : {"chromium", "chromium-browser"})
        if (const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name)); !found.isEmpty())
            return found;
    return QString();
}

// The page's document as the browser built it, serialised.
QString dumpDom(const QString& program, const QString& page)
{
    // A fresh profile for this run, so no state carries over from another page or from the user's
    // own browser. It is declared before the process and so outlives it; the directory is removed
    // when the function returns.
    QTemporaryDir profile;
    QStringList args = {"--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                        "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile.path(),
                        "--dump-dom", QUrl::fromLocalFile(page).toString()};
    // Chromium refuses to start as root while its sandbox is on.
    if (geteuid() == 0)
        args.prepend("--no-sandbox");
    QProcess browser;
    browser.start(program, args);
    // This is also false when the program could not be started. After a timeout the killed process
    // is waited for, so that it has ended before its profile goes; the null string then fails the
    // caller's isEmpty check.
    if (!browser.waitForFinished(60000)) {
        browser.kill();
        browser.waitForFinished();
        return QString();
    }
    // The dump is UTF-8 whatever code page the page declares, so names can be compared as plain
    // Unicode.
    return QString::fromUtf8(browser.readAllStandardOutput());
}

class PagesMoreInBrowser : public PagesMoreTest {};

} // namespace

TEST_F(PagesMoreInBrowser, PagesDecodeAsWritten)
{
    const QString program = chromium();
    if (program.isEmpty())
        GTEST_SKIP() << "chromium is not installed";

    StandingsPage::Request standings;
    // The description holds markup on purpose: it must come back as a real b element, unlike the
    // stored names, which must come back as text.
    standings.texts = {QStringLiteral("All series"), QStringLiteral("通算成績"), QStringLiteral("<b>説明</b>")};
    standings.now = WrittenAt;
    standings.path = file(QStringLiteral("all.htm"));
    ASSERT_EQ(StandingsPage::WritePage(standings), Pages::Outcome::Written);

    PlayerPage::Request player;
    player.playerId = 2;
    player.firstSeason = 1;
    player.lastSeason = 2;
    player.texts = {QStringLiteral("Player's"), QStringLiteral("A&B選手"), QString()};
    player.now = WrittenAt;
    player.path = file(QStringLiteral("player.htm"));
    ASSERT_EQ(PlayerPage::WritePage(player), Pages::Outcome::Written);

    auto db = this->db();
    auto book = ScoreBook::OpenList(*db, QString());
    ScoreCardPage::Request cards;
    cards.texts = {QStringLiteral("Personal Score"), QStringLiteral("スコアカード"), QString()};
    cards.now = WrittenAt;
    cards.path = file(QStringLiteral("p_score.htm"));
    ASSERT_EQ(ScoreCardPage::WritePage(cards, ScoreCardPage::ScoreBookListCards(*book)), Pages::Outcome::Written);

    auto games = Kojin::OpenList(*db, Kojin::ListQuery(4, false, QStringLiteral("2")));
    // Texts and time are shared with the score book page; the path must differ, or this page would
    // replace the one still to be loaded.
    ScoreCardPage::Request recordCards = cards;
    recordCards.caller = ScoreCardPage::Caller::PlayerRecords;
    recordCards.path = file(QStringLiteral("p_score_records.htm"));
    ASSERT_EQ(ScoreCardPage::WritePage(recordCards, ScoreCardPage::PlayerRecordsListCards(*games, 4, false)),
              Pages::Outcome::Written);

    // What the dump must hold: the number of table rows, and pieces in the browser's spelling,
    // with tags in lower case and &, < and > in text escaped. A score card has three rows, so the
    // eight games of the whole list give 24 and the two games of player 2 give 6.
    struct Case {
        QString page;
        int rows;
        QStringList shown;
    };
    const Case cases[] = {
        {standings.path, 6, {QStringLiteral("Ａ＆Ｂ＜太郎＞ </font>"), QStringLiteral("長谷川久留美子一</font>"),
                             QStringLiteral("<b>説明</b>"), QStringLiteral("> 74.1%</font>")}},
        {player.path, 6, {QStringLiteral("A&amp;B選手"), QStringLiteral(">　 1　</font>")}},
        {cards.path, 24, {QStringLiteral("A&amp;B&lt;太郎&gt;選手　　2023/04/01(1-1) の 第１ゲーム"),
                          QStringLiteral("> *　</font>"), QStringLiteral(">s8 1</font>"), QStringLiteral(">-5 </font>")}},
        {recordCards.path, 6, {QStringLiteral("A&amp;B&lt;太郎&gt;選手　　2024/01/13 の 第２ゲーム<br>")}},
    };
    for (const Case& c : cases) {
        const QString dom = dumpDom(program, c.page);
        ASSERT_FALSE(dom.isEmpty()) << c.page.toStdString();
        // U+FFFD is what a decoder puts in place of bytes it cannot read, so one of them means the
        // bytes and the declared code page disagree.
        EXPECT_FALSE(dom.contains(QChar(0xFFFD))) << c.page.toStdString() << ": a character did not decode";
        EXPECT_EQ(dom.count(QStringLiteral("<tr")), c.rows) << c.page.toStdString();
        EXPECT_FALSE(dom.contains(QStringLiteral("<太郎>"))) << c.page.toStdString();
        for (const QString& piece : c.shown)
            EXPECT_TRUE(dom.contains(piece)) << c.page.toStdString() << ": " << piece.toStdString();
    }
}
