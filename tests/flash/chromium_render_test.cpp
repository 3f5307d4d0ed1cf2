// The golden news pages as a browser reads them: headless Chromium loads
// each page (code page 932, declared as x-sjis) and its document holds the
// texts, tables and rows the page was written with. Skipped where Chromium
// is not installed.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QString chromium()
{
    for (const QString& name : {u"chromium"_s, u"chromium-browser"_s, u"google-chrome"_s}) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

// The document Chromium makes of a page file, serialised; empty when it fails.
QString renderedDocument(const QString& browser, const QString& page)
{
    QTemporaryDir profile;
    QStringList args{u"--headless"_s,
                     u"--disable-gpu"_s,
                     u"--no-first-run"_s,
                     u"--disable-background-networking"_s,
                     u"--disable-component-update"_s,
                     u"--disable-sync"_s,
                     u"--user-data-dir="_s + profile.path(),
                     u"--dump-dom"_s,
                     QUrl::fromLocalFile(page).toString()};
    // Chromium refuses to run as root inside its sandbox.
    if (geteuid() == 0)
        args.prepend(u"--no-sandbox"_s);
    QProcess process;
    process.start(browser, args);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

TEST(FlashPageInChromium, GoldenPagesRenderWithTheirTablesAndTexts)
{
    const QString browser = chromium();
    if (browser.isEmpty())
        GTEST_SKIP() << "chromium is not installed";
    struct Case {
        const char* page;
        const char* title;
        int tables;         // result rows, description twice, score sheet, one per score-book card, statistics
        QStringList texts;  // as the document holds them
    } cases[] = {
        {"news1_2_every_section.htm",
         "News1-2",
         1 + 2 + 1 + 6 + 3,
         {u"第1シーズン　第2試合のニュースです。"_s, u"順位 得点 競技点 優Ｐ 選手名"_s,
          u"３着 335 325 7 A&amp;B"_s, u"☆☆☆　　達成された通算記録　　☆☆☆"_s, u"<b>二行目</b>"_s,
          u"スコアシート"_s, u"Ａ＆Ｂ"_s, u"A&amp;B選手　　2023/05/06 の 第２ゲーム"_s, u"この試合の統計成績"_s,
          u"現時点でのシーズン成績"_s, u"現時点での通算成績"_s, u"合計平均"_s, u" 300&gt;&gt;310"_s}},
        {"news2_1_without_result_file.htm",
         "News2-1",
         1 + 2 + 1 + 3 + 2,
         {u"長谷川三郎太郎右"_s, u"タナカ"_s, u"ﾀﾅｶ選手"_s, u"   5&gt;&gt; 25"_s,
          u"この試合の統計成績"_s, u"現時点での通算成績"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const QString dom = renderedDocument(browser, QStringLiteral(SKV_FIXTURE_DIR "/flash/") + QString::fromLatin1(c.page));
        ASSERT_FALSE(dom.isEmpty());
        const QRegularExpression title(u"<title>\\s*"_s + QString::fromLatin1(c.title) + u"\\s*</title>"_s);
        EXPECT_TRUE(dom.contains(title)) << c.title;
        EXPECT_EQ(dom.count(u"<table"_s, Qt::CaseInsensitive), c.tables);
        for (const QString& text : c.texts)
            EXPECT_TRUE(dom.contains(text)) << text.toStdString();
        // Nothing of the page was read in another code page.
        EXPECT_FALSE(dom.contains(QChar(0xFFFD)));
    }
}
