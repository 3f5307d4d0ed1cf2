// The import of night data files into the night being entered: the file's
// players appended as whole lanes and matched with the player table, more
// games than the night, the older layout, the round trip of an exported
// night, every refusal leaving night, lineup and database as they were, and
// the recovery of an unsaved night of the same date.
#include "ImportFiles.h"
#include "SheetWindowFixture.h"

#include "entry/nightfiles/NightFile.h"
#include "frame/forms/Form_Wait.h"
#include "platform/gui/data/DataControl.h"

#include <QDir>
#include <QFile>
#include <QMdiSubWindow>

namespace {

const QString Filter = QStringLiteral("データファイル (*.dat or *.cdt)|*.dat;*.cdt");
const QString FilterWithBackups =
    QStringLiteral("データファイル (*.dat or *.cdt),バックアップファイル(*.bup)|*.dat;*.cdt;*.bup");
const QString NotADataFile = QStringLiteral("この名前で保存されたファイルはデータファイルではありません");

QString padded(const QString& name) { return name + QString(10 - name.size(), QLatin1Char(' ')); }

class SheetImport : public SheetWindowTest {
protected:
    QString write(const QString& name, const QStringList& lines)
    {
        const QString path = folder_->file(name);
        EXPECT_TRUE(NightFiles::WriteLines(path, lines));
        return path;
    }
    QString writeBytes(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder_->file(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
    void import(const QString& path)
    {
        UiScript::ChooseFile(path);
        sheet().menu_data[1]->trigger();
        QApplication::processEvents();
    }
    // Questions and messages of the registration, in order.
    QStringList registrationTexts()
    {
        QStringList texts;
        for (const UiScript::Shown& s : UiScript::ShownBoxes())
            if (s.kind == UiScript::Kind::MessageBox)
                texts << s.text;
        return texts;
    }
    QStringList players() { return column(QStringLiteral("選手"), QStringLiteral("選手ID")); }
    QString handicapOf(int season, int player)
    {
        auto rs = db()->OpenRecordset(
            QStringLiteral("SELECT ハンデ FROM ハンデ WHERE シーズンID = %1 AND 選手ID = %2").arg(season).arg(player),
            dao::RecordsetType::Snapshot);
        return rs->AtEOF() ? QStringLiteral("<none>") : rs->Field(0).toString();
    }
    QString nameOf(int player)
    {
        auto rs = db()->OpenRecordset(QStringLiteral("SELECT 選手名 FROM 選手 WHERE 選手ID = %1").arg(player),
                                      dao::RecordsetType::Snapshot);
        return rs->AtEOF() ? QStringLiteral("<none>") : rs->Field(0).toString();
    }
};

TEST_F(SheetImport, PlayersAreAppendedAsLanesAndMatchedWithThePlayerTable)
{
    marks("X 7 /");
    const SheetRec slot0 = Sheet(0, 0);
    // Six games in a file for a night of four.
    const std::vector<FilePlayer> file{
        {1, padded("佐藤"), 10, "X.9/", 30},  // known: same ID, same name
        {9, padded("新井"), 7, "9-", 9},      // unknown: registered under 9
        {2, padded("田中"), 5, "", 0},        // ID 2 is 鈴木's, 田中 unknown: a new ID
        {20, padded("高橋"), 0, "", 0},       // known as 3 (first in ID order): Yes takes 3
        {4, padded("鈴木"), 0, "", 0},        // ID 4 is O'Brien's, 鈴木 known as 2: No gives a new ID
        {30, padded("O'Brien"), 3, "", 0},    // known as 4: No registers under 30
        {31, padded("木村"), 1, "", 0},       // a seventh player: a second lane
    };
    const QString path = write(QStringLiteral("B_000012.dat"), DatLines(file, 6));
    UiScript::ChooseFile(path);
    UiScript::AnswerMsgBox(Ui::Answer::Ok);  // 新井
    UiScript::AnswerMsgBox(Ui::Answer::Ok);  // 田中
    UiScript::AnswerMsgBox(Ui::Answer::Yes); // 高橋
    UiScript::AnswerMsgBox(Ui::Answer::No);  // 鈴木
    UiScript::AnswerMsgBox(Ui::Answer::No);  // O'Brien
    UiScript::AnswerMsgBox(Ui::Answer::Ok);  // 木村
    sheet().menu_data[1]->trigger();
    QApplication::processEvents();

    const UiScript::Shown& dialog = UiScript::ShownBoxes().front();
    EXPECT_EQ(dialog.kind, UiScript::Kind::OpenFile);
    EXPECT_EQ(dialog.filter, Filter);
    EXPECT_EQ(QDir(dialog.initDir).absolutePath(), QDir(folder_->path()).absolutePath());
    EXPECT_EQ(dialog.fileName, QString());
    const QStringList texts = registrationTexts();
    ASSERT_EQ(texts.size(), 6);
    EXPECT_EQ(texts[0], QStringLiteral("新規に読み込むファイルを調べると、\r読み込まれる側に登録されていない\r新井        選手が登録されています。\rこの選手を登録します。\r"));
    EXPECT_EQ(texts[1], QStringLiteral("ファイルを調べてみると、\r田中        選手と同じIDに、\r違う選手が登録されています。\r田中        選手の登録IDを変更して\r登録します。\r"));
    EXPECT_EQ(texts[2], QStringLiteral("ファイルを調べてみると、\r高橋        選手が違うIDで\r登録されています。\r読み込まれる側の登録IDに変更しますか？\r[いいえ]を選択すると同姓同名の違う選手として登録します。\r"));
    EXPECT_EQ(texts[3], QStringLiteral("ファイルを調べてみると、\r鈴木        選手が違うIDで\r登録されています。\r読み込まれる側の登録IDに変更しますか？\r[いいえ]を選択すると同姓同名の違う\r選手としてIDを変えて登録します。\r"));
    EXPECT_TRUE(texts[4].startsWith(QStringLiteral("ファイルを調べてみると、\rO'Brien   選手が違うIDで")));
    EXPECT_TRUE(texts[5].contains(QStringLiteral("木村        選手が登録されています。")));
    EXPECT_EQ(UiScript::ShownBoxes()[3].buttons, Ui::Buttons::YesNo);
    EXPECT_TRUE(UiScript::ShownBoxes()[3].systemModal);
    EXPECT_EQ(UiScript::ShownBoxes()[3].defaultButton, 1);

    // Two lanes appended; the seventh player's lane is otherwise empty.
    EXPECT_EQ(LastSlot, 47);
    EXPECT_EQ(MaxGame, 5);
    EXPECT_EQ(Sheet.lastSlot(), 47);
    EXPECT_EQ(Sheet.maxGame(), 5);
    EXPECT_EQ(std::vector<int16_t>(SlotPlayerID.begin() + 36, SlotPlayerID.end()),
              std::vector<int16_t>({1, 9, 10, 3, 11, 30, 31, -1, -1, -1, -1, -1}));
    EXPECT_EQ(SlotName[37], padded("新井"));
    EXPECT_EQ(SlotName[43], QStringLiteral("選手名未入力    "));
    EXPECT_EQ(SlotHCP[37], 7);
    EXPECT_EQ(SlotHCP[43], -1);
    // Registered with the night's season and the file's handicap, stored as typed names are.
    EXPECT_EQ(players(), QStringList({"0", "1", "2", "3", "4", "5", "6", "9", "10", "11", "30", "31"}));
    EXPECT_EQ(nameOf(9), QStringLiteral("新井"));
    EXPECT_EQ(handicapOf(1, 9), QStringLiteral("7"));
    EXPECT_EQ(nameOf(10), QStringLiteral("田中"));
    EXPECT_EQ(handicapOf(1, 10), QStringLiteral("5"));
    EXPECT_EQ(nameOf(11), QStringLiteral("鈴木"));
    EXPECT_EQ(nameOf(30), QStringLiteral("O'Brien"));
    EXPECT_EQ(handicapOf(1, 3), QStringLiteral("0")); // taken over, nothing added

    // The games: as the file holds them, venue and date included.
    const SheetRec& sato = Sheet(36, 0);
    EXPECT_EQ(sato.BoxCode[0], MarkCode::Strike);
    EXPECT_EQ(sato.BoxMark[3], QStringLiteral("／"));
    EXPECT_EQ(sato.FrameScore[10], 30);
    EXPECT_EQ(sato.FrameScore[11], 10);
    EXPECT_EQ(sato.VenueID, 2);
    EXPECT_EQ(sato.Year, 2001);
    EXPECT_EQ(Sheet(36, 5).FrameScore[11], 10);
    // The slots that stood keep their games; their new games start empty with
    // the slot's handicap; so do the empty slots' games.
    EXPECT_EQ(Sheet(0, 0).BoxCode, slot0.BoxCode);
    for (const SheetRec* r : {&Sheet(0, 4), &Sheet(2, 5), &Sheet(44, 0)}) {
        for (int b = 0; b <= 20; ++b) {
            EXPECT_EQ(r->BoxMark[b], EmptyBoxText);
            EXPECT_EQ(r->BoxCode[b], MarkCode::Empty);
            EXPECT_EQ(r->BoxKind[b], BoxKindValue::NotEntered);
            EXPECT_EQ(r->PinsLeft[b], -1);
        }
    }
    EXPECT_EQ(Sheet(0, 4).FrameScore[11], 10);
    EXPECT_EQ(Sheet(1, 5).FrameScore[11], 20);

    // The lineup shows eight lanes with the imported players, lane 1 position 1 current.
    Form_Player& w = lineup();
    EXPECT_EQ(w.Grd_LN->Rows(), 9);
    EXPECT_EQ(w.Grd_LN->TextMatrix(8, 0), QStringLiteral(" 8ﾚｰﾝ"));
    EXPECT_EQ(w.Grd_LN->TextMatrix(7, 1), QStringLiteral("佐藤"));
    EXPECT_EQ(w.Grd_LN->TextMatrix(7, 2), QStringLiteral("新井"));
    EXPECT_EQ(w.Grd_LN->TextMatrix(8, 1), QStringLiteral("木村"));
    EXPECT_EQ(w.Grd_LN->TextMatrix(8, 2), QString());
    EXPECT_EQ(w.Grd_LN->TextMatrix(1, 1), QStringLiteral("佐藤"));
    EXPECT_EQ(w.Grd_LN->Row(), 1);
    EXPECT_EQ(w.Grd_LN->Col(), 1);
    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(sheet().Visible());
    EXPECT_FALSE(Form_Wait::isLoaded() && Form_Wait::instance().Visible());
    // The player list shows the new players.
    EXPECT_EQ(w.DBG_Sensyu->LineCount(), 13); // twelve players and the append line
    MdiFrame::Current()->resize(1400, 1000);
    picture(QStringLiteral("lineup_after_import.png"));
    w.Grd_LN->scrollToBottom();
    QApplication::processEvents();
    w.SubWindow()->grab().save(QDir::temp().filePath(QStringLiteral("lineup_imported_lanes.png")));

    // A second import appends further lanes after the last one.
    const QString again = write(QStringLiteral("B_000013.dat"), DatLines({{1, padded("佐藤"), 10, "9", 9}}, 4));
    import(again);
    EXPECT_EQ(LastSlot, 53);
    EXPECT_EQ(SlotPlayerID[48], 1);
    EXPECT_EQ(MaxGame, 5);
}

TEST_F(SheetImport, APlayerIsRegisteredOnceAndKnownWhateverHisPadding)
{
    // 新井 twice in one file: registered for the first, known for the second.
    // 高橋 (6) is stored with trailing blanks and read with the slot's padding.
    const QString path = write(QStringLiteral("twice.dat"), DatLines({{9, padded("新井"), 7, "9", 9},
                                                                       {9, padded("新井"), 7, "8", 8},
                                                                       {6, padded("高橋"), 0, "", 0}},
                                                                      4));
    UiScript::ChooseFile(path);
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    sheet().menu_data[1]->trigger();
    EXPECT_EQ(registrationTexts().size(), 1);
    EXPECT_EQ(UiScript::PendingAnswers(), 0);
    EXPECT_EQ(players(), QStringList({"0", "1", "2", "3", "4", "5", "6", "9"}));
    EXPECT_EQ(std::vector<int16_t>(SlotPlayerID.begin() + 36, SlotPlayerID.begin() + 39),
              std::vector<int16_t>({9, 9, 6}));
}

TEST_F(SheetImport, TheOlderLayoutIsScoredLikeAnEnteredGame)
{
    marks("9");
    chooseSlot(1, 2); // slot 0, game 0 shown and stamped with the night's venue and date
    const std::vector<FilePlayer> file{{12, padded("吉田"), 0, "9-X.7/81", 77}};
    const QString path = write(QStringLiteral("old.cdt"), CdtLines(file, 2));
    import(path);
    ASSERT_EQ(LastSlot, 41);
    EXPECT_EQ(SlotPlayerID[36], 12);
    EXPECT_EQ(SlotHCP[36], 0);
    EXPECT_EQ(handicapOf(1, 12), QStringLiteral("0"));
    const SheetRec& r = Sheet(36, 0);
    EXPECT_EQ(r.VenueID, 1);
    EXPECT_EQ(r.Year, 2002);
    EXPECT_EQ(r.Day, 26);
    const int16_t kinds[] = {0, 0, 4, -1, 0, 3, 0, 0, -1};
    for (int b = 0; b <= 8; ++b)
        EXPECT_EQ(r.BoxKind[b], kinds[b]) << b;
    for (int b = 0; b <= 20; ++b)
        EXPECT_EQ(r.PinsLeft[b], -1) << b;
    // 9 - | X | 7 / | 8 1: 9, 29, 47, 56 — whatever the file's scores said.
    EXPECT_EQ(r.FrameScore[1], 9);
    EXPECT_EQ(r.FrameScore[2], 29);
    EXPECT_EQ(r.FrameScore[3], 47);
    EXPECT_EQ(r.FrameScore[4], 56);
    EXPECT_EQ(r.FrameScore[10], 56);
    EXPECT_EQ(r.FrameScore[0], 56);
    EXPECT_EQ(r.FrameScore[11], 0);
    // Its second game is not played.
    EXPECT_EQ(Sheet(36, 1).BoxKind[0], BoxKindValue::NotEntered);
    EXPECT_EQ(Sheet(36, 1).FrameScore[10], 0);

    // A name ending in capital CDT is read in the newer layout, and refused.
    const QString capital = write(QStringLiteral("OLD2.CDT"), CdtLines(file, 1));
    import(capital);
    EXPECT_EQ(takeBoxTexts().last(), NotADataFile);
    EXPECT_EQ(LastSlot, 41);
}

TEST_F(SheetImport, AnExportedNightComesBackWhole)
{
    // Marks, a split, fouls and handicaps in several games.
    marks("F 9 X 7");
    sheet().Model().boxReceivedFocus(4);
    marks("S");
    sheet().Model().boxReceivedFocus(5);
    marks("2 F / X X X X X X X");
    sheet().VSc_Hcp->SetValue(-7);
    chooseSlot(1, 2);
    marks("X X X X X X X X X X X X");
    CurGame = 2;
    sheet().New_score();
    marks("G / 5 4");
    chooseSlot(1, 1);
    UiScript::AnswerInputBox(QStringLiteral("77"));
    sheet().Cmd_Data_IO[0]->click();
    const int before = rows(QStringLiteral("選手"));
    takeBoxes();

    import(folder_->file(QStringLiteral("B_000077.dat")));
    EXPECT_TRUE(takeBoxes().empty()); // every player known under his ID and name
    EXPECT_EQ(rows(QStringLiteral("選手")), before);
    ASSERT_EQ(LastSlot, 41);
    for (int s = 0; s <= 2; ++s) {
        EXPECT_EQ(SlotPlayerID[36 + s], SlotPlayerID[s]);
        EXPECT_EQ(SlotName[36 + s], SlotName[s]);
        EXPECT_EQ(SlotHCP[36 + s], Sheet(s, 0).FrameScore[11]);
        for (int g = 0; g <= MaxGame; ++g) {
            const SheetRec& a = Sheet(s, g);
            const SheetRec& b = Sheet(36 + s, g);
            EXPECT_EQ(b.BoxMark, a.BoxMark) << s << g;
            EXPECT_EQ(b.BoxCode, a.BoxCode) << s << g;
            EXPECT_EQ(b.BoxPins, a.BoxPins) << s << g;
            EXPECT_EQ(b.BoxKind, a.BoxKind) << s << g;
            EXPECT_EQ(b.PinsLeft, a.PinsLeft) << s << g;
            EXPECT_EQ(b.FrameScore, a.FrameScore) << s << g;
        }
    }
    EXPECT_EQ(Sheet(36, 0).FrameScore[11], -7);
    EXPECT_EQ(Sheet(36, 0).BoxKind[4], BoxKindValue::Split);
    EXPECT_EQ(Sheet(36, 0).BoxMark[4], QStringLiteral("7s"));
    EXPECT_EQ(Sheet(37, 0).FrameScore[10], 300);

    // Shown, the imported game looks like the one it came from.
    CurSlot = 36;
    sheet().New_score();
    const QStringList imported = boxTexts();
    CurSlot = 0;
    sheet().New_score();
    EXPECT_EQ(boxTexts(), imported);
}

TEST_F(SheetImport, ARefusedFileLeavesNightLineupAndDatabaseAsTheyWere)
{
    marks("X 7 /");
    const SheetRec slot0 = Sheet(0, 0);
    const std::vector<int16_t> ids = SlotPlayerID;
    const int players = rows(QStringLiteral("選手"));
    const int handicaps = rows(QStringLiteral("ハンデ"));
    const QStringList good = DatLines({{9, padded("新井"), 7, "9-", 9}, {12, padded("吉田"), 0, "", 0}}, 4);
    ASSERT_TRUE(QDir(folder_->path()).mkdir(QStringLiteral("folder.dat")));
    struct Case {
        const char* what;
        QString path;
    };
    const std::vector<Case> cases{
        {"truncated", write(QStringLiteral("cut.dat"), good.mid(0, good.size() - 300))},
        {"cut in the second player", write(QStringLiteral("cut2.dat"), good.mid(0, 500))},
        {"a wrong count", write(QStringLiteral("count.dat"), QStringList{"3"} + good.mid(1))},
        {"no games", write(QStringLiteral("nogames.dat"), QStringList{"2", "0"} + good.mid(2))},
        {"300 games", write(QStringLiteral("many.dat"), QStringList{"2", "300"} + good.mid(2))},
        {"a text for a number", write(QStringLiteral("text.dat"), QStringList{"zwei"} + good.mid(1))},
        {"a name without its quote", write(QStringLiteral("quote.dat"), good.mid(0, 2) + QStringList{"9,\"新井"} + good.mid(3))},
        {"a huge count", write(QStringLiteral("huge.dat"), QStringList{"2000000000", "4"} + good.mid(2))},
        {"an empty file", writeBytes(QStringLiteral("empty.dat"), QByteArray())},
        {"a folder", folder_->file(QStringLiteral("folder.dat"))},
        {"no such file", folder_->file(QStringLiteral("gone.dat"))},
        {"not a data file at all", writeBytes(QStringLiteral("picture.dat"), QByteArray("\x89PNG\r\n\x1a\n\0\0", 10))},
    };
    for (const Case& c : cases) {
        import(c.path);
        const std::vector<ShownBox> shown = takeBoxes();
        ASSERT_EQ(shown.size(), 1u) << c.what;
        EXPECT_EQ(shown[0].text, NotADataFile) << c.what;
        EXPECT_GE(shown[0].beepsBefore, 1) << c.what;
        EXPECT_EQ(LastSlot, 35) << c.what;
        EXPECT_EQ(MaxGame, 3) << c.what;
        EXPECT_EQ(Sheet.lastSlot(), 35) << c.what;
        EXPECT_EQ(Sheet.maxGame(), 3) << c.what;
        EXPECT_EQ(SlotPlayerID, ids) << c.what;
        EXPECT_EQ(Sheet(0, 0).BoxCode, slot0.BoxCode) << c.what;
        EXPECT_EQ(lineup().Grd_LN->Rows(), 7) << c.what;
        EXPECT_EQ(rows(QStringLiteral("選手")), players) << c.what;
        EXPECT_TRUE(sheet().Visible()) << c.what;
        EXPECT_TRUE(lineup().Visible()) << c.what;
    }

    // A database that refuses the second registration: the first is rolled back too.
    db()->Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON 選手 WHEN NEW.選手名 = '吉田' "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    import(write(QStringLiteral("refused.dat"), good));
    const std::vector<ShownBox> shown = takeBoxes();
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(shown.back().text.startsWith(QStringLiteral("データベースを読み書きできませんでした。")))
        << shown.back().text.toStdString();
    EXPECT_EQ(rows(QStringLiteral("選手")), players);
    EXPECT_EQ(rows(QStringLiteral("ハンデ")), handicaps);
    EXPECT_EQ(LastSlot, 35);
    EXPECT_EQ(SlotPlayerID, ids);

    // A cancelled dialog is no failure: nothing is shown, nothing changes.
    UiScript::CancelFileDialog();
    sheet().Cmd_Data_IO[1]->click();
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(LastSlot, 35);
    EXPECT_TRUE(sheet().Visible());
}

TEST_F(SheetImport, BackupFilesAreOfferedOnlyWhileTheClipboardHoldsANumber)
{
    struct Case {
        const char* clipboard;
        bool offered;
    };
    const Case cases[] = {{"", false}, {"0", false}, {"abc", false}, {"-3", false}, {"020126", true}, {"5 Stück", true}};
    for (const Case& c : cases) {
        Ui::SetClipboardText(QString::fromUtf8(c.clipboard));
        UiScript::CancelFileDialog();
        sheet().Cmd_Data_IO[1]->click();
        EXPECT_EQ(UiScript::LastShown().filter, c.offered ? FilterWithBackups : Filter) << c.clipboard;
        EXPECT_EQ(Ui::ClipboardText(), QString::fromUtf8(c.clipboard));
    }
}

// An unsaved night of the same date waits in its backup when the sheet opens.
class SheetRecovery : public SheetWindowTest {
protected:
    void beforeScoreEntry() override
    {
        // The night of an earlier run: 渡辺 (not in the lineup) with a game.
        backup_ = folder_->file(QStringLiteral("B_020126.bup"));
        ASSERT_TRUE(NightFiles::WriteLines(
            backup_, DatLines({{5, padded("渡辺"), 4, "X.X.X", 60}}, 4, 1, 2002, 1, 26)));
        UiScript::AnswerMsgBox(answer());
        if (answer() == Ui::Answer::Yes)
            UiScript::ChooseFile(backup_);
        Ui::SetClipboardText(QStringLiteral("copied elsewhere"));
    }
    virtual Ui::Answer answer() const = 0;
    QString backup_;
};

class RecoveryYes : public SheetRecovery {
    Ui::Answer answer() const override { return Ui::Answer::Yes; }
};
class RecoveryNo : public SheetRecovery {
    Ui::Answer answer() const override { return Ui::Answer::No; }
};

TEST_F(RecoveryYes, TheWholeNightComesBack)
{
    const std::vector<UiScript::Shown>& shown = UiScript::ShownBoxes();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, QStringLiteral("同じ日付のデータで、\r\n保存されていないデータがあります。\r\n読み込みますか？"));
    EXPECT_EQ(shown[0].buttons, Ui::Buttons::YesNo);
    EXPECT_EQ(shown[0].icon, Ui::Icon::None);
    EXPECT_EQ(shown[0].defaultButton, 1);
    EXPECT_EQ(shown[1].kind, UiScript::Kind::OpenFile);
    EXPECT_EQ(shown[1].filter, FilterWithBackups);
    EXPECT_EQ(Ui::ClipboardText(), QStringLiteral("020126"));
    // 渡辺 is known to the table under the same ID: nothing more is asked.
    EXPECT_EQ(shown.size(), 2u);
    ASSERT_EQ(LastSlot, 41);
    EXPECT_EQ(SlotPlayerID[36], 5);
    EXPECT_EQ(Sheet(36, 0).BoxCode[4], MarkCode::Strike);
    EXPECT_EQ(Sheet(36, 0).FrameScore[11], 4);
    // The recovered night is now this night: its backup holds both.
    marks("9");
    sheet().Cmd_Data_IO[2]->click();
    const auto night = NightFiles::ReadNight(backup_, NightFiles::Layout::Dat);
    ASSERT_TRUE(night);
    EXPECT_EQ(night->players.size(), 4u);
    EXPECT_FALSE(QFile::exists(folder_->file(QStringLiteral("B_020126-1.bup"))));
}

TEST_F(RecoveryNo, TheEarlierNightIsKeptAndThisNightStartsEmpty)
{
    const std::vector<UiScript::Shown>& shown = UiScript::ShownBoxes();
    // The question, no dialog, and where the earlier night was kept.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].kind, UiScript::Kind::MessageBox);
    EXPECT_TRUE(shown[1].text.contains(QStringLiteral("B_020126-1.bup"))) << shown[1].text.toStdString();
    EXPECT_EQ(Ui::ClipboardText(), QStringLiteral("copied elsewhere"));
    EXPECT_EQ(LastSlot, 35);
    EXPECT_EQ(Sheet(0, 0).BoxCode[0], MarkCode::Empty);
    const auto kept = NightFiles::ReadNight(folder_->file(QStringLiteral("B_020126-1.bup")), NightFiles::Layout::Dat);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->players.at(0).name, padded("渡辺"));
    const auto own = NightFiles::ReadNight(backup_, NightFiles::Layout::Dat);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->players.size(), 3u);
}

} // namespace
