// Export answers that give no file name the user meant are refused, and the
// unfinished files a killed write leaves are removed at the next start.
#include "entry/nightfiles/NightFile.h"
#include "TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Runs NightFiles::ExportName over a table of typed answers, each paired with the file name it
// must become or with a refusal. The second test fills a temporary folder with made-up files, lets
// NightFiles::RemoveWriteLeftovers work on it, and compares both the returned count and the files
// that remain.
TEST(ExportNames, AnswersThatNameNoMeantFileAreRefused)
{
    // Answers of digits become numbers of six places: 12 is padded to 000012 and 99999999 is
    // brought down to 999999. The seven UTF-16 units of abcde and a surrogate pair come back as
    // abcde alone, while the three units of the pair and x stay whole.
    struct Case {
        QString answer;
        const char* name; // nullptr: refused
    } cases[] = {
        {QString(400, QLatin1Char('9')), nullptr},               // "Infinity"
        {QStringLiteral("1e999"), nullptr},
        {QStringLiteral("."), nullptr},
        {QStringLiteral("ab."), nullptr},
        {QStringLiteral(".ab"), nullptr},
        {QStringLiteral("ab "), nullptr},
        {QString::fromUtf8("abcde\xF0\x9F\x8E\xB3"), "B_abcde.dat"}, // never half a pair
        {QString::fromUtf8("\xF0\x9F\x8E\xB3x"), "B_\xF0\x9F\x8E\xB3x.dat"},
        {QStringLiteral("a.b"), "B_a.b.dat"},
        {QStringLiteral("12"), "B_000012.dat"},
        {QStringLiteral("99999999"), "B_999999.dat"},
    };
    for (const Case& c : cases) {
        const std::optional<QString> name = NightFiles::ExportName(c.answer);
        if (c.name)
            EXPECT_EQ(name.value_or(QStringLiteral("<refused>")), QString::fromUtf8(c.name)) << c.answer.toStdString();
        else
            EXPECT_FALSE(name) << c.answer.toStdString() << " -> " << name.value_or(QString()).toStdString();
    }
}

TEST(ExportNames, UnfinishedNightFilesOfAnEarlierRunAreRemoved)
{
    TempProgramFolder folder(false);
    // A leftover is a night file's name with a dot and six more characters, in either letter case.
    // A tail of three (.old) does not count, nor does a six-character tail on another kind of name
    // (notes.txt).
    const QStringList leftovers{"B_020126.bup.a1B2c3", "B_000012.dat.Zz9y8X", "b_311209.BUP.qwerty"};
    const QStringList kept{"B_020126.bup", "B_020126-1.bup", "B_000012.dat", "B_020126.bup.old", "notes.txt.a1B2c3",
                           "SD-1-2.txt"};
    for (const QString& name : leftovers + kept) {
        QFile f(folder.file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(NightFiles::RemoveWriteLeftovers(folder.path()), 3);
    // Comparing the whole sorted listing catches a wrongly deleted file as well as a leftover that
    // stayed.
    QStringList left = QDir(folder.path()).entryList(QDir::Files);
    QStringList expected = kept;
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
}

}
