// The settings dialog: every control filled from the shared settings, saved
// for good (and read back by a fresh start), applied for this run only, or
// left; the refusals of what it cannot take; the pictures, colours and
// browser chosen through its dialogs.
#include "frame/SettingsDialogValues.h"
#include "platform/gui/ClickLabel.h"
#include "frame/forms/SetteiControls.h"
#include "entry/forms/form_HDCP.h"
#include "SettingsFixture.h"

#include <QAction>
#include <QImage>

namespace {

using Values = SettingsDialogValues::Values;

// Every control changed away from the defaults of an empty store.
void changeEveryControl(Form_Settei& w)
{
    // The ten marks all differ, because equal spare and strike marks or equal split marks are
    // refused on saving. None is longer than one wide or two narrow characters, so no box shortens
    // what is put into it.
    const QStringList marks{"a", "b", "c", "d", "e", "f", "g", "h", "◎", "Ｘ"};
    // The boxes count from 0 while SpearMarks and the stored keys count from 1: box 0 ends up in
    // SpearMarks[1] and Spear_mark1, box 9, the strike, in SpearMarks[10] and Spear_mark10.
    for (int i = 0; i < 10; ++i)
        w.Txt_Spl[i]->setText(marks[i]);
    // The box shows the number of games, while MaxGame holds one less, so 6 here is saved as 5.
    w.KAZ->setText(QStringLiteral("6"));
    w.Chk_HCP[0]->setChecked(true);
    // These two boxes are the bits 1 and 2 of DataOpt1, so both checked give 3.
    w.Chk_Data[0]->setChecked(true);
    w.Chk_Data[1]->setChecked(true);
    // The next three boxes together make up DataOpt2. Chk_STSP is the bit 2 and the other two
    // share 1 and 4, so all checked give 7.
    w.Chk_rule[0]->setChecked(true);
    w.Chk_STSP->setChecked(true);
    w.Chk_HCP[1]->setChecked(true);
    // Each option group is saved as the index of its selected button: 2 goes to DataOpt3 here, and
    // 1 to DataOpt4 on the next line.
    w.Opt_PntTarget[2]->setChecked(true);
    w.Opt_PntCalc[1]->setChecked(true);
    w.Txt_dir->setText(QStringLiteral("/usr/bin/firefox"));
}

TEST_F(SettingsTest, OpeningShowsTheSharedSettings)
{
    // The shared values are set before the dialog is opened, because opening is what copies them
    // into the controls.
    MaxGame = 3;
    HcpMynas = 1;
    DataOpt1 = 2;
    // 5 is 4 + 1, so the boxes for those two bits must come up checked and Chk_STSP, the bit 2,
    // unchecked.
    DataOpt2 = 5;
    DataOpt3 = 1;
    DataOpt4 = 7; // outside 0..2: no option of its group is selected
    Form_Settei& w = open();
    EXPECT_EQ(w.Caption(), QStringLiteral("設定"));
    EXPECT_EQ(w.KAZ->text(), QStringLiteral("4"));
    EXPECT_TRUE(w.Chk_HCP[0]->isChecked());
    EXPECT_FALSE(w.Chk_Data[0]->isChecked());
    EXPECT_TRUE(w.Chk_Data[1]->isChecked());
    EXPECT_TRUE(w.Chk_rule[0]->isChecked());
    EXPECT_FALSE(w.Chk_STSP->isChecked());
    EXPECT_TRUE(w.Chk_HCP[1]->isChecked());
    EXPECT_TRUE(w.Opt_PntTarget[1]->isChecked());
    for (QRadioButton* b : w.Opt_PntCalc)
        EXPECT_FALSE(b->isChecked());
    // Collects the box texts in index order, so that they can be compared as one list with
    // SpearMarks[1] to SpearMarks[10].
    const QStringList shown = [&] {
        QStringList m;
        for (QLineEdit* box : w.Txt_Spl)
            m << box->text();
        return m;
    }();
    EXPECT_EQ(shown, marks());
    EXPECT_EQ(shown.first(), QStringLiteral("1s"));
    EXPECT_EQ(shown.last(), QStringLiteral("＊"));
    EXPECT_EQ(w.lbl_pin[0]->text(), QStringLiteral("pin1.jpg"));
    // Labels 0 to 2 carry the picture names and 3 to 5 the colours of the same three pins. A
    // colour is one number with blue in the high byte: 1105407 is 0x10DDFF, that is red FF, green
    // DD, blue 10.
    EXPECT_EQ(w.SwatchColor(3), 16777215);
    EXPECT_EQ(w.SwatchColor(4), 1105407);
    EXPECT_EQ(w.SwatchColor(5), 8425727);
    EXPECT_EQ(w.Txt_dir->text(), SettingsDialogValues::DefaultBrowser);
    EXPECT_EQ(w.SSTab1->count(), 6);
    EXPECT_EQ(w.SSTab1->tabText(5), QStringLiteral("データベース（新規・変更等）"));
}

TEST_F(SettingsTest, SaveStoresEveryControlAndAFreshStartReadsThemBack)
{
    Form_Settei& w = open();
    changeEveryControl(w);
    // The argument picks the command: 0 saves for good, 1 applies to this run only, 2 leaves
    // without applying. Each of them unloads the dialog unless the input is refused, so w is not
    // used after this.
    w.Cmd_OK_Click(0);
    EXPECT_FALSE(Form_Settei::isLoaded());

    EXPECT_EQ(setting("max_game"), QStringLiteral("5"));
    EXPECT_EQ(setting("hcp_mynas"), QStringLiteral("1"));
    EXPECT_EQ(setting("data_1"), QStringLiteral("3"));
    EXPECT_EQ(setting("data_2"), QStringLiteral("7"));
    EXPECT_EQ(setting("data_3"), QStringLiteral("2"));
    EXPECT_EQ(setting("data_4"), QStringLiteral("1"));
    EXPECT_EQ(setting("Spear_mark1"), QStringLiteral("a"));
    EXPECT_EQ(setting("Spear_mark10"), QStringLiteral("Ｘ"));
    EXPECT_EQ(setting("brw"), QStringLiteral("/usr/bin/firefox"));
    // The pins were not touched by changeEveryControl. Saving writes them all the same, with the
    // values the dialog was opened with.
    EXPECT_EQ(pin("pin1_name"), QStringLiteral("pin1.jpg"));
    EXPECT_EQ(pin("pin2_color"), QStringLiteral("1105407"));
    EXPECT_EQ(MaxGame, 5);
    EXPECT_EQ(DataOpt2, 7);

    // The shared state is reset before it is loaded again, so the values checked below can only
    // have come from the store.
    freshStart();
    EXPECT_EQ(MaxGame, 5);
    EXPECT_EQ(HcpMynas, 1);
    EXPECT_EQ(DataOpt1, 3);
    EXPECT_EQ(DataOpt2, 7);
    EXPECT_EQ(DataOpt3, 2);
    EXPECT_EQ(DataOpt4, 1);
    EXPECT_EQ(marks(), (QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "◎", "Ｘ"}));
    EXPECT_EQ(Pin2Color, 1105407);
    Form_Settei& again = open();
    EXPECT_EQ(again.KAZ->text(), QStringLiteral("6"));
    EXPECT_TRUE(again.Opt_PntCalc[1]->isChecked());
    EXPECT_EQ(again.Txt_dir->text(), QStringLiteral("/usr/bin/firefox"));
}

