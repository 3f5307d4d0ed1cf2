/*
 * Drives the window where a night's scores are evaluated, shown and then saved or discarded.
 * Cmd_Data_Click gathers the choices with Options(), calculates from the shared score cards,
 * writes the result file and keeps the outcome in results_, which unlocks saving. Cmd_File_Click
 * stores exactly that outcome, then removes the night's backup, updates the shared settings and
 * extends the result file before closing the night's windows. The button and menu handlers are
 * shared, and calculated_ together with setSaveEnabled keeps a failed calculation from being
 * saved.
 */
#include "evaluation/forms/Form_Data.h"

#include "entry/forms/Form_INFO.h"
#include "entry/forms/Form_Player.h"
#include "entry/forms/form_main.h"
#include "evaluation/Awards.h"
#include "evaluation/NightCalculation.h"
#include "evaluation/NightClosing.h"
#include "evaluation/NightStore.h"
#include "evaluation/ResultFile.h"
#include "evaluation/forms/Form_NormalDATA.h"
#include "evaluation/forms/Form_QZB.h"
#include "frame/forms/Form_Start.h"
#include "frame/forms/Form_Wait.h"
#include "platform/db/DbError.h"
#include "platform/files/FileOps.h"
#include "platform/gui/UserInterface.h"
#include "shared/SharedState.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

const QString Form_Data::HelpPage = QStringLiteral("svh_tokei.htm");

namespace {

const QString DatabaseFile = QStringLiteral("skorvik.mdb");

QGroupBox* frameAt(QWidget* parent, const QString& name, const QString& caption, double l, double t, double w,
                   double h)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    Twips::Place(box, l, t, w, h);
    return box;
}

// Kept apart from unloadNightWindows because going back to score entry closes the results but must
// keep the entry windows and their data.
void unloadResultWindows()
{
    Form_QZB::unload();
    Form_NormalDATA::unload();
}

// Saved or discarded, the night is over: its entry windows close with the
// result windows, the list of unfinished games among them, which belongs to
// this night only.
void unloadNightWindows()
{
    unloadResultWindows();
    Form_Player::unload();
    form_main::unload();
    Form_INFO::unload();
}

}

Form_Data::Form_Data()
    : ChildForm({.name = QStringLiteral("Form_Data"),
                 .caption = QStringLiteral("データ処理"),
                 .positionPrefix = QStringLiteral("data"),
                 .clientWidth = 8480,
                 .clientHeight = 5760})
{
    // Both builders have to run before Form_Load, which through setSaveEnabled touches a button
    // made by the first and a menu item made by the second.
    buildControls();
    buildMenus();
}

