#pragma once
// A program folder holding the small history of score_pages.sql, the night
// result files of matches 1 and 2 of season 1 (none for season 2), the
// default mark symbols and page colours. Golden files of tests/fixtures/pages.
#include "platform/db/Database.h"
#include "shared/SharedState.h"

#include "TempProgramFolder.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

inline QString PagesFixturePath(const QString& name)
{
    return QStringLiteral(SKV_FIXTURE_DIR) + QStringLiteral("/pages/") + name;
}

inline QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing " + path.toUtf8() + ">");
}

// Golden and written file compared line by line first (a readable message),
// then byte for byte.
inline void ExpectSameFile(const QString& written, const QString& golden)
{
    const QByteArray a = FileBytes(written), b = FileBytes(PagesFixturePath(golden));
    const QList<QByteArray> la = a.split('\n'), lb = b.split('\n');
    for (qsizetype i = 0; i < std::min(la.size(), lb.size()); ++i)
        if (la[i] != lb[i]) {
            ADD_FAILURE() << golden.toStdString() << " line " << i + 1 << ":\n  written: " << la[i].toStdString()
                          << "\n  golden:  " << lb[i].toStdString();
            return;
        }
    EXPECT_EQ(la.size(), lb.size()) << golden.toStdString();
    EXPECT_TRUE(a == b) << golden.toStdString();
}

class PagesHistory : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        const char* marks[] = {"1s", "2s", "3s", "4s", "5s", "6s", "7s", "8s", "／", "＊"};
        for (int i = 1; i <= 10; ++i)
            SpearMarks[size_t(i)] = QString::fromUtf8(marks[i - 1]);
        HtmlBack = HtmlSyoBack = HtmlAveBack = HtmlAllBack = QStringLiteral("14811135");
        HtmlFore = HtmlSyoFore = HtmlAveFore = HtmlAllFore = QStringLiteral("0");
        folder = std::make_unique<TempProgramFolder>(true);
        QFile sql(PagesFixturePath(QStringLiteral("score_pages.sql")));
        ASSERT_TRUE(sql.open(QIODevice::ReadOnly));
        dao::Database::Open(folder->file(QStringLiteral("skorvik.mdb")))->ExecuteScript(QString::fromUtf8(sql.readAll()));
        for (const char* name : {"SD-1-1.txt", "SD-1-2.txt"})
            ASSERT_TRUE(QFile::copy(PagesFixturePath(QString::fromLatin1(name)), folder->file(QString::fromLatin1(name))));
    }
    void TearDown() override
    {
        folder.reset();
        ResetSharedState();
    }
    std::unique_ptr<TempProgramFolder> folder;
};
