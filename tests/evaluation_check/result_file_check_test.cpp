// The night's result file and the points list, line by line and byte by byte.
#include "Cards.h"

#include "evaluation/ResultFile.h"
#include "platform/text/Cp932.h"

#include "TempProgramFolder.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace check;

namespace {

// One game, five players; 佐藤花子 levels with 山田太郎 through her handicap.
Night FivePlayers()
{
    // The arrays run in parallel, and the index also gives the player numbers 11 to 15. 170 + 10 =
    // 180 makes the tie for first place that the expected lines rest on.
    const char* const names[] = {"山田太郎", "佐藤花子", "鈴木一郎", "高橋", "田中まさひろ"};
    const int scores[] = {180, 170, 160, 150, 140};
    const int hcps[] = {0, 10, 0, 0, 0};
    std::vector<std::vector<ScoreCard>> rows;
    for (int i = 0; i < 5; ++i)
        rows.push_back({Scored(QString::fromUtf8(names[i]), int16_t(11 + i), hcps[i], scores[i])});
    return MakeNight(rows);
}

QByteArray ReadAll(const QString& path)
{
    // Opened without the Text flag so that CR LF reaches the comparison unchanged. A failed open
    // is only recorded, because gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

} // namespace

TEST(ResultFileCheck, CalculationLines)
{
    const NightResults r = Calculate(FivePlayers());
    // Two players share first place, so the next one is third. Names are filled to ten characters,
    // not bytes: 高橋 gets eight blanks, 田中まさひろ four.
    const QStringList expected = {
        QStringLiteral("2024年5月7日 の試合結果です。"),
        QStringLiteral("順位　 素点　競技点　優Ｐ 　選手名"),
        QStringLiteral("１着   180 >> 180点  14p   山田太郎      "),
        QStringLiteral("１着   170 >> 180点  14p   佐藤花子      "),
        QStringLiteral("３着   160 >> 160点  00p   鈴木一郎      "),
        QStringLiteral("４着   150 >> 150点  00p   高橋        "),
        QStringLiteral("５着   140 >> 140点  00p   田中まさひろ    "),
    };
    EXPECT_EQ(ResultFile::CalculationLines(r, 2024, 5, 7), expected);

    // The list items leave out the scores and carry four more blanks after the ten-character name.
    const QStringList items = {
        QStringLiteral("１着    14p   山田太郎          "),
        QStringLiteral("１着    14p   佐藤花子          "),
        QStringLiteral("３着    00p   鈴木一郎          "),
        QStringLiteral("４着    00p   高橋            "),
        QStringLiteral("５着    00p   田中まさひろ        "),
    };
    EXPECT_EQ(ResultFile::PointsListItems(r), items);
}

TEST(ResultFileCheck, PlayersComeInPlacingOrderWithTheirRepresentativeGame)
{
    // P2 wins on handicap in his second game; P1's best is his first
    const Night night = MakeNight({
        {Scored(QStringLiteral("P1"), 1, 0, 190), Scored(QStringLiteral("P1"), 1, 0, 150)},
        {Scored(QStringLiteral("P2"), 2, 40, 140), Scored(QStringLiteral("P2"), 2, 40, 160)},
        {Scored(QStringLiteral("P3"), 3, 0, 100), Scored(QStringLiteral("P3"), 3, 0, 110)},
    });
    EvaluationOptions o;
    // P2 has 140 + 40 = 180 and 160 + 40 = 200, so the second game is shown and beats P1's 190.
    // mid(1) drops the date line.
    EXPECT_EQ(ResultFile::CalculationLines(Calculate(night, o), 2023, 11, 30).mid(1),
              (QStringList{QStringLiteral("順位　 素点　競技点　優Ｐ 　選手名"),
                           QStringLiteral("１着   160 >> 200点  12p   P2        "),
                           QStringLiteral("２着   190 >> 190点  00p   P1        "),
                           QStringLiteral("３着   110 >> 110点  00p   P3        ")}));
    // by scratch P1 leads; the lines still show each player's game best with handicap
    o.PntTarget = 1;
    // Ranked by scratch, first place can show a lower 競技点 than second, 190 against 200. mid(2)
    // drops the date and the heading.
    EXPECT_EQ(ResultFile::CalculationLines(Calculate(night, o), 2023, 11, 30).mid(2),
              (QStringList{QStringLiteral("１着   190 >> 190点  12p   P1        "),
                           QStringLiteral("２着   160 >> 200点  00p   P2        "),
                           QStringLiteral("３着   110 >> 110点  00p   P3        ")}));
}

TEST(ResultFileCheck, TenthPlaceAndScoresBelowTen)
{
    std::vector<int> scores;
    for (int i = 0; i < 9; ++i)
        scores.push_back(200 - 10 * i);
    scores.push_back(7);
    const QStringList lines = ResultFile::CalculationLines(Calculate(OneGameNight(scores)), 2024, 1, 9);
    // Date, heading and ten players make twelve lines, so place n stands at index n + 1 here. The
    // size is asserted because the indexes below would otherwise run past the end.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], QStringLiteral("2024年1月9日 の試合結果です。"));
    EXPECT_EQ(lines[5], QStringLiteral("４着   170 >> 170点  03p   P4        "));
    // Tenth place is written in half-width digits, and a score below ten is filled to two digits.
    EXPECT_EQ(lines[11], QStringLiteral("10着  07 >> 07点  00p   P10       "));
}

TEST(ResultFileCheck, FileIsCodePage932WithCrLfAndTheSaveAppendsOnce)
{
    TempProgramFolder folder(false);
    EXPECT_EQ(ResultFile::FileName(7, 3), QStringLiteral("SD-7-3.txt"));
    const QString path = ResultFile::PathInProgramFolder(7, 3);
    EXPECT_EQ(QFileInfo(path).absoluteFilePath(), QFileInfo(folder.file(QStringLiteral("SD-7-3.txt"))).absoluteFilePath());

    const NightResults r = Calculate(FivePlayers());
    const QStringList first = ResultFile::CalculationLines(Calculate(OneGameNight({100, 90})), 2024, 5, 7);
    ASSERT_TRUE(ResultFile::Write(path, first));
    const QStringList lines = ResultFile::CalculationLines(r, 2024, 5, 7);
    ASSERT_TRUE(ResultFile::Write(path, lines)); // a second calculation replaces the first
    // join puts CR LF only between lines, so the one after the last line is added here.
    const QByteArray calculated = Cp932::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    EXPECT_EQ(ReadAll(path), calculated);
    // The bytes are spelled out so that the code page is also checked without going through
    // Cp932::encode, which builds the other expected values.
    EXPECT_TRUE(ReadAll(path).contains("\x82\x50\x92\x85")); // "１着" in code page 932

    const QString records = QStringLiteral("通算ゲーム数‥50ゲーム　　山田太郎      \r\n"
                                           "通算スペア数‥‥‥100個　　山田太郎      \r\n");
    ASSERT_TRUE(ResultFile::AppendRecords(path, records));
    // The appended block is an empty line, the heading, the records and a closing CR LF. The
    // records end in CR LF themselves, so the closing one leaves an empty line.
    EXPECT_EQ(ReadAll(path), calculated + Cp932::encode(QStringLiteral("\r\n☆☆☆　　達成された通算記録　　☆☆☆\r\n") +
                                                        records + QStringLiteral("\r\n")));

    // a save without records adds only the empty line
    ASSERT_TRUE(ResultFile::Write(path, lines));
    ASSERT_TRUE(ResultFile::AppendRecords(path, QString()));
    EXPECT_EQ(ReadAll(path), calculated + QByteArray("\r\n"));
}