// The store is empty and the two values exist only in memory. They must pass through the controls
// and back unaltered, 5 as two checked boxes and 3 as the text 4, and untouched defaults are
// written as well.
TEST_F(SettingsTest, SavingWithoutChangesStoresTheSameValues)
{
    DataOpt2 = 5;
    MaxGame = 3;
    open().Cmd_OK_Click(0);
    EXPECT_EQ(setting("data_2"), QStringLiteral("5"));
    EXPECT_EQ(setting("max_game"), QStringLiteral("3"));
    EXPECT_EQ(setting("Spear_mark9"), QStringLiteral("／"));
    EXPECT_EQ(pin("pin3_color"), QStringLiteral("8425727"));
}

TEST_F(SettingsTest, ApplyForThisRunChangesTheRunOnly)
{
    Form_Settei& w = open();
    changeEveryControl(w);
    w.Cmd_OK_Click(1);
    EXPECT_FALSE(Form_Settei::isLoaded());
    EXPECT_EQ(MaxGame, 5);
    EXPECT_EQ(HcpMynas, 1);
    EXPECT_EQ(DataOpt1, 3);
    EXPECT_EQ(DataOpt2, 7);
    EXPECT_EQ(DataOpt3, 2);
    EXPECT_EQ(DataOpt4, 1);
    EXPECT_EQ(SpearMarks[10], QStringLiteral("Ｘ"));
    // Nothing is stored, so the next start brings the stored values back.
    for (const char* key : {"max_game", "hcp_mynas", "data_1", "Spear_mark10", "brw"})
        EXPECT_EQ(setting(key), QStringLiteral("<none>")) << key;
    // With nothing stored, loading falls back to the defaults, which are 3 for MaxGame and the
    // wide asterisk for the strike.
    freshStart();
    EXPECT_EQ(MaxGame, 3);
    EXPECT_EQ(SpearMarks[10], QStringLiteral("＊"));
}

