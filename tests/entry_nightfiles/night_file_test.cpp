// The night data files byte for byte against files written by hand from the
// layout tables, what a read gives back, the refusals of the reader, the
// file names, and the backup's replacement that never leaves a cut file.
#include "entry/nightfiles/NightFile.h"
#include "EmptyNight.h"
#include "TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

const QString E = EmptyBoxText;

// Returns a value, so the open is checked with EXPECT, as ASSERT needs a void function. A file
// that will not open records a failure and yields empty bytes. The folder comes from a macro that
// must expand to a string literal, since it is joined to the text beside it at compile time.
QByteArray fixture(const QString& name)
{
    QFile f(QStringLiteral(SKV_FIXTURE_DIR "/nightfiles/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

// The marker text keeps a missing file apart from an empty one, so a comparison shows which of the
// two happened.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The QFile closes on return, which flushes the bytes before the caller reads the path. A failed
// ASSERT leaves only this helper; the calling test goes on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// One ball box as the tables give it: text, code, pins felled, kind, and mask of standing pins.
// Plain ints keep the table short; enterGoldenGame narrows them to the record's field types.
struct Box {
    const char* mark;
    int code, pins, kind, mask;
};

// The game of one_player.dat: 7 / (pins 7, 8, 9 standing after the 7), a
// strike, a split 8 and 1, a foul and 9; handicap 15.
void enterGoldenGame(SheetRec& r)
{
    // In the mask, pin n is bit n-1: 64 + 128 + 256 = 448 stands for pins 7, 8 and 9. Zero means
    // none left standing, -1 that no mask was taken. The fourth entry is the empty second box of
    // the strike's frame, with code 30 and kind -1.
    const Box boxes[] = {{"７", 7, 7, 0, 448},  {"／", 20, 3, 3, 0}, {"＊", 10, 10, 4, 0}, {"\u3000", 30, 0, -1, -1},
                         {"8s", 8, 8, 2, -1},   {"１", 1, 1, 0, -1}, {"Ｆ", 21, 0, 1, -1}, {"９", 9, 9, 0, -1}};
    int b = 0;
    // Fills boxes 0 to 7 only. The other 13 keep what the record held, so callers pass a freshly
    // allocated or default-constructed one.
    for (const Box& x : boxes) {
        r.BoxMark[b] = QString::fromUtf8(x.mark);
        r.BoxCode[b] = uint8_t(x.code);
        r.BoxPins[b] = uint8_t(x.pins);
        r.BoxKind[b] = int16_t(x.kind);
        r.PinsLeft[b] = x.mask;
        ++b;
    }
    // Index 0 is the total with handicap, 1 to 10 the running scores, 11 the handicap. Frame 1 is
    // 10 + 10 = 20, frame 2 adds 10 + 8 + 1 for 39, frame 3 adds 9 for 48, frame 4 adds 0 + 9 for
    // 57. The total is 57 + 15 = 72.
    const int16_t scores[] = {72, 20, 39, 48, 57, 57, 57, 57, 57, 57, 57, 15};
    std::copy(std::begin(scores), std::end(scores), r.FrameScore.begin());
}

// The writer takes the night from global state, so each test sets the globals and then calls
// NightFiles. Google Test builds a new fixture object for each test, which gives each one its own
// folder.
class NightFile : public testing::Test {
protected:
    void SetUp() override
    {
        StartEmptyNight();
        // Venue and date must match the ones in one_player.dat, which is compared byte for byte.
        KaijoID = 3;
        SiaiYear = 2002;
        SiaiMonth = 1;
        SiaiDay = 26;
        // -1 marks a slot without a player. Such slots are left out of the file, so a test writes
        // just the players it has placed.
        SlotPlayerID.assign(36, -1);
        SlotHCP.assign(36, 0);
        SlotName.assign(36, QStringLiteral("選手名未入力    "));
    }
    // The name is stored as given, without padding. Callers supply the trailing blanks, which also
    // end up inside the quotes in the file.
    void place(int slot, int16_t id, const QString& name10)
    {
        SlotPlayerID[slot] = id;
        SlotName[slot] = name10;
    }
    TempProgramFolder folder{false};
};

TEST_F(NightFile, TheExportLayoutByteForByte)
{
    // MaxGame is the highest game index, not a count: 0 means one game, and the file states
    // MaxGame + 1.
    MaxGame = 0;
    Sheet.allocate(LastSlot, MaxGame);
    // Slot 4 holds the player; slot 9 has games but no player and is left out.
    place(4, 12, QStringLiteral("山田        "));
    enterGoldenGame(Sheet(4, 0));
    Sheet(9, 0).BoxCode[0] = 5;
    ASSERT_TRUE(NightFiles::WriteNight(folder.file(QStringLiteral("B_000012.dat"))));
    EXPECT_EQ(bytesOf(folder.file(QStringLiteral("B_000012.dat"))), fixture(QStringLiteral("one_player.dat")));

    // A night without players: two lines, 0 and the game count.
    MaxGame = 3;
    // The sheet is allocated again whenever MaxGame changes, because games are addressed by index
    // up to MaxGame. The file then holds "0" and "4".
    Sheet.allocate(LastSlot, MaxGame);
    SlotPlayerID.assign(36, -1);
    ASSERT_TRUE(NightFiles::WriteNight(folder.file(QStringLiteral("empty.dat"))));
    EXPECT_EQ(bytesOf(folder.file(QStringLiteral("empty.dat"))), fixture(QStringLiteral("no_player.dat")));
}

TEST_F(NightFile, EveryGameOfEveryPlayerIsWritten)
{
    // Three players, four games, most of them empty: 2 + N × (5 + 117 × G) lines.
    place(0, 1, QStringLiteral("佐藤        "));
    place(7, 2, QStringLiteral("鈴木        "));
    place(35, 3, QStringLiteral("高橋        "));
    const QStringList lines = NightFiles::NightLines();
    // A player block opens with five lines: ID with name, venue, year, month and day. A game takes
    // 21 boxes × 5 items + 12 scores = 117 lines. Here that makes 2 + 3 × 473 = 1421.
    EXPECT_EQ(lines.size(), 2 + 3 * (5 + 117 * 4));
    EXPECT_EQ(lines[0], QStringLiteral("3"));
    EXPECT_EQ(lines[1], QStringLiteral("4"));
    EXPECT_EQ(lines[2], QStringLiteral("1,\"佐藤        \""));
    EXPECT_EQ(lines[2 + 473], QStringLiteral("2,\"鈴木        \""));
    // An empty box: its text, code 30, no pins, not entered, no mask.
    EXPECT_EQ(lines.mid(7, 5), QStringList({"\"\u3000\"", "30", "0", "-1", "-1"}));
    ASSERT_TRUE(NightFiles::WriteLines(folder.file(QStringLiteral("x.dat")), lines));
    const QByteArray bytes = bytesOf(folder.file(QStringLiteral("x.dat")));
    // As many CR LF pairs as lines means that the last line is ended too, not just separated from
    // the one before.
    EXPECT_EQ(bytes.count("\r\n"), lines.size());
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_FALSE(bytes.contains("\n\n"));
}

TEST_F(NightFile, ReadingGivesBackWhatTheTablesSay)
{
    writeBytes(folder.file(QStringLiteral("a.dat")), fixture(QStringLiteral("one_player.dat")));
    // The file was written as a.dat and is asked for as A.DAT, so the reader has to find it
    // whatever the case of its name, even on a case-sensitive file system.
    const auto dat = NightFiles::ReadNight(folder.file(QStringLiteral("A.DAT")), NightFiles::Layout::Dat);
    ASSERT_TRUE(dat);
    EXPECT_EQ(dat->games, 1);
    ASSERT_EQ(dat->players.size(), 1u);
    const NightFiles::PlayerBlock& p = dat->players[0];
    EXPECT_EQ(p.playerId, 12);
    EXPECT_EQ(p.name, QStringLiteral("山田        "));
    EXPECT_EQ(p.venue, 3);
    EXPECT_EQ(p.year, 2002);
    EXPECT_EQ(p.month, 1);
    EXPECT_EQ(p.day, 26);
    // Starts from a default record, so the comparison also requires the 13 boxes not played to
    // come back with the default values.
    SheetRec expected;
    enterGoldenGame(expected);
    // Stops the test here if the count is wrong, since the lines below index the first game.
    ASSERT_EQ(p.games.size(), 1u);
    EXPECT_EQ(p.games[0].BoxMark, expected.BoxMark);
    EXPECT_EQ(p.games[0].BoxCode, expected.BoxCode);
    EXPECT_EQ(p.games[0].BoxPins, expected.BoxPins);
    EXPECT_EQ(p.games[0].BoxKind, expected.BoxKind);
    EXPECT_EQ(p.games[0].PinsLeft, expected.PinsLeft);
    EXPECT_EQ(p.games[0].FrameScore, expected.FrameScore);

    writeBytes(folder.file(QStringLiteral("old.cdt")), fixture(QStringLiteral("one_player.cdt")));
    const auto cdt = NightFiles::ReadNight(folder.file(QStringLiteral("old.cdt")), NightFiles::Layout::Cdt);
    ASSERT_TRUE(cdt);
    ASSERT_EQ(cdt->players.size(), 1u);
    EXPECT_EQ(cdt->players[0].playerId, 5);
    EXPECT_EQ(cdt->players[0].name, QStringLiteral("鈴木        "));
    const SheetRec& g = cdt->players[0].games.at(0);
    EXPECT_EQ(g.BoxMark[1], QStringLiteral("－"));
    EXPECT_EQ(g.BoxCode[2], MarkCode::Strike);
    EXPECT_EQ(g.BoxPins[5], 3);
    EXPECT_EQ(g.FrameScore[2], 29);
    EXPECT_EQ(g.FrameScore[10], 39);
    // The total and handicap entries stay 0 although frame 10 holds 39: reading this layout does
    // not work out a total from the running scores.
    EXPECT_EQ(g.FrameScore[0], 0);
    EXPECT_EQ(g.FrameScore[11], 0);
    // The .dat layout does not read a .cdt file, nor the other way round.
    EXPECT_FALSE(NightFiles::ReadNight(folder.file(QStringLiteral("old.cdt")), NightFiles::Layout::Dat));
    EXPECT_FALSE(NightFiles::ReadNight(folder.file(QStringLiteral("a.dat")), NightFiles::Layout::Cdt));
}

TEST_F(NightFile, AWholeNightComesBackAsItWasWritten)
{
    MaxGame = 1;
    Sheet.allocate(LastSlot, MaxGame);
    // The name holds quotes inside a quoted item, so the reader must not take the first quote
    // after the opening one as the end.
    place(0, 7, QStringLiteral("\"Ace\" 木村 "));   // quotes in the name
    place(1, 8, QStringLiteral("O'Neil    "));
    enterGoldenGame(Sheet(0, 1));
    // A negative handicap checks that scores keep their sign on the way out and back.
    Sheet(1, 0).FrameScore[11] = -12;
    Sheet(1, 0).BoxMark[0] = QStringLiteral("Ｆ");
    Sheet(1, 0).BoxCode[0] = MarkCode::Foul;
    Sheet(1, 0).BoxKind[0] = BoxKindValue::Foul;
    // 1023 has all ten pin bits set: after the foul the full rack stands.
    Sheet(1, 0).PinsLeft[0] = 1023;
    // join() puts line ends only between lines, so the last one is added by hand.
    const auto back = NightFiles::ParseNight(NightFiles::NightLines().join(QStringLiteral("\r\n")) + "\r\n",
                                             NightFiles::Layout::Dat);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->players.size(), 2u);
    EXPECT_EQ(back->games, 2);
    EXPECT_EQ(back->players[0].name, QStringLiteral("\"Ace\" 木村 "));
    EXPECT_EQ(back->players[1].name, QStringLiteral("O'Neil    "));
    // Slot and block numbers agree only because slots 0 and 1 are both filled. With a gap, the
    // blocks would move up.
    for (int s = 0; s <= 1; ++s)
        for (int g = 0; g <= 1; ++g) {
            const SheetRec& a = Sheet(s, g);
            const SheetRec& b = back->players[s].games[g];
            EXPECT_EQ(b.BoxMark, a.BoxMark) << s << g;
            EXPECT_EQ(b.BoxCode, a.BoxCode) << s << g;
            EXPECT_EQ(b.BoxPins, a.BoxPins) << s << g;
            EXPECT_EQ(b.FrameScore, a.FrameScore) << s << g;
            for (int box = 0; box <= 20; ++box) {
                EXPECT_EQ(b.BoxKind[box], a.BoxKind[box]) << s << g << box;
                EXPECT_EQ(b.PinsLeft[box], a.PinsLeft[box]) << s << g << box;
            }
        }
}

TEST_F(NightFile, WhatIsNoNightDataFileIsRefused)
{
    // One player and one game in the layout, to cut and spoil.
    place(0, 12, QStringLiteral("山田        "));
    MaxGame = 0;
    Sheet.allocate(LastSlot, MaxGame);
    enterGoldenGame(Sheet(0, 0));
    QStringList lines = NightFiles::NightLines();
    auto text = [](const QStringList& l) { return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); };
    // The unspoiled text must parse first; otherwise the refusals below would prove nothing about
    // the change each case makes.
    ASSERT_TRUE(NightFiles::ParseNight(text(lines), NightFiles::Layout::Dat));
    auto with = [&](int line, const QString& replacement) {
        QStringList l = lines;
        l[line] = replacement;
        return text(l);
    };
    struct Case {
        const char* what;
        QString file;
    };
    // Cutting at 40 lines leaves 33 after the date: six whole boxes and three items of the
    // seventh. With a player count of 0 the block left over must cause the refusal. The huge
    // counts multiply to more than 32 bits hold, so sizes must not be taken from them unchecked.
    // "1O23" has a letter O in place of the zero.
    const Case cases[] = {
        {"empty file", QString()},
        {"only blanks", QStringLiteral("  \r\n\r\n")},
        {"count only", QStringLiteral("1\r\n")},
        {"cut in the player line", text(lines.mid(0, 2)) + QStringLiteral("12,")},
        {"cut after the date", text(lines.mid(0, 7))},
        {"cut in a box group", text(lines.mid(0, 40))},
        {"last score missing", text(lines.mid(0, lines.size() - 1))},
        {"more players than blocks", with(0, QStringLiteral("2"))},
        {"more games than blocks", with(1, QStringLiteral("2"))},
        {"fewer players than blocks", text(QStringList{"0", "1"} + lines.mid(2))},
        {"players not a number", with(0, QStringLiteral("eins"))},
        {"games not a number", with(1, QStringLiteral("x"))},
        {"negative players", with(0, QStringLiteral("-1"))},
        {"no games", with(1, QStringLiteral("0"))},
        {"257 games", with(1, QStringLiteral("257"))},
        {"huge counts", text({"2147483647", "256", "1,\"a\""})},
        {"counts beyond 32 bits", with(0, QStringLiteral("99999999999"))},
        {"player ID beyond 16 bits", with(2, QStringLiteral("40000,\"山田        \""))},
        {"name without its closing quote", with(2, QStringLiteral("12,\"山田        "))},
        {"name not quoted", with(2, QStringLiteral("12,山田"))},
        {"a number where a mark text stands", with(7, QStringLiteral("7"))},
        {"a mark text where a code stands", with(8, QStringLiteral("\"7\""))},
        {"a code beyond a byte", with(8, QStringLiteral("300"))},
        {"negative pins", with(9, QStringLiteral("-1"))},
        {"a mask that is no number", with(11, QStringLiteral("1O23"))},
        {"month beyond a byte", with(5, QStringLiteral("256"))},
        {"a score beyond 16 bits", with(lines.size() - 1, QStringLiteral("40000"))},
        {"an empty item", with(8, QString())},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(NightFiles::ParseNight(c.file, NightFiles::Layout::Dat)) << c.what;

    // Blanks before items, a trailing end-of-file mark and LF-only lines are read.
    QString loose = text(lines);
    loose.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_TRUE(NightFiles::ParseNight(loose + QChar(0x1A), NightFiles::Layout::Dat));
    EXPECT_TRUE(NightFiles::ParseNight(with(3, QStringLiteral("  3")), NightFiles::Layout::Dat));

    // Files that cannot be read at all.
    EXPECT_FALSE(NightFiles::ReadNight(folder.file(QStringLiteral("missing.dat")), NightFiles::Layout::Dat));
    // A folder with a data file's name exists, but its contents cannot be read as a file.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("B_1.dat")));
    EXPECT_FALSE(NightFiles::ReadNight(folder.file(QStringLiteral("B_1.dat")), NightFiles::Layout::Dat));
    // This one opens without error, but has no player count to read.
    writeBytes(folder.file(QStringLiteral("empty.dat")), QByteArray());
    EXPECT_FALSE(NightFiles::ReadNight(folder.file(QStringLiteral("empty.dat")), NightFiles::Layout::Dat));
}

TEST_F(NightFile, FileNames)
{
    // The name takes the last two digits of the year, then month and day padded to two: 2031, 12,
    // 9 gives 311209.
    EXPECT_EQ(NightFiles::BackupName(2002, 1, 26), QStringLiteral("B_020126.bup"));
    EXPECT_EQ(NightFiles::BackupName(2031, 12, 9), QStringLiteral("B_311209.bup"));
    struct Case {
        const char* answer;
        const char* name; // nullptr: refused
    };
    // A number is rounded and padded to six digits, so 12.7 gives 000013; the result is then cut
    // to six characters, so 1234567 loses its 7 and -5, padded to -000005, its last digit. Other
    // text is only cut. Forbidden characters count after the cut: "abcdef/x" passes because the
    // slash is gone, "a/b" does not.
    const Case cases[] = {
        {"12", "B_000012.dat"},       {"000000", "B_000000.dat"},   {"1234567", "B_123456.dat"},
        {"12.7", "B_000013.dat"},     {"abc", "B_abc.dat"},         {"abcdefgh", "B_abcdef.dat"},
        {"山田", "B_山田.dat"},        {"abcdef/x", "B_abcdef.dat"}, {"-5", "B_-00000.dat"},
        {"../x", nullptr},            {"a/b", nullptr},             {"a\\b", nullptr},
        {"..", nullptr},              {"a:b", nullptr},             {"a*", nullptr},
        {"a?", nullptr},              {"\"a\"", nullptr},           {"<a>", nullptr},
        {"a|b", nullptr},             {"a\tb", nullptr},
    };
    for (const Case& c : cases) {
        const auto name = NightFiles::ExportName(QString::fromUtf8(c.answer));
        if (c.name)
            EXPECT_EQ(name.value_or(QStringLiteral("<refused>")), QString::fromUtf8(c.name)) << c.answer;
        else
            EXPECT_FALSE(name) << c.answer;
    }
    EXPECT_EQ(NightFiles::LayoutOf(QStringLiteral("/x/B_1.cdt")), NightFiles::Layout::Cdt);
    // The extension is compared with its case: only a lower-case .cdt selects the Cdt layout, and
    // other names fall to Dat.
    EXPECT_EQ(NightFiles::LayoutOf(QStringLiteral("/x/B_1.CDT")), NightFiles::Layout::Dat);
    EXPECT_EQ(NightFiles::LayoutOf(QStringLiteral("/x/B_020126.bup")), NightFiles::Layout::Dat);
}

// A write that the system cuts off (here: a file size limit, as a full disk
// would) must leave the previous backup whole, both when the program sees the
// failure and when it dies in the middle of the write.
TEST_F(NightFile, AWriteCutOffLeavesThePreviousBackupWhole)
{
    const QString backup = folder.file(QStringLiteral("B_020126.bup"));
    place(0, 1, QStringLiteral("佐藤        "));
    ASSERT_TRUE(NightFiles::WriteNight(backup));
    const QByteArray previous = bytesOf(backup);
    // Makes sure that the 1000-byte limit set below falls inside the file, so the larger night
    // written next cannot fit under it either.
    ASSERT_GT(previous.size(), 1000);
    // The next night state is larger: more players.
    place(1, 2, QStringLiteral("鈴木        "));
    place(2, 3, QStringLiteral("高橋        "));

    // The program sees the write fail.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
    // error that WriteNight can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = NightFiles::WriteNight(backup);
    // Limit and handler are put back before any check, since the limit covers every file the
    // process writes, including redirected test output.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(bytesOf(backup), previous);

    // The program dies in the middle of the write (killed by the limit).
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The default action of SIGXFSZ also dumps core; a zero limit keeps core files from being
        // left behind.
        struct rlimit noCore {0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);
        setrlimit(RLIMIT_FSIZE, &small);
        NightFiles::WriteNight(backup);
        // Reached only if the write was not killed, and then WIFSIGNALED below fails the test.
        // _exit skips destructors and exit handlers, so the child neither cleans up the parent's
        // folder nor prints its buffered output a second time.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(bytesOf(backup), previous);

    // Without a limit the new night replaces it.
    ASSERT_TRUE(NightFiles::WriteNight(backup));
    // All 1421 lines are there, so nothing left by the two broken writes stands in the way of the
    // next one.
    EXPECT_EQ(bytesOf(backup).count("\r\n"), 2 + 3 * (5 + 117 * 4));
}

} // namespace