void Form_Data::buildControls()
{
    // A frame's caption and border take its first 240 twips or so: the
    // controls over a frame start 330 twips below its top and end 90 above
    // its bottom, so that none sits on a border line.
    Frame_Data = frameAt(this, QStringLiteral("Frame_Data"), QStringLiteral("表示するデータ"), 120, 120, 5340, 720);
    // Worked through for this frame: its top is 900, so the first check box starts at 1230. The
    // third starts at 1830 and ends at 2100, which is 90 above the frame's bottom at 2190.
    Frame_Count = frameAt(this, QStringLiteral("Frame_Count"), QStringLiteral("表示するデータの集計方法"), 120, 900,
                          5340, 1290);
    Frame_Points = frameAt(this, QStringLiteral("Frame_Points"), QStringLiteral("勝利ポイントのつけ方　"), 120, 2250,
                           5340, 1740);
    // This frame and the next lie inside the area of Frame_Points. Qt stacks later siblings on
    // top, so they must be created after it.
    Frame_Target = frameAt(this, QStringLiteral("Frame_Target"), QStringLiteral("対象"), 240, 2580, 2400, 1290);
    Frame_Calc = frameAt(this, QStringLiteral("Frame_Calc"), QStringLiteral("計算方法"), 2760, 2580, 2580, 1290);

    const QString dataCaptions[2] = {QStringLiteral(" 一般"), QStringLiteral("ポイント")};
    for (int i = 0; i < 2; ++i) {
        Chk_Data[i] = AddControl<QCheckBox>(QStringLiteral("Chk_Data"), i);
        Chk_Data[i]->setText(dataCaptions[i]);
        Twips::Place(Chk_Data[i], 360 + i * 2460, 450, 2000, 270);
    }
    Chk_HCP = AddControl<QCheckBox>(QStringLiteral("Chk_HCP"));
    Chk_HCP->setText(QStringLiteral("ｱﾍﾞﾚｰｼﾞ･ﾌﾞｰﾋﾞｰはﾊﾝﾃﾞを入れる"));
    Twips::Place(Chk_HCP, 360, 1230, 5000, 270);
    // The toggled signal also fires when code changes the box, so the caption it controls follows
    // both the user and Form_Load.
    QObject::connect(Chk_HCP, &QCheckBox::toggled, this, [this] { Chk_HCP_Click(); });
    Chk_STSP = AddControl<QCheckBox>(QStringLiteral("Chk_STSP"));
    Chk_STSP->setText(QStringLiteral("ｽﾄﾗｲｸ･ｽﾍﾟｱ表彰はｹﾞｰﾑ平均値"));
    Twips::Place(Chk_STSP, 360, 1530, 5000, 270);
    Chk_rule[0] = AddControl<QCheckBox>(QStringLiteral("Chk_rule"), 0);
    Chk_rule[0]->setText(QStringLiteral("ｽﾌﾟﾘｯﾄをｽﾍﾟｱﾐｽに含まない"));
    Twips::Place(Chk_rule[0], 360, 1830, 5000, 270);

    // The two option groups are exclusive within themselves only.
    auto* targets = new QButtonGroup(this);
    // Qt by default makes all radio buttons under one parent exclusive. With such a common parent
    // and no separate groups, choosing a calculation method would clear the chosen target.
    auto* methods = new QButtonGroup(this);
    const QString targetCaptions[3] = {QStringLiteral("ハンデ込み最高点"), QStringLiteral("ハンデなし最高点"),
                                       QStringLiteral("ハンデなし平均点")};
    const QString calcCaptions[3] = {QStringLiteral("上位加重（ＱＺＢ方式）"), QStringLiteral("リニア (人数-順位+1)"),
                                     QStringLiteral("この場で入力する")};
    for (int i = 0; i < 3; ++i) {
        Opt_PntTarget[i] = AddControl<QRadioButton>(QStringLiteral("Opt_PntTarget"), i);
        Opt_PntTarget[i]->setText(targetCaptions[i]);
        Twips::Place(Opt_PntTarget[i], 360, 2910 + i * 300, 2220, 270);
        targets->addButton(Opt_PntTarget[i], i);
        Opt_PntCalc[i] = AddControl<QRadioButton>(QStringLiteral("Opt_PntCalc"), i);
        Opt_PntCalc[i]->setText(calcCaptions[i]);
        Twips::Place(Opt_PntCalc[i], 2880, 2910 + i * 300, 2400, 270);
        methods->addButton(Opt_PntCalc[i], i);
        // Unlike toggled, clicked is not sent by setChecked. Form_Load therefore has to call the
        // handler itself when the stored choice is the third method.
        QObject::connect(Opt_PntCalc[i], &QRadioButton::clicked, this, [this, i] { Opt_PntCalc_Click(i); });
    }

    Cmd_Data = AddControl<QPushButton>(QStringLiteral("Cmd_Data"));
    Cmd_Data->setText(QStringLiteral("計算・データ表示 (&D)"));
    Twips::Place(Cmd_Data, 120, 4110, 2610, 450);
    QObject::connect(Cmd_Data, &QPushButton::clicked, this, [this] { Cmd_Data_Click(); });
    Cmd_File = AddControl<QPushButton>(QStringLiteral("Cmd_File"));
    Cmd_File->setText(QStringLiteral("ファイル書き込み・終了 (&C)"));
    Twips::Place(Cmd_File, 2850, 4110, 2610, 450);
    QObject::connect(Cmd_File, &QPushButton::clicked, this, [this] { Cmd_File_Click(); });
    const QString backCaptions[2] = {QStringLiteral("スコア入力に戻る (&B)"),
                                     QStringLiteral("今回入力したデータを　消去してメニューに戻る")};
    for (int i = 0; i < 2; ++i) {
        cmd_back[i] = AddControl<QPushButton>(QStringLiteral("cmd_back"), i);
        cmd_back[i]->setText(backCaptions[i]);
        Twips::Place(cmd_back[i], 120, 4650 + i * 540, 5340, 450);
        // The index is captured by value because the loop variable is gone when the button is
        // pressed. Index 0 returns to score entry and 1 discards the night; the menu items pass
        // the same numbers.
        QObject::connect(cmd_back[i], &QPushButton::clicked, this, [this, i] { cmd_back_Click(i); });
    }

    // Typed points per place, beyond the narrow width: places 1..15 and 16..30.
    for (int i = 0; i < 30; ++i) {
        // Index 17, place 18, falls in the second column at row 17 % 15 = 2, so its top is 120 + 2
        // * 330 = 780.
        const double left = i < 15 ? 5700 : 7100;
        const double top = 120 + (i % 15) * 330;
        Label2[i] = AddControl<QLabel>(QStringLiteral("Label2"), i);
        // Indexes 0 to 8 take the shared placing text, 9 to 28 become 10着 to 29着, and the last box
        // stands for place 30 and all below it.
        Label2[i]->setText(i < 9    ? PlacingText(i + 1).trimmed()
                           : i < 29 ? QStringLiteral("%1着").arg(i + 1)
                                    : QStringLiteral("30着       以下"));
        Label2[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Twips::Place(Label2[i], left, top, 600, 300);
        Txt_Pnt[i] = AddControl<QLineEdit>(QStringLiteral("Txt_Pnt"), i);
        Txt_Pnt[i]->setText(QStringLiteral("0"));
        Txt_Pnt[i]->setAlignment(Qt::AlignRight);
        Twips::Place(Txt_Pnt[i], left + 660, top, 600, 300);
    }
    // "30着 以下" takes two lines.
    Label2[29]->setWordWrap(true);
    Label2[29]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The label is placed again at double height: its top is 120 + 14 * 330 = 4740, so it ends at
    // 5340, still inside the client height of 5760.
    Twips::Place(Label2[29], 7100, 120 + 14 * 330, 600, 600);
}

void Form_Data::buildMenus()
{
    menu_file = AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
    menu_calc = AddMenuItem(menu_file, QStringLiteral("menu_calc"), QStringLiteral("計算・データ表示(&C)"),
                            [this] { Cmd_Data_Click(); });
    menu_save = AddMenuItem(menu_file, QStringLiteral("menu_save"), QStringLiteral("セーブして終了(&S)"),
                            [this] { Cmd_File_Click(); });
    AddMenuSeparator(menu_file, QStringLiteral("menu_line1"));
    menu_back = AddMenuItem(menu_file, QStringLiteral("menu_back"), QStringLiteral("スコア入力に戻る(&B)"),
                            [this] { cmd_back_Click(0); });
    AddMenuSeparator(menu_file, QStringLiteral("menu_line2"));
    menu_clear = AddMenuItem(menu_file, QStringLiteral("menu_clear"), QStringLiteral("セーブせずに終了(&X)"),
                             [this] { cmd_back_Click(1); });
    menu_h = AddMenuCommand(QStringLiteral("menu_h"), QStringLiteral("ヘルプ(&H)"), [this] { menu_h_Click(); });
}

// ---- lifecycle -------------------------------------------------------------------------

void Form_Data::Form_Load()
{
    SetWidth(NarrowWidth);
    // DataOpt1 and DataOpt2 are bit sets with one bit per check box. A DataOpt2 of 5, for example,
    // is 1 + 4 and ticks Chk_rule[0] and Chk_HCP but not Chk_STSP.
    Chk_Data[0]->setChecked(DataOpt1 & 1);
    Chk_Data[1]->setChecked(DataOpt1 & 2);
    Chk_rule[0]->setChecked(DataOpt2 & 1);
    Chk_STSP->setChecked(DataOpt2 & 2);
    Chk_HCP->setChecked(DataOpt2 & 4);
    // Called directly because toggled stays silent when setChecked does not change the state, and
    // the caption must match the box in that case too.
    Chk_HCP_Click();
    // A stored choice outside the three options chooses the first.
    Opt_PntTarget[DataOpt3 <= 2 ? DataOpt3 : 0]->setChecked(true);
    Opt_PntCalc[DataOpt4 <= 2 ? DataOpt4 : 0]->setChecked(true);
    if (Opt_PntCalc[2]->isChecked())
        Opt_PntCalc_Click(2);
    // Saving stays locked until a calculation has succeeded in this window.
    setSaveEnabled(false);
}

void Form_Data::Form_Unload(int& Cancel)
{
    (void)Cancel;
    // The flag is set by eventFilter when the sub-window receives a close event. It is cleared
    // before the entry windows are shown, so it serves for one close only.
    if (closingByFrame_) {
        // Closed by its frame the window goes back to score entry, as its
        // return command does; otherwise the night's windows would stay hidden.
        closingByFrame_ = false;
        unloadResultWindows();
        Form_Player::instance().Show();
        form_main::instance().Show();
    }
}

bool Form_Data::eventFilter(QObject* watched, QEvent* event)
{
    // The close is only noted here; the event still goes on to the base class, and the return to
    // score entry happens in Form_Unload.
    if (watched == SubWindow() && event->type() == QEvent::Close)
        closingByFrame_ = true;
    return ChildWindow::eventFilter(watched, event);
}

void Form_Data::setSaveEnabled(bool enabled)
{
    // The button and the menu item lead to the same handler, so they are switched together here
    // and nowhere else.
    Cmd_File->setEnabled(enabled);
    menu_save->setEnabled(enabled);
}

// ---- choices ---------------------------------------------------------------------------

EvaluationOptions Form_Data::Options() const
{
    // The controls are read afresh for every calculation. A choice changed afterwards does not
    // alter results_, so it reaches the database only after calculating again.
    EvaluationOptions o;
    o.SplitIsNoMiss = Chk_rule[0]->isChecked();
    o.PerGameStrikesSpares = Chk_STSP->isChecked();
    o.AverageWithHandicap = Chk_HCP->isChecked();
    // Each group has at most one checked button, so at most one index is taken from it; with none
    // checked the default of EvaluationOptions stands.
    for (int i = 0; i < 3; ++i) {
        if (Opt_PntTarget[i]->isChecked())
            o.PntTarget = i;
        if (Opt_PntCalc[i]->isChecked())
            o.PntCalc = i;
    }
    // The points are passed on as typed text; nothing is checked or converted here.
    for (int i = 0; i < 30; ++i)
        o.TypedPoints[i] = Txt_Pnt[i]->text();
    return o;
}

void Form_Data::Chk_HCP_Click()
{
    // Only the third target, the average, depends on this box, and Options() passes the same box
    // on as AverageWithHandicap. The caption thus tells what the calculation will do.
    Opt_PntTarget[2]->setText(Chk_HCP->isChecked() ? QStringLiteral("ハンデ込み平均点")
                                                    : QStringLiteral("ハンデなし平均点"));
}

void Form_Data::Opt_PntCalc_Click(int Index)
{
    // Only widens the window to uncover the point boxes. Choosing another method leaves it wide
    // until the next calculation or load narrows it.
    if (Index == 2)
        SetWidth(WideWidth);
}

// ---- calculation -----------------------------------------------------------------------

void Form_Data::Cmd_Data_Click()
{
    // Narrowing hides the typed points from view but does not change their text, so Options()
    // below still reads them.
    SetWidth(NarrowWidth);
    // The chosen windows are opened before the calculation, so that the loadedInstance() checks
    // below find them. One still open from an earlier run is refilled even if its box is no longer
    // ticked.
    if (Chk_Data[0]->isChecked())
        Form_NormalDATA::instance().Show();
    if (Chk_Data[1]->isChecked())
        Form_QZB::instance().Show();

    QString failure;
    try {
        // The outcome stays in a local until the result file is written. A file that cannot be
        // written counts as a failed calculation, since saving later appends its records to that
        // file.
        NightResults r = CalculateNight(ScoreCards, PlayersInGame, GameCount, SiaiID, Options());
        const QString path = ResultFile::PathInProgramFolder(SeasonID, SiaiNo);
        if (ResultFile::Write(path, ResultFile::CalculationLines(r, SiaiYear, SiaiMonth, SiaiDay))) {
            results_ = std::move(r);
            calculated_ = true;
            if (Form_NormalDATA* awards = Form_NormalDATA::loadedInstance())
                awards->Fill(results_);
            if (Form_QZB* points = Form_QZB::loadedInstance())
                points->Fill(ResultFile::PointsListItems(results_));
            setSaveEnabled(true);
            // The success path ends here. An unwritable file and both exception handlers instead
            // fall through to the common clean-up below, each having set its own text in failure.
            return;
        }
        failure = QStringLiteral("結果ファイル %1 を書き込めませんでした。\r"
                                 "ほかのプログラムで開いていないか確かめてから、もう一度計算してください。")
                      .arg(ResultFile::FileName(SeasonID, SiaiNo));
    } catch (const EvaluationError& e) {
        failure = e.message();
    } catch (const std::exception& e) {
        failure = QString::fromStdString(e.what());
    }
    // Nothing of a calculation that did not end is shown or can be saved.
    calculated_ = false;
    setSaveEnabled(false);
    if (Form_NormalDATA* awards = Form_NormalDATA::loadedInstance())
        awards->Clear();
    if (Form_QZB* points = Form_QZB::loadedInstance())
        points->Fill({});
    Ui::MsgBox(QStringLiteral("計算できませんでした。\r") + failure);
}

// ---- saving ----------------------------------------------------------------------------

void Form_Data::Cmd_File_Click()
{
    // After a failed calculation results_ may still hold an earlier outcome; this check keeps it
    // from being stored.
    if (!calculated_)
        return;
    // The entry windows are hidden, not unloaded. If storing fails, their data is still there and
    // the return command can show them again.
    if (Form_Player* lineup = Form_Player::loadedInstance())
        lineup->Hide();
    if (form_main* sheet = form_main::loadedInstance())
        sheet->Hide();
    Form_Wait::instance().Show();

    const NightToStore night{.SiaiID = SiaiID, .SeasonID = SeasonID, .SiaiNo = SiaiNo,
                             .Year = SiaiYear, .Month = SiaiMonth, .Day = SiaiDay};
    StoredNight stored;
    // Handlers are tried in order, so the busy database comes first and gets advice of its own.
    // Each handler hides the wait window before its message.
    try {
        stored = StoreNight(DatabaseFile, results_, night);
    } catch (const dao::DbBusy&) {
        Form_Wait::instance().Hide();
        Ui::MsgBox(QStringLiteral("データベースに書き込めませんでした。この試合は保存されていません。\r"
                                  "入力したデータはそのまま残っています。\r"
                                  "データベース（skorvik.mdb）は、ほかのプログラムが使用中です。\r"
                                  "ほかのプログラムを終了してから、もう一度保存してください。"));
        // calculated_ and results_ are left as they were, so pressing save again repeats the
        // attempt with the same results.
        return;
    } catch (const std::exception& e) {
        // Nothing was stored: the night stays here, in memory and in its backup, to be saved again.
        Form_Wait::instance().Hide();
        Ui::MsgBox(QStringLiteral("データベースに書き込めませんでした。この試合は保存されていません。\r"
                                  "入力したデータはそのまま残っています。もう一度保存してください。\r")
                   + QString::fromStdString(e.what()));
        return;
    }

    // The night is stored. Its backup could bring it back as new games, so it
    // goes first, and the settings the night widens are written next, both
    // before anything waits for the user: a program ended at a message loses
    // neither.
    const int year = SiaiYear, month = SiaiMonth, day = SiaiDay;
    // The score sheet knows whether the backup of the date is another night's.
    const form_main* sheet = form_main::loadedInstance();
    // With no score sheet loaded there is nothing to ask, and the backup counts as this night's
    // own. Only a loaded sheet that reports another night's backup keeps the file.
    const bool ownBackup = !(sheet && sheet->BackupIsAnotherNights());
    if (ownBackup)
        FileOps::deleteFile(NightClosing::BackupFileName(year, month, day));
    NightClosing::WidenStatisticsRange(SeasonID, SiaiID);
    // Grows by the games actually stored, not by players times games: three players with four
    // games each, one of them unplayed, add 11.
    DataCount += stored.GamesWritten;

    const QString resultFile = ResultFile::PathInProgramFolder(SeasonID, SiaiNo);
    // The database is already committed at this point, so a failure here does not stop the
    // closing. It is only reported, further down, with the note that the games are stored.
    const bool appended = ResultFile::AppendRecords(resultFile, stored.RecordText);
    Form_Wait::instance().Hide();
    // The text is empty when no career record was reached, and no message box appears then.
    if (!stored.RecordText.isEmpty())
        Ui::MsgBox(stored.RecordText);
    if (!appended)
        Ui::MsgBox(QStringLiteral("結果ファイル %1 に通算記録を書き込めませんでした。\r試合のデータは保存されています。")
                       .arg(ResultFile::FileName(SeasonID, SiaiNo)));
    Ui::MsgBox(NightClosing::ClosingMessage(stored.Players, stored.GamesWritten));

    unloadNightWindows();
    // Nothing after this call uses a member of the window, so it does not matter here whether the
    // object outlives its unloading.
    Form_Data::unload();
    Form_Start::instance().Show();
}

// ---- return and discard ----------------------------------------------------------------

void Form_Data::cmd_back_Click(int Index)
{
    // No question is asked on this path because the entered scores are kept; only the calculated
    // results go.
    if (Index == 0) {
        // Back to score entry: the sheet is untouched, the next hand-off evaluates it again.
        unloadResultWindows();
        Form_Data::unload();
        Form_Player::instance().Show();
        form_main::instance().Show();
        return;
    }
    // The second button, No, is the default, so pressing Enter by habit does not throw the night
    // away.
    const Ui::Answer answer =
        Ui::MsgBox(QStringLiteral("今まで入力したデータを\r全部消してメニューへ戻ります。\rよろしいですか？"),
                   {.buttons = Ui::Buttons::YesNo, .icon = Ui::Icon::Exclamation, .defaultButton = 2,
                    .systemModal = true});
    // Tested against Yes rather than No, so that any other answer also leaves everything as it is.
    if (answer != Ui::Answer::Yes)
        return;
    unloadNightWindows();
    Form_Data::unload();
    Form_Start::instance().Show();
}

void Form_Data::menu_h_Click()
{
    Ui::OpenHelpPage(HelpPage);
}
