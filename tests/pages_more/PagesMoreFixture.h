#pragma once
// A program folder with the delivered database holding the history of
// fixtures/pages_more/history.sql, fresh shared state with the default page
// colours and mark symbols, and the comparison of a written page with its
// golden page (kept as UTF-8 text with LF line ends, compared as the page
// file is: code page 932, CR LF).
#include "pages/PageColours.h"
#include "platform/db/Database.h"
#include "platform/text/Cp932.h"
#include "shared/SharedState.h"
#include "TempProgramFolder.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <QTime>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace PagesMore {

inline const QDateTime WrittenAt(QDate(2001, 12, 31), QTime(21, 5, 9));

inline void DefaultMarks()
{
    for (int k = 1; k <= 8; ++k)
        SpearMarks[size_t(k)] = QString::number(k) + QStringLiteral("s");
    SpearMarks[9] = QStringLiteral("／");
    SpearMarks[10] = QStringLiteral("＊");
}

// Every role its own colour, so that a cell in the wrong role shows.
inline void DistinctColours()
{
    HtmlBack = QStringLiteral("255");           // FF0000
    HtmlFore = QStringLiteral("65280");         // 00FF00
    HtmlSyoBack = QStringLiteral("16711680");   // 0000FF
    HtmlSyoFore = QStringLiteral("4095");       // FF0F00
    HtmlAveBack = QStringLiteral("15");         // 0F0000
    HtmlAveFore = QStringLiteral("1048575");    // FFFF0F
    HtmlAllBack = QStringLiteral("8421504");    // 808080
    HtmlAllFore = QStringLiteral("128");        // 800000
}

inline QString GoldenText(const QString& name)
{
    QFile f(QStringLiteral(SKV_FIXTURE_DIR "/pages_more/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(f.readAll());
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

inline QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The page equals the golden page byte for byte; on a difference the first
// differing line is named.
// A page written at the time of the run: its date line (the second) is
// compared with the golden page's own.
// `fill` puts texts made elsewhere in the program (the individual records'
// sentences) in the place of their marks ("{sentence1}") in the golden page.
inline void ExpectGolden(const QString& pagePath, const QString& golden, bool anyDate = false,
                         const std::vector<std::pair<QString, QString>>& fill = {})
{
    QByteArray bytes = FileBytes(pagePath);
    if (anyDate) {
        QStringList lines = Cp932::decode(bytes).split(QStringLiteral("\r\n"));
        if (lines.size() > 1 && lines[1].startsWith(QStringLiteral("<!--")))
            lines[1] = GoldenText(golden).split(QStringLiteral("\r\n")).value(1);
        bytes = Cp932::encode(lines.join(QStringLiteral("\r\n")));
    }
    QString expected = GoldenText(golden);
    for (const auto& [mark, text] : fill)
        expected.replace(mark, text);
    ASSERT_FALSE(expected.isEmpty()) << golden.toStdString();
    if (bytes == Cp932::encode(expected))
        return;
    const QStringList got = Cp932::decode(bytes).split(QStringLiteral("\r\n"));
    const QStringList want = expected.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i) {
        const QString g = got.value(i, QStringLiteral("<none>")), w = want.value(i, QStringLiteral("<none>"));
        if (g != w) {
            ADD_FAILURE() << golden.toStdString() << " line " << i + 1 << "\n  written: " << g.toStdString()
                          << "\n  golden:  " << w.toStdString();
            return;
        }
    }
    ADD_FAILURE() << golden.toStdString() << ": same lines, other bytes";
}

class PagesMoreTest : public testing::Test {
public:
    static std::shared_ptr<dao::Database> db() { return dao::Database::Open(QStringLiteral("skorvik.mdb")); }

protected:
    void SetUp() override
    {
        ResetSharedState();
        Pages::PageColourSet::Defaults().ToShared();
        DefaultMarks();
        folder_ = std::make_unique<TempProgramFolder>(true);
        QFile fixture(QStringLiteral(SKV_FIXTURE_DIR "/pages_more/history.sql"));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        db()->ExecuteScript(QString::fromUtf8(fixture.readAll()));
    }
    void TearDown() override { folder_.reset(); }

    QString file(const QString& name) const { return folder_->file(name); }

    std::unique_ptr<TempProgramFolder> folder_;
};

}