TEST_F(SettingsTest, ApplyForThisRunLeavesPicturesColoursAndBrowser)
{
    const QString picture = folder_->file(QStringLiteral("other.bmp"));
    QImage(25, 25, QImage::Format_RGB32).save(picture);
    Form_Settei& w = open();
    // The answer has to be scripted before the click, since the file dialog is opened and answered
    // inside the click handler. The same order holds for the colour dialog below.
    UiScript::ChooseFile(picture);
    w.lbl_pin_Click(0);
    UiScript::ChooseColor(0x123456);
    w.lbl_pin_Click(3);
    w.Txt_dir->setText(QStringLiteral("/usr/bin/firefox"));
    // Command 1 takes over the game count, options and marks, but not pictures, colours or
    // browser. These reach neither the shared values nor the store.
    w.Cmd_OK_Click(1);
    EXPECT_EQ(Pin1Name, QStringLiteral("pin1.jpg"));
    EXPECT_EQ(Pin1Color, 16777215);
    EXPECT_EQ(pin("pin1_name"), QStringLiteral("<none>"));
    EXPECT_EQ(setting("brw"), QStringLiteral("<none>"));
}

TEST_F(SettingsTest, LeaveAfterChangingEveryControlChangesNothing)
{
    MaxGame = 3;
    Form_Settei& w = open();
    changeEveryControl(w);
    UiScript::ChooseColor(0x123456);
    w.lbl_pin_Click(4);
    w.Cmd_OK_Click(2);
    EXPECT_FALSE(Form_Settei::isLoaded());
    EXPECT_EQ(MaxGame, 3);
    EXPECT_EQ(DataOpt1, 0);
    EXPECT_EQ(SpearMarks[1], QStringLiteral("1s"));
    EXPECT_EQ(Pin2Color, 1105407);
    EXPECT_EQ(setting("max_game"), QStringLiteral("<none>"));
    // A dialog opened again is filled from the shared settings, so nothing typed into the one that
    // was left may show up here.
    Form_Settei& again = open();
    EXPECT_EQ(again.KAZ->text(), QStringLiteral("4"));
    EXPECT_EQ(again.Txt_Spl[0]->text(), QStringLiteral("1s"));
    EXPECT_FALSE(again.Chk_Data[0]->isChecked());
    EXPECT_EQ(again.SwatchColor(4), 1105407);
}

