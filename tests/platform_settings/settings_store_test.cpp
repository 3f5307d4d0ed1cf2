/*
 * Saves settings and looks up files, then compares what comes back with what went in. Tests begin
 * with a TempProgramFolder, and one places a settings file by hand at SettingsStore::filePath()
 * before the store reads it. The default passed to GetSetting differs from the stored value, so a
 * lost key shows up as a mismatch.
 */
#include "platform/settings/SettingsStore.h"
#include "platform/files/PathLookup.h"
#include "TempProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(SettingsStore, MissingKeyGivesTheReadersDefault)
{
    TempProgramFolder folder(false);
    EXPECT_EQ(SettingsStore::GetSetting("Setting", "max_game", "3"), "3");
}

TEST(SettingsStore, SectionsAndKeysCompareWithoutCase)
{
    TempProgramFolder folder(false);
    SettingsStore::SaveSetting("Form", "siai_left", "1200");
    EXPECT_EQ(SettingsStore::GetSetting("form", "siai_Left", "25"), "1200");
    SettingsStore::SaveSetting("form", "SIAI_LEFT", "300");
    EXPECT_EQ(SettingsStore::GetSetting("FORM", "siai_left", "25"), "300");
}

TEST(SettingsStore, ValuesRoundTripExactly)
{
    TempProgramFolder folder(false);
    // The texts imitate the file's own syntax: key=value, a section head, line breaks and
    // backslashes. The last is a backslash followed by r, which must not return as a carriage
    // return.
    const QStringList values = {"  leading blanks", "trailing  ", "line1\r\nline2\nline3",
                                "&h10ddff", "c:\\Program Files\\x.exe", "a=b", "[x]", "",
                                "全　員", "\\r literal"};
    for (int i = 0; i < values.size(); ++i)
        SettingsStore::SaveSetting("setting", QString("k%1").arg(i), values[i]);
    // Reading starts after all ten saves, so a save that damages an earlier key is noticed. The
    // empty text must return as "", not as "?".
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(SettingsStore::GetSetting("Setting", QString("K%1").arg(i), "?"), values[i]) << i;
}

TEST(SettingsStore, FileSavedByAWindowsEditorIsReadAndKeptOnTheNextSave)
{
    TempProgramFolder folder(false);
    {
        // The inner block destroys the QFile, which flushes and closes it before the store reads.
        QFile file(SettingsStore::filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes start with a UTF-8 byte order mark. The file holds two backslashes after c:,
        // and the store gives back one.
        file.write("\xEF\xBB\xBF[Setting]\r\nmax_game=5\r\nbrw=c:\\\\x.exe\r\n[form]\r\nsiai_Left=300\r\n");
    }
    EXPECT_EQ(SettingsStore::GetSetting("setting", "max_game", "3"), "5");
    EXPECT_EQ(SettingsStore::GetSetting("setting", "brw", ""), "c:\\x.exe");
    // Form must join the existing [form] section, leaving max_game and siai_Left readable.
    SettingsStore::SaveSetting("Form", "siai_top", "400");
    EXPECT_EQ(SettingsStore::GetSetting("setting", "max_game", "3"), "5");
    EXPECT_EQ(SettingsStore::GetSetting("form", "siai_left", "25"), "300");
    EXPECT_EQ(SettingsStore::GetSetting("form", "siai_top", "25"), "400");
}

TEST(PathLookup, NamesMatchWithoutCaseAndBackslashIsASeparator)
{
    TempProgramFolder folder(false);
    QFile f(folder.file("Skorvik.mdb"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(PathLookup::resolve("SKORVIK.MDB"), "Skorvik.mdb");
    EXPECT_TRUE(PathLookup::exists("skorvik.mdb"));
    EXPECT_FALSE(PathLookup::exists("other.mdb"));
    // A name without a match comes back as given.
    EXPECT_EQ(PathLookup::resolve("new.txt"), "new.txt");
    EXPECT_EQ(PathLookup::resolve(folder.path() + "\\SKORVIK.mdb"), folder.path() + "/Skorvik.mdb");
}
