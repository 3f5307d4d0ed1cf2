// The night's result file and the points list.
#include "evaluation/ResultFile.h"
#include "NightCards.h"
#include "TempProgramFolder.h"
#include "platform/text/Cp932.h"

#include <QDir>
#include <QFile>

using namespace NightCards;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Eleven players and two games; the placings worked out by hand are those of
// golden/SD-2-5.txt (鈴木 before 佐藤 on the second-best game, 伊藤 and 渡辺
// sharing fifth place, O'Brien's best game a 7).
Night elevenPlayers()
{
    const struct {
        const char* name;
        int16_t hcp, first, second;
    } players[] = {
        {"佐藤", 10, 150, 185}, {"鈴木", 20, 175, 160}, {"高橋", 0, 190, 7},   {"田中", 5, 140, 150},
        {"伊藤", 0, 120, 130},  {"渡辺", 30, 100, 90},  {"山本", 0, 110, 100}, {"中村", 0, 95, 105},
        {"小林", 0, 100, 100},  {"加藤", 0, 80, 90},    {"O'Brien", 0, 7, 5},
    };
    std::vector<std::vector<ScoreCard>> rows;
    int16_t id = 1;
    for (const auto& p : players) {
        rows.push_back({Scored(p.name, id, p.first, p.hcp), Scored(p.name, id, p.second, p.hcp)});
        ++id;
    }
    return MakeNight(rows);
}

}

TEST(ResultFile, CalculationWritesTheGoldenFile)
{
    TempProgramFolder folder(false);
    const NightResults r = Calculate(elevenPlayers());
    const QString path = ResultFile::PathInProgramFolder(2, 5);
    EXPECT_EQ(path, QDir(folder.path()).filePath("SD-2-5.txt"));
    ASSERT_TRUE(ResultFile::Write(path, ResultFile::CalculationLines(r, 2031, 7, 9)));
    EXPECT_EQ(bytesOf(path), bytesOf(SKV_SOURCE_DIR "/tests/evaluation/golden/SD-2-5.txt"));

    // The points list shows the same players in the same order, shortened.
    const QStringList items = ResultFile::PointsListItems(r);
    ASSERT_EQ(items.size(), 11);
    EXPECT_EQ(items[0], QStringLiteral("１着    20p   ") + QStringLiteral("鈴木").leftJustified(14));
    EXPECT_EQ(items[5], QStringLiteral("５着    02p   ") + QStringLiteral("渡辺").leftJustified(14));
    EXPECT_EQ(items[10], QStringLiteral("11着   00p   ") + QStringLiteral("O'Brien").leftJustified(14));
}

TEST(ResultFile, EveryCalculationReplacesTheFileAndTheSaveAppendsOneBlock)
{
    TempProgramFolder folder(false);
    const QString path = ResultFile::PathInProgramFolder(1, 12);
    const Night night = MakeNight({{Scored("佐藤", 1, 185, 10)}, {Scored("鈴木", 2, 180)}});
    ASSERT_TRUE(ResultFile::Write(path, ResultFile::CalculationLines(Calculate(night), 2031, 12, 1)));
    EvaluationOptions linear;
    linear.PntCalc = 1;
    ASSERT_TRUE(ResultFile::Write(path, ResultFile::CalculationLines(Calculate(night, linear), 2031, 12, 1)));
    const QString calculated = QStringLiteral("2031年12月1日 の試合結果です。\r\n"
                                              "順位　 素点　競技点　優Ｐ 　選手名\r\n"
                                              "１着   185 >> 195点  02p   佐藤        \r\n"
                                              "２着   180 >> 180点  01p   鈴木        \r\n");
    EXPECT_EQ(bytesOf(path), Cp932::encode(calculated));

    // Without a record reached the save appends one empty line.
    ASSERT_TRUE(ResultFile::AppendRecords(path, QString()));
    EXPECT_EQ(bytesOf(path), Cp932::encode(calculated + "\r\n"));

    // With records: the separator, the record lines and one more empty line.
    ASSERT_TRUE(ResultFile::Write(path, ResultFile::CalculationLines(Calculate(night, linear), 2031, 12, 1)));
    const QString records = QStringLiteral("通算ゲーム数‥50ゲーム　　佐藤        \r\n"
                                           "通算合計点数‥‥5000点　　佐藤        \r\n");
    ASSERT_TRUE(ResultFile::AppendRecords(path, records));
    EXPECT_EQ(bytesOf(path), Cp932::encode(calculated + "\r\n☆☆☆　　達成された通算記録　　☆☆☆\r\n" + records + "\r\n"));
}

TEST(ResultFile, AFileThatCannotBeWrittenIsReported)
{
    TempProgramFolder folder(false);
    // A folder of that name: no file can be created or appended under it.
    ASSERT_TRUE(QDir(folder.path()).mkdir("SD-3-4.txt"));
    const QString path = ResultFile::PathInProgramFolder(3, 4);
    EXPECT_FALSE(ResultFile::Write(path, {QStringLiteral("今回")}));
    EXPECT_FALSE(ResultFile::AppendRecords(path, QString()));
}