TEST_F(SettingsTest, TheMenuItemsDoWhatTheCommandsDo)
{
    struct Case {
        const char* item;
        int16_t maxGame;     // afterwards
        QString stored;      // max_game afterwards
    };
    // 7 is typed in each case. Saving and applying both turn it into a MaxGame of 6, and only
    // saving stores it; cancelling keeps the 3 set before.
    const std::vector<Case> cases{{"menu_save", 6, QStringLiteral("6")},
                                  {"menu_onlyone", 6, QStringLiteral("<none>")},
                                  {"menu_cancel", 3, QStringLiteral("<none>")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        SettingsStore::SaveSetting(QStringLiteral("Setting"), QStringLiteral("max_game"), QStringLiteral("<none>"));
        MaxGame = 3;
        Form_Settei& w = open();
        w.KAZ->setText(QStringLiteral("7"));
        // The item is looked up by its object name and the result used at once, so the names in
        // the table must match those of the dialog's actions.
        w.findChild<QAction*>(QString::fromLatin1(c.item))->trigger();
        EXPECT_FALSE(Form_Settei::isLoaded());
        EXPECT_EQ(MaxGame, c.maxGame);
        EXPECT_EQ(setting("max_game"), c.stored);
        // Carries out pending deferred deletions now, so that no closed dialog lingers into the
        // next case.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SettingsTest, WhatCannotBeTakenIsRefusedAndNothingIsApplied)
{
    struct Case {
        const char* what;
        std::function<void(Form_Settei&)> change;
        QString message;
        int tab;
        const char* focus;
    };
    const QString games = QStringLiteral("最大ゲーム数は１から２５５までの整数で入力してください。");
    // Builds the change for one case. The lambda keeps only the pointer to the text, which is
    // enough because the cases pass string literals, and these live as long as the program.
    auto kaz = [](const char* text) { return [text](Form_Settei& w) { w.KAZ->setText(QString::fromUtf8(text)); }; };
    auto mark = [](int box, const char* text) {
        return [box, text](Form_Settei& w) { w.Txt_Spl[box]->setText(QString::fromUtf8(text)); };
    };
    // Messages number the splits from 1, so box 3 is split 4. Marks are compared without regard to
    // width: a narrow asterisk as the spare clashes with the wide one of the strike, and a wide 9
    // counts as a pin count. When two marks clash, the focus goes to the later box of the pair,
    // even if the earlier one was changed.
    const std::vector<Case> cases{
        {"no games", kaz("0"), games, Form_Settei::LimitsTab, "KAZ"},
        {"empty count", kaz(""), games, Form_Settei::LimitsTab, "KAZ"},
        {"a word", kaz("four"), games, Form_Settei::LimitsTab, "KAZ"},
        {"a fraction", kaz("3.5"), games, Form_Settei::LimitsTab, "KAZ"},
        {"negative", kaz("-2"), games, Form_Settei::LimitsTab, "KAZ"},
        {"more than a night holds", kaz("256"), games, Form_Settei::LimitsTab, "KAZ"},
        {"a number and more", kaz("4 games"), games, Form_Settei::LimitsTab, "KAZ"},
        {"emptied mark", mark(3, ""), QStringLiteral("「スプリット４」のマークが入力されていません。"),
         Form_Settei::MarksTab, "Txt_Spl(3)"},
        {"blank mark", mark(9, "　"), QStringLiteral("「ストライク」のマークが入力されていません。"),
         Form_Settei::MarksTab, "Txt_Spl(9)"},
        {"strike as the spare", mark(9, "／"),
         QStringLiteral("「スペア」と「ストライク」に同じマークは使えません。\r\n記録されたスコアのマークが区別できなくなります。"),
         Form_Settei::MarksTab, "Txt_Spl(9)"},
        {"two splits alike", mark(1, "1s"),
         QStringLiteral("「スプリット１」と「スプリット２」に同じマークは使えません。\r\n記録されたスコアのマークが区別できなくなります。"),
         Form_Settei::MarksTab, "Txt_Spl(1)"},
        {"the spare as the strike in another width", mark(8, "*"),
         QStringLiteral("「スペア」と「ストライク」に同じマークは使えません。\r\n記録されたスコアのマークが区別できなくなります。"),
         Form_Settei::MarksTab, "Txt_Spl(9)"},
        {"spare as a gutter", mark(8, "G"),
         QStringLiteral("「スペア」のマーク「G」は、ガター・ピン数・ミス・ファウルの表示と同じです。\r\n別のマークを入力してください。"),
         Form_Settei::MarksTab, "Txt_Spl(8)"},
        {"strike as a pin count", mark(9, "９"),
         QStringLiteral("「ストライク」のマーク「９」は、ガター・ピン数・ミス・ファウルの表示と同じです。\r\n別のマークを入力してください。"),
         Form_Settei::MarksTab, "Txt_Spl(9)"},
    };
    for (const Case& c : cases) {
        // Saving and applying for this run must refuse the same input in the same way.
        for (int command : {0, 1}) {
            SCOPED_TRACE(std::string(c.what) + (command == 0 ? " / save" : " / this run"));
            MaxGame = 3;
            // One message box and one beep are expected per pass, so the script's record has to
            // begin afresh each time.
            UiScript::Begin();
            Form_Settei& w = open();
            // Starts on a tab that no case expects, so the tab found afterwards shows that the
            // refusal switched to the faulty control.
            w.SSTab1->setCurrentIndex(Form_Settei::PinsTab);
            // A valid change alongside the bad one. DataOpt1 must still be 0 afterwards, which
            // shows that everything is checked before anything is applied.
            w.Chk_Data[0]->setChecked(true);
            c.change(w);
            UiScript::AnswerMsgBox(Ui::Answer::Ok);
            w.Cmd_OK_Click(command);
            // Stops the test here if no box was shown, because the next line reads the last one.
            ASSERT_EQ(UiScript::ShownBoxes().size(), 1u);
            EXPECT_EQ(UiScript::LastShown().text, c.message);
            EXPECT_EQ(UiScript::Beeps(), 1);
            EXPECT_TRUE(Form_Settei::isLoaded());
            EXPECT_EQ(w.SSTab1->currentIndex(), c.tab);
            EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                      QString::fromLatin1(c.focus));
            EXPECT_EQ(MaxGame, 3);
            EXPECT_EQ(DataOpt1, 0);
            EXPECT_EQ(marks().join(QLatin1Char(',')), QStringLiteral("1s,2s,3s,4s,5s,6s,7s,8s,／,＊"));
            EXPECT_EQ(setting("max_game"), QStringLiteral("<none>"));
            // The refusal left the dialog open with the bad input in it. Leaving it closes it, so
            // that the next pass opens one filled from the shared settings.
            w.Cmd_OK_Click(2);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(SettingsTest, GamesPerNightAcceptsTheWholeRangeInEitherWidth)
{
    // Typed text and resulting MaxGame, again one less than the count: 255 gives 254. Surrounding
    // blanks are ignored and a full-width digit is read like a narrow one.
    for (const auto& [typed, maxGame] : std::vector<std::pair<QString, int>>{
             {QStringLiteral("1"), 0}, {QStringLiteral(" 255 "), 254}, {QStringLiteral("５"), 4}}) {
        SCOPED_TRACE(typed.toStdString());
        Form_Settei& w = open();
        w.KAZ->setText(typed);
        w.Cmd_OK_Click(0);
        EXPECT_FALSE(Form_Settei::isLoaded());
        EXPECT_EQ(MaxGame, maxGame);
        EXPECT_EQ(setting("max_game"), QString::number(maxGame));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SettingsTest, AMarkBoxKeepsOneWideOrTwoNarrowCharacters)
{
    // A mark has room for two narrow characters or one wide one, and cutting stops at the first
    // character that does not fit: a narrow letter followed by a wide kana takes 1 + 2, so only
    // the letter stays. Half-width kana count as narrow. The rare kanji in the last row takes two
    // QChars but is one wide character, and must not be split.
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("1s"), QStringLiteral("1s")},   {QStringLiteral("abc"), QStringLiteral("ab")},
        {QStringLiteral("ストライク"), QStringLiteral("ス")}, {QStringLiteral("×△"), QStringLiteral("×")},
        {QStringLiteral("aス"), QStringLiteral("a")},    {QStringLiteral("ｽﾄﾗ"), QStringLiteral("ｽﾄ")},
        {QStringLiteral("𠮷x"), QStringLiteral("𠮷")},   {QString(), QString()},
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(SettingsDialogValues::LimitMark(typed), kept) << typed.toStdString();

    // Leaving the box limits it; a menu save while a box has the focus stores the limited mark too.
    Form_Settei& w = open();
    // Setting the text alone does not shorten it; moving the focus to the next box does, so the
    // first box needs the focus before it can lose it.
    w.Txt_Spl[0]->setFocus();
    w.Txt_Spl[0]->setText(QStringLiteral("xyz"));
    w.Txt_Spl[1]->setFocus();
    EXPECT_EQ(w.Txt_Spl[0]->text(), QStringLiteral("xy"));
    w.Txt_Spl[1]->setText(QStringLiteral("ストライク"));
    // Triggering the action leaves the focus in the second box, whose text is therefore still too
    // long. The save has to shorten it itself.
    w.menu_save->trigger();
    EXPECT_EQ(SpearMarks[1], QStringLiteral("xy"));
    EXPECT_EQ(SpearMarks[2], QStringLiteral("ス"));
    EXPECT_EQ(setting("Spear_mark2"), QStringLiteral("ス"));
}

TEST_F(SettingsTest, PinPicturesAreChosenShownAndSavedAndAMissingOneSaysSo)
{
    // pin1.jpg is a picture of the program folder; pin2 and pin3 are missing.
    QImage blank(25, 25, QImage::Format_RGB32);
    blank.fill(QColor(0xE0, 0xE0, 0xE0));
    // The picture must be in the folder before the dialog opens, because the pictures are loaded
    // on opening.
    ASSERT_TRUE(blank.save(folder_->file(QStringLiteral("pin1.jpg"))));
    const QString chosen = folder_->file(QStringLiteral("mine.BMP"));
    ASSERT_TRUE(blank.save(chosen, "BMP"));
    // A stored name whose file cannot be found is still shown in its label; only the picture is
    // absent, and the tool tip begins with the text for a missing one.
    Pin3Name = QStringLiteral("c:\\skorvik\\pins\\old.jpg");

    Form_Settei& w = open();
    EXPECT_TRUE(w.pct_pin[0]->HasPicture());
    EXPECT_FALSE(w.pct_pin[1]->HasPicture());
    EXPECT_FALSE(w.pct_pin[2]->HasPicture());
    EXPECT_EQ(w.lbl_pin[2]->text(), QStringLiteral("c:\\skorvik\\pins\\old.jpg"));
    EXPECT_TRUE(w.pct_pin[2]->toolTip().startsWith(w.pct_pin[2]->MissingText()));

    // Cancelling leaves the name.
    UiScript::CancelFileDialog();
    // A click on the picture and a click on its name label, used further down, both lead to the
    // same choice of file. The dialog starts from the pin's current name and the program folder.
    w.pct_pin_Click(1);
    const UiScript::Shown& dialog = UiScript::LastShown();
    EXPECT_EQ(dialog.kind, UiScript::Kind::OpenFile);
    EXPECT_EQ(dialog.filter, QStringLiteral("jpgファイル (*.jpg)|*.jpg|ビットマップファイル (*.bmp)|*.bmp"));
    EXPECT_EQ(dialog.fileName, QStringLiteral("pin2.jpg"));
    EXPECT_EQ(dialog.initDir, folder_->path());
    EXPECT_EQ(w.lbl_pin[1]->text(), QStringLiteral("pin2.jpg"));

    UiScript::ChooseFile(chosen);
    w.lbl_pin_Click(2);
    EXPECT_EQ(w.lbl_pin[2]->text(), chosen);
    EXPECT_TRUE(w.pct_pin[2]->HasPicture());

    w.Cmd_OK_Click(0);
    EXPECT_EQ(Pin3Name, chosen);
    EXPECT_EQ(pin("pin3_name"), chosen);
    // The name of a picture that is missing is saved unchanged, so a file added later under that
    // name can be found.
    EXPECT_EQ(pin("pin2_name"), QStringLiteral("pin2.jpg"));
}

TEST_F(SettingsTest, PinColoursComeFromTheColourDialog)
{
    Form_Settei& w = open();
    UiScript::ChooseColor(0x00FF8000);
    w.lbl_pin_Click(5);
    EXPECT_EQ(UiScript::LastShown().kind, UiScript::Kind::Color);
    // The script records the colour the dialog was opened with, which is the pin's current one,
    // not the colour chosen in it.
    EXPECT_EQ(UiScript::LastShown().color, 8425727);
    EXPECT_EQ(w.SwatchColor(5), 0x00FF8000);
    // 0x00FF8000 has blue in the high byte and red in the low one, so it becomes red 00, green 80,
    // blue FF in a QColor.
    EXPECT_EQ(w.lbl_pin[5]->palette().color(QPalette::Window), QColor(0x00, 0x80, 0xFF));
    UiScript::CancelColorDialog();
    w.lbl_pin_Click(3);
    EXPECT_EQ(w.SwatchColor(3), 16777215);
    w.Cmd_OK_Click(0);
    // Colours are stored as decimal text, here 16744448.
    EXPECT_EQ(pin("pin3_color"), QString::number(0x00FF8000));
    EXPECT_EQ(Pin3Color, 0x00FF8000);
    EXPECT_EQ(pin("pin1_color"), QStringLiteral("16777215"));
}

TEST_F(SettingsTest, TheBrowserIsChosenOrTyped)
{
    const QString browser = folder_->fakeProgram(QStringLiteral("browser"));
    Form_Settei& w = open();
    UiScript::CancelFileDialog();
    w.cmd_filename->click();
    EXPECT_EQ(UiScript::LastShown().filter, QStringLiteral("exeファイル (*.exe)|*.exe"));
    // The file dialog is offered the text now in the box, and cancelling it leaves that text as it
    // was.
    EXPECT_EQ(UiScript::LastShown().fileName, SettingsDialogValues::DefaultBrowser);
    EXPECT_EQ(w.Txt_dir->text(), SettingsDialogValues::DefaultBrowser);
    UiScript::ChooseFile(browser);
    w.cmd_filename->click();
    EXPECT_EQ(w.Txt_dir->text(), browser);
    w.Cmd_OK_Click(0);
    EXPECT_EQ(setting("brw"), browser);
}

TEST_F(SettingsTest, PositionRegistriesAndHelp)
{
    // The position has to be in the store before the dialog opens, since it is read then.
    SettingsStore::SaveSetting(QStringLiteral("form"), QStringLiteral("set_Left"), QStringLiteral("10"));
    SettingsStore::SaveSetting(QStringLiteral("form"), QStringLiteral("set_Top"), QStringLiteral("600"));
    Form_Settei& w = open();
    EXPECT_EQ(w.Left(), 25);
    EXPECT_EQ(w.Top(), 600);

    w.Cmd_HDCP->click();
    EXPECT_TRUE(form_HDCP::isLoaded() && form_HDCP::instance().Visible());
    // Closed again so that the check after the menu item can only be met by the menu item opening
    // it.
    form_HDCP::unload();
    w.menu_set->trigger();
    EXPECT_TRUE(form_HDCP::isLoaded());

    w.menu_h->trigger();
    ASSERT_EQ(UiScript::StartedPrograms().size(), 1u);
    EXPECT_TRUE(UiScript::StartedPrograms()[0].argument.endsWith(QStringLiteral("svh_settei.htm")));
    // Looks in the program folder given at build time, not in the temporary one, to make sure that
    // the help page being opened is really there.
    EXPECT_TRUE(QFile::exists(QStringLiteral(SKV_PROGRAM_DIR "/svh_settei.htm")));

    w.Move(900, 700);
    // Leaving discards the settings but still stores the window's position.
    w.Cmd_OK_Click(2);
    EXPECT_EQ(stored(QStringLiteral("Form"), QStringLiteral("set_left")), QStringLiteral("900"));
    EXPECT_EQ(stored(QStringLiteral("Form"), QStringLiteral("set_top")), QStringLiteral("700"));
}

}
