// What a player's name and ID may be: names the night files give back as
// they are (code page 932, ten characters, no control character) and never
// the everybody row's; IDs 1..32767, a new one found while one is free.
#include "entry/PlayerNames.h"
#include "entry/PlayerRegistration.h"
#include "entry/RegistryRules.h"
#include "platform/db/Database.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// Checks what may stand as a player's name and ID. PlayerNames::Refusal returns a reason or
// nothing, and RegistryRules::PlayerValueRefusal is asked by column name and must agree with it on
// refused names. PlayerRegistration::NewPlayerID looks for a free ID in a database, which the
// NewPlayerIds tests fill step by step between calls.
TEST(PlayerNames, NamesTheNightFilesCannotGiveBackAreRefusedWithTheirReason)
{
    // The reason is a fragment the message must contain; for a character outside the code page it
    // is that character, a surrogate pair shown whole. Trailing blanks neither count towards the
    // ten characters nor disguise the everybody name, but a trailing carriage return is still
    // refused.
    struct Case {
        QString name;
        const char* reason; // nullptr: taken
    } cases[] = {
        {QStringLiteral("佐藤"), nullptr},
        {QStringLiteral("ABCDEFGHIJ"), nullptr},            // ten characters
        {QStringLiteral("佐藤　一郎さん　　"), nullptr},
        {QStringLiteral("O'Brien"), nullptr},
        {QStringLiteral("髙橋①"), nullptr},                  // extensions of the code page
        {QStringLiteral("ｻﾄｳ"), nullptr},
        {QStringLiteral("佐藤      "), nullptr},              // padding is no character
        {QStringLiteral("ABCDEFGHIJK"), "10文字"},
        {QStringLiteral("ABCDEFGHIJKL"), "10文字"},
        {QStringLiteral("Élodie"), "「É」"},
        {QStringLiteral("Zoë"), "「ë」"},
        {QString::fromUtf8("鈴木\xF0\x9F\x8E\xB3"), "「\xF0\x9F\x8E\xB3」"},   // a surrogate pair
        {QStringLiteral("全　員"), "全選手"},
        {QStringLiteral("全　員   "), "全選手"},
        {QStringLiteral("佐藤\n一郎"), "制御文字"},
        {QStringLiteral("佐藤\r"), "制御文字"},
        {QString(QStringLiteral("佐藤")) + QChar(0) + QStringLiteral("x"), "制御文字"},
        {QStringLiteral("a\tb"), "制御文字"},
    };
    for (const Case& c : cases) {
        const std::optional<QString> refusal = PlayerNames::Refusal(c.name);
        if (!c.reason) {
            EXPECT_FALSE(refusal) << c.name.toStdString() << ": " << refusal.value_or(QString()).toStdString();
            continue;
        }
        // Stops the test before the lines below read an empty optional.
        ASSERT_TRUE(refusal) << c.name.toStdString();
        EXPECT_TRUE(refusal->contains(QString::fromUtf8(c.reason))) << refusal->toStdString();
        // The registry grids refuse the same names.
        EXPECT_EQ(RegistryRules::PlayerValueRefusal(QStringLiteral("選手名"), c.name), refusal);
    }
}

TEST(PlayerNames, RegistryGridsTakeIdsFrom1To32767)
{
    // 32767 is the largest int16_t, the type in which IDs are handed on, so 32768 and 99999 must
    // be refused while they are still text.
    struct Case {
        const char* text;
        bool refused;
    } cases[] = {{"1", false}, {"32767", false}, {"0", true}, {"-1", true}, {"-32768", true}, {"32768", true},
                 {"99999", true}};
    for (const Case& c : cases)
        EXPECT_EQ(RegistryRules::PlayerValueRefusal(QStringLiteral("選手ID"), QString::fromLatin1(c.text)).has_value(),
                  c.refused)
            << c.text;
    // The everybody name is barred from the 選手名 column only; as a 本名 it is accepted.
    EXPECT_FALSE(RegistryRules::PlayerValueRefusal(QStringLiteral("本名"), QStringLiteral("全　員")));
}

class NewPlayerIds : public testing::Test {
protected:
    // Declared before db_ because members are built in this order and destroyed in reverse: the
    // folder is there when the database is opened and outlives this pointer to it.
    TempProgramFolder folder_{true};
    std::shared_ptr<dao::Database> db_ = dao::Database::Open(QStringLiteral("skorvik.mdb"));
    void players(const QString& values) { db_->ExecuteScript(QStringLiteral("INSERT INTO 選手 (選手ID, 選手名) VALUES %1;").arg(values)); }
};

TEST_F(NewPlayerIds, TheOneAfterTheHighestOrTheFirstGapAfterTheLastId)
{
    EXPECT_EQ(PlayerRegistration::NewPlayerID(*db_), std::optional<int16_t>(1)); // only the everybody row
    // The rows add up over the test. With 1, 2 and 5 taken the answer is 6, one past the highest,
    // although 3 is free.
    players(QStringLiteral("(1, 'a'), (2, 'b'), (5, 'c')"));
    EXPECT_EQ(PlayerRegistration::NewPlayerID(*db_), std::optional<int16_t>(6));
    // Nothing can follow 32767, so the search falls back to the lowest free ID, 3.
    players(QStringLiteral("(32767, 'z')"));
    EXPECT_EQ(PlayerRegistration::NewPlayerID(*db_), std::optional<int16_t>(3));
    // A negative ID changes nothing, since the search for gaps starts at 1.
    players(QStringLiteral("(-4, 'minus')"));
    EXPECT_EQ(PlayerRegistration::NewPlayerID(*db_), std::optional<int16_t>(3));
}

TEST_F(NewPlayerIds, NoneWhenEveryIdIsTaken)
{
    db_->ExecuteScript(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32767) "
                                      "INSERT INTO 選手 (選手ID, 選手名) SELECT i, 'p' || i FROM n;"));
    // No ID is left, so the answer is empty rather than a number already in use. Once 20000 is
    // deleted, that single gap must be found.
    EXPECT_EQ(PlayerRegistration::NewPlayerID(*db_), std::nullopt);
    db_->ExecuteScript(QStringLiteral("DELETE FROM 選手 WHERE 選手ID = 20000;"));
    EXPECT_EQ(PlayerRegistration::NewPlayerID(*db_), std::optional<int16_t>(20000));
}

}
