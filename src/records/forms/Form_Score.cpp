/*
 * Shows the stored games as a list chosen by player and by season or match, with pin diagrams of
 * the current row, and lets the user edit, delete, print and export them. The choosers fill small
 * text boxes, and listRows turns these into a criterion, opens a recordset and hands it to
 * data_score, which feeds the grid. Each move in that list passes through data_score_Reposition,
 * which puts the row's ID in txt_ID and redraws the pins. Flags such as loading_, active_,
 * deletingAll_ and storeQueued_ tell the signal handlers which events to ignore or defer. A change
 * of player resets the match choice and hides the list commands until a list is loaded again.
 */
#include "records/forms/Form_Score.h"

#include "frame/forms/Form_Wait.h"
#include "frame/forms/WindowOpeners.h"
#include "platform/db/Database.h"
#include "platform/gui/Printer.h"
#include "platform/gui/UserInterface.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/settings/SettingsStore.h"
#include "platform/text/NumberForms.h"
#include "platform/text/Numbers.h"
#include "records/PinDiagrams.h"
#include "records/ScoreBookListing.h"
#include "records/ScoreBookReport.h"
#include "records/ScoreBookStepping.h"
#include "records/forms/PinDiagramRow.h"
#include "shared/SharedState.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <cmath>

// Written to CardPageCaller when the scorecard page is opened from here. Form_Activate compares
// it, so that a bookmark another window left there is not applied to this list.
const QString Form_Score::CardPageCallerTag = QStringLiteral("Form_Score no Hyoji Score");

namespace {

// Opened by listRows for each new list; Draw_pins falls back on it while data_score has no
// database of its own.
const QString DatabaseFile = QStringLiteral("skorvik.mdb");

// Layout in twips (Part of the window's design).
constexpr double MinWidth = 9400;
// Height limit applied by Form_Resize. It lies just under BaseWithoutPins (2320), so at this
// height the list is not resized and keeps the height it had.
constexpr double MinHeight = 2300;
// The two grid tops and the two bases below belong together: each base is its top plus 320 twips
// (2880 and 3200, 2000 and 2320). Change one and the other must follow, or the list no longer fits
// the window.
constexpr double GridTopWithPins = 2880;
constexpr double GridTopWithoutPins = 2000;
constexpr double BaseWithPins = 3200;
constexpr double BaseWithoutPins = 2320;
constexpr double GridRowHeight = 195.0236;
constexpr double CloseFromRight = 2330;
constexpr double PinRowTop = 2235;
// Left edges in window twips. The step is 600, but 720 after the fifth and the tenth box (2520 to
// 3240, 5640 to 6360), which leaves a wider gap there. FrameRuler numbers the first ten boxes; the
// last two get no number.
const std::array<double, PinDiagrams::BoxCount> PinBoxLefts{120,  720,  1320, 1920, 2520, 3240,
                                                             3840, 4440, 5040, 5640, 6360, 6960};

const QString FirstQuestionOne = QStringLiteral("１件のデータを\rデータベースから削除します。\rよろしいですか？");
const QString FirstQuestionAll =
    QStringLiteral("現在表示中の全データを\rデータベースから削除します。\rよろしいですか？");
const QString SecondQuestion = QStringLiteral("くどいですけど、本当に削除していいですね？");
const QString DeletedAll = QStringLiteral("件のデータを削除しました。");
const QString DeleteFailed =
    QStringLiteral("データを削除できませんでした。\rデータベースは削除の前のままです。");
const QString EditRefused = QStringLiteral("入力された「%1」は、この欄には記録できません。\r記録は元のままです。");

// True when both questions are answered with yes. The second is not asked after a no to the first.
bool askTwice(const QString& first)
{
    // The second button, No, is the default, so pressing Enter through both boxes deletes nothing.
    const Ui::MsgBoxStyle style{.buttons = Ui::Buttons::YesNo,
                                .icon = Ui::Icon::Stop,
                                .defaultButton = 2,
                                .systemModal = true};
    return Ui::MsgBox(first, style) == Ui::Answer::Yes && Ui::MsgBox(SecondQuestion, style) == Ui::Answer::Yes;
}

// The frame-number ruler: its text as designed, each number drawn centred
// over its diagram so that the numbers line up whatever the font.
class FrameRuler : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // QLabel's own painting is not called, so the text set in buildList does not appear; the
    // numbers come from the loop.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        // PinBoxLefts counts from the window's edge, the painter from the label's, so the label's
        // own left has to be taken off.
        const double origin = Twips::FromPixelsX(x());
        for (int frame = 1; frame <= 10; ++frame) {
            // 275 is half of the 550 given to PinDiagramRow in buildList. With the label at 120,
            // frame 1 is centred at 120 + 275 - 120 = 275 twips and frame 6 at 3240 + 275 - 120 =
            // 3395. Change the box width and this number must change too.
            const double centre = PinBoxLefts[frame - 1] + 275 - origin;
            const int cx = Twips::ToPixelsX(centre);
            const QRect cell(cx - 20, 0, 40, height());
            p.drawText(cell, Qt::AlignCenter, QString::number(frame));
        }
    }
};

}

// The constructor creates the controls and connects them; the tables are first read in Form_Load.
// The size given here is provisional, since Form_Load applies the stored one.
Form_Score::Form_Score()
    : ChildForm({.name = QStringLiteral("Form_Score"),
                 .caption = QStringLiteral("スコアブック"),
                 .positionPrefix = QStringLiteral("score"),
                 .savePosition = PositionSave::OnDeactivate,
                 .clientWidth = 9270,
                 .clientHeight = 5500,
                 .resizable = true})
{
    buildChoosers();
    buildCommands();
    buildList();
    buildMenus();
}

Form_Score::~Form_Score()
{
    // The pin diagrams are no child of the window: they go here, with their boxes.
    delete Pct_flame;
}

// ---- building the window ------------------------------------------------------------

void Form_Score::buildChoosers()
{
    // The player: everybody or one player from the player list.
    Frame1 = AddControl<QGroupBox>(QStringLiteral("Frame1"));
    Frame1->setTitle(QStringLiteral("対象となる選手"));
    Twips::Place(Frame1, 120, 0, 1395, 1350);
    const std::array<QString, 2> playerCaptions{QStringLiteral("全体"), QStringLiteral("個人")};
    for (int i = 0; i < 2; ++i) {
        Opt_score[i] = AddControl<QRadioButton>(QStringLiteral("Opt_score"), i);
        // The parent is set before the control is placed, because setParent moves a widget to (0,
        // 0) of its new parent and the coordinates then count from the frame.
        Opt_score[i]->setParent(Frame1);
        Opt_score[i]->setText(playerCaptions[i]);
        Twips::Place(Opt_score[i], 150, 330 + i * 390, 1140, 300);
        // Connected to clicked, which setChecked does not emit. Code that checks a button itself
        // must call the handler too, as resetListing does for Opt_Siai.
        QObject::connect(Opt_score[i], &QRadioButton::clicked, this, [this, i] { Opt_score_Click(i); });
    }
    Opt_score[0]->setChecked(true);

    Data_Sensyu = new DataControl(this, QStringLiteral("Data_Sensyu"));
    Data_Sensyu->SetRecordSource(QStringLiteral("選手"));
    // A snapshot does not follow later changes to its table. The season and match choosers, also
    // snapshots, are therefore queried again in Form_Activate and Opt_Siai_Click.
    Data_Sensyu->SetRecordsetType(dao::RecordsetType::Snapshot);
    DBG_Sensyu = AddControl<DataGrid>(QStringLiteral("DBG_Sensyu"));
    DBG_Sensyu->SetDataSource(Data_Sensyu);
    DBG_Sensyu->AddColumn(QStringLiteral("選手ID"), QStringLiteral("選手ID"), 600);
    DBG_Sensyu->AddColumn(QStringLiteral("選手名"), QStringLiteral("選手名"), 1200);
    DBG_Sensyu->AddColumn(QStringLiteral("初参加"), QStringLiteral("初参加"), 750);
    DBG_Sensyu->AddColumn(QStringLiteral("誕生日"), QStringLiteral("誕生日"), 900);
    DBG_Sensyu->AddColumn(QStringLiteral("アドレス"), QStringLiteral("アドレス"), 1500);
    DBG_Sensyu->SetAllowUpdate(false);
    DBG_Sensyu->SetAllowAddNew(false);
    DBG_Sensyu->SetAllowDelete(false);
    DBG_Sensyu->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBG_Sensyu->setSelectionMode(QAbstractItemView::SingleSelection);
    Twips::Place(DBG_Sensyu, 5010, 75, 1980, 1875);
    DBG_Sensyu->hide();
    QObject::connect(DBG_Sensyu, &DataGrid::RowColChange, this, [this](int lastRow, int) {
        // A move to another column of the same row is no new choice of player. While Form_Load
        // fills the list, loading_ keeps the first row from counting as one.
        if (!loading_ && lastRow != DBG_Sensyu->Row())
            DBG_Sensyu_RowClick();
    });

    Txt_Sensyu = AddControl<QLineEdit>(QStringLiteral("Txt_Sensyu"));
    txt_sen_name = AddControl<QLineEdit>(QStringLiteral("txt_sen_name"));
    // Follows the current row of the player list, and is also the filter value listRows reads.
    // Opt_score_Click overwrites it with "0" for everybody and has it filled from the row again
    // for one player.
    Data_Sensyu->BindTextBox(Txt_Sensyu, QStringLiteral("選手ID"), BindMode::Display);
    Data_Sensyu->BindTextBox(txt_sen_name, QStringLiteral("選手名"), BindMode::Display);
    Txt_Sensyu->hide();
    txt_sen_name->hide();

    // The matches: all, one season or one match, with the step buttons.
    Frame2 = AddControl<QGroupBox>(QStringLiteral("Frame2"));
    Frame2->setTitle(QStringLiteral("対象となる試合"));
    Twips::Place(Frame2, 1590, 0, 3345, 1350);
    const std::array<QString, 3> matchCaptions{QStringLiteral("全　部"), QStringLiteral("ｼｰｽﾞﾝ指定 "),
                                               QStringLiteral("試合指定 ")};
    for (int i = 0; i < 3; ++i) {
        Opt_Siai[i] = AddControl<QRadioButton>(QStringLiteral("Opt_Siai"), i);
        Opt_Siai[i]->setParent(Frame2);
        Opt_Siai[i]->setText(matchCaptions[i]);
        Twips::Place(Opt_Siai[i], 120, 270 + i * 330, 1320, 300);
        QObject::connect(Opt_Siai[i], &QRadioButton::clicked, this, [this, i] { Opt_Siai_Click(i); });
    }
    Opt_Siai[0]->setChecked(true);

    data_srs = new DataControl(this, QStringLiteral("data_srs"));
    data_srs->SetRecordSource(QStringLiteral("シーズン"));
    data_srs->SetRecordsetType(dao::RecordsetType::Snapshot);
    Data_Siai = new DataControl(this, QStringLiteral("Data_Siai"));
    Data_Siai->SetRecordSource(QStringLiteral("試合"));
    Data_Siai->SetRecordsetType(dao::RecordsetType::Snapshot);

    for (int i = 0; i < 2; ++i) {
        Txt_Siai[i] = AddControl<QLineEdit>(QStringLiteral("Txt_Siai"), i);
        Txt_Siai[i]->setParent(Frame2);
        Txt_Siai[i]->setReadOnly(true);
        Txt_Siai[i]->setAlignment(Qt::AlignRight);
        // Both boxes take the same place, as Opt_Siai_Click shows at most one of them: the season
        // ID or the match ID.
        Twips::Place(Txt_Siai[i], 1470, 255, 600, 315);
        Txt_Siai[i]->hide();
    }
    data_srs->BindTextBox(Txt_Siai[0], QStringLiteral("シーズンID"), BindMode::Display);
    Data_Siai->BindTextBox(Txt_Siai[1], QStringLiteral("試合ID"), BindMode::Display);

    // Left, top and width of each label within Frame2. The first two share a place, like the boxes
    // they stand beside.
    const std::array<std::array<double, 3>, 4> labelPlaces{{
        {2130, 285, 1140}, // season name beside the season ID
        {2130, 285, 1140}, // match date beside the match ID
        {1470, 615, 600},  // the match's season
        {2340, 615, 600},  // its number in the season
    }};
    for (int i = 0; i < 4; ++i) {
        Lbl_Siai[i] = AddControl<QLabel>(QStringLiteral("Lbl_Siai"), i);
        Lbl_Siai[i]->setParent(Frame2);
        Twips::Place(Lbl_Siai[i], labelPlaces[i][0], labelPlaces[i][1], labelPlaces[i][2], 270);
        Lbl_Siai[i]->hide();
    }
    Lbl_Siai[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1 = AddControl<QLabel>(QStringLiteral("Label1"));
    Label1->setParent(Frame2);
    Label1->setText(QStringLiteral("－"));
    Label1->setAlignment(Qt::AlignCenter);
    Twips::Place(Label1, 2085, 615, 240, 270);
    Label1->hide();
    // The labels are not bound to a field, so they are filled again each time their chooser
    // changes row.
    QObject::connect(data_srs, &DataControl::Reposition, this, [this] { showSeasonLabels(); });
    QObject::connect(Data_Siai, &DataControl::Reposition, this, [this] { showMatchLabels(); });

    const std::array<QString, 6> stepCaptions{QStringLiteral("|<"), QStringLiteral("《"), QStringLiteral("<"),
                                              QStringLiteral(">"),  QStringLiteral("》"), QStringLiteral(">|")};
    for (int i = 0; i < 6; ++i) {
        cmd_mov[i] = AddControl<QPushButton>(QStringLiteral("cmd_mov"), i);
        cmd_mov[i]->setParent(Frame2);
        cmd_mov[i]->setText(stepCaptions[i]);
        Twips::Place(cmd_mov[i], 1470 + i * 300, 960, 300, 300);
        cmd_mov[i]->hide();
        QObject::connect(cmd_mov[i], &QPushButton::clicked, this, [this, i] { cmd_mov_Click(i); });
    }

    // The three switches under the choosers.
    Chk_Prn = AddControl<QCheckBox>(QStringLiteral("Chk_Prn"));
    // This switch has no click handler: it is read when a command runs. Ticking it after a list is
    // loaded builds no report; the list has to be shown again.
    Chk_Prn->setText(QStringLiteral("スコアを印刷できるようにする（表示が遅くなります）"));
    Twips::Place(Chk_Prn, 120, 1410, 4815, 270);
    Chk_edit = AddControl<QCheckBox>(QStringLiteral("Chk_edit"));
    Chk_edit->setText(QStringLiteral("スコアを編集できるようにする"));
    Twips::Place(Chk_edit, 120, 1695, 2895, 270);
    chk_pin = AddControl<QCheckBox>(QStringLiteral("chk_pin"));
    chk_pin->setText(QStringLiteral("ピン表示をする"));
    Twips::Place(chk_pin, 3075, 1695, 1860, 270);
    QObject::connect(Chk_edit, &QCheckBox::clicked, this, [this] { Chk_edit_Click(); });
    QObject::connect(chk_pin, &QCheckBox::clicked, this, [this] { chk_pin_Click(); });
}

void Form_Score::buildCommands()
{
    // The order is fixed by the switch in Cmd_OK_Click, and the menu items pass the same numbers:
    // 0 show, 1 delete one, 2 close, 3 delete all.
    const std::array<QString, 4> captions{QStringLiteral("表　　　示 (&Show)"), QStringLiteral("削除"),
                                          QStringLiteral("戻　る (&Close)"), QStringLiteral("全削除")};
    for (int i = 0; i < 4; ++i) {
        Cmd_OK[i] = AddControl<QPushButton>(QStringLiteral("Cmd_OK"), i);
        Cmd_OK[i]->setText(captions[i]);
        QObject::connect(Cmd_OK[i], &QPushButton::clicked, this, [this, i] { Cmd_OK_Click(i); });
    }
    Twips::Place(Cmd_OK[0], 7070, 75, 2100, 450);
    Frm_record = AddControl<QGroupBox>(QStringLiteral("Frm_record"));
    Frm_record->setTitle(QStringLiteral(" Record "));
    Twips::Place(Frm_record, 7070, 555, 2100, 660);
    // Both delete buttons move into Frm_record, which listRows shows once a list has a row.
    for (int i : {1, 3}) {
        Cmd_OK[i]->setParent(Frm_record);
        Twips::Place(Cmd_OK[i], i == 1 ? 90 : 1065, 255, 945, 330);
        Cmd_OK[i]->hide();
    }
    Frm_record->hide();
    // At the smallest width this gives 9400 - 2330 = 7070, the left edge of the other command
    // buttons. Form_Resize keeps the same distance from the right edge.
    Twips::Place(Cmd_OK[2], MinWidth - CloseFromRight, 1605, 2100, 390);

    // Same order as the cases of Cmd_Prn_Click: 0 printer, 1 text, 2 page.
    const std::array<QString, 3> outputs{QStringLiteral("印刷"), QStringLiteral("Text"), QStringLiteral("HTML")};
    for (int i = 0; i < 3; ++i) {
        Cmd_Prn[i] = AddControl<QPushButton>(QStringLiteral("Cmd_Prn"), i);
        Cmd_Prn[i]->setText(outputs[i]);
        Twips::Place(Cmd_Prn[i], 7070 + i * 525, 1245, 525, 330);
        Cmd_Prn[i]->hide();
        QObject::connect(Cmd_Prn[i], &QPushButton::clicked, this, [this, i] { Cmd_Prn_Click(i); });
    }
    Cmd_Prn[2]->setToolTip(QStringLiteral("スコアシートをHTMLで出力します"));
    cmd_html_score = AddControl<QPushButton>(QStringLiteral("cmd_html_score"));
    cmd_html_score->setText(QStringLiteral("HTML"));
    cmd_html_score->setToolTip(QStringLiteral("スコアカードをHTMLで出力します"));
    // Fourth in the row of output buttons: it runs from 8645 to 9170 twips and so ends flush with
    // the 2100 wide buttons above.
    Twips::Place(cmd_html_score, 7070 + 3 * 525, 1245, 525, 330);
    cmd_html_score->hide();
    QObject::connect(cmd_html_score, &QPushButton::clicked, this, [this] { cmd_html_score_Click(); });
}

void Form_Score::buildList()
{
    // Holds the ID of the list's current row. data_score_Reposition writes it and Draw_pins reads
    // it.
    txt_ID = AddControl<QLineEdit>(QStringLiteral("txt_ID"));
    txt_ID->hide();

    // The diagrams first, so that the list covers them when it moves up.
    Label3 = new FrameRuler(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setText(QStringLiteral("1       2      3       4      5        6      7       8      9     10"));
    Twips::Place(Label3, 120, 2025, 7395, 210);
    Pct_flame = new PinDiagramRow(this, PinBoxLefts, PinRowTop, 550, 555);

    data_score = new DataControl(this, QStringLiteral("data_score"));
    DBG_Score = AddControl<DataGrid>(QStringLiteral("DBG_Score"));
    DBG_Score->SetDataSource(data_score);
    const auto& columns = ScoreBook::GridColumns();
    // Captions, fields, widths and locks all come from ScoreBook by column number, so the grid
    // keeps the column order defined there.
    for (int c = 0; c < int(columns.size()); ++c) {
        DBG_Score->AddColumn(columns[c].caption, columns[c].field, columns[c].widthTwips);
        DBG_Score->SetColumnLocked(c, ScoreBook::IsSharedColumn(c));
    }
    // Editing starts switched off and is opened by Chk_edit_Click. Deleting in the grid stays off,
    // so that it goes through the commands, which ask twice.
    DBG_Score->SetAllowUpdate(false);
    DBG_Score->SetAllowAddNew(false);
    DBG_Score->SetAllowDelete(false);
    DBG_Score->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBG_Score->setSelectionMode(QAbstractItemView::SingleSelection);
    DBG_Score->verticalHeader()->hide();
    // The same row height Form_Resize uses to fit whole rows; the two have to stay equal.
    DBG_Score->verticalHeader()->setDefaultSectionSize(Twips::ToPixelsY(GridRowHeight));
    DBG_Score->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    Twips::Place(DBG_Score, 15, GridTopWithPins, MinWidth - 150, 2565);

    QObject::connect(data_score, &DataControl::Reposition, this, [this] { data_score_Reposition(); });
    // An edit is stored as soon as the cell is left; see storeEdit.
    QObject::connect(data_score, &DataControl::RowValuesChanged, this, [this](int) {
        // One edit may raise this signal several times; storeQueued_ lets a single call into the
        // queue. The store is queued so that it runs after the control has finished its own signal
        // handling.
        if (!storeQueued_ && data_score->DataChanged()) {
            storeQueued_ = true;
            QMetaObject::invokeMethod(this, [this] { storeEdit(); }, Qt::QueuedConnection);
        }
    });
}

void Form_Score::buildMenus()
{
    menu_file = AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
    // The menu items call the same handlers as the buttons, with the same index, so both ways run
    // the same checks.
    menu_text = AddMenuItem(menu_file, QStringLiteral("menu_text"), QStringLiteral("テキストで出力(&T)"),
                            [this] { Cmd_Prn_Click(1); });
    menu_html = AddMenuItem(menu_file, QStringLiteral("menu_html"), QStringLiteral(" ＨＴＭＬ で出力(&H)"),
                            [this] { Cmd_Prn_Click(2); });
    menu_print = AddMenuItem(menu_file, QStringLiteral("menu_print"), QStringLiteral("印刷（プリンタへ出力）(&P)"),
                             [this] { Cmd_Prn_Click(0); });
    AddMenuSeparator(menu_file, QStringLiteral("menu_line1"));
    menu_del[0] = AddMenuItem(menu_file, QStringLiteral("menu_del"), QStringLiteral("　　　　 レコードの削除"),
                              [this] { Cmd_OK_Click(1); }, 0);
    menu_del[1] = AddMenuItem(menu_file, QStringLiteral("menu_del"), QStringLiteral("表示全レコードの削除"),
                              [this] { Cmd_OK_Click(3); }, 1);
    AddMenuSeparator(menu_file, QStringLiteral("menu_line2"));
    menu_off = AddMenuItem(menu_file, QStringLiteral("menu_off"), QStringLiteral("戻る(&X)"), [this] { Cmd_OK_Click(2); });
    menu_view = AddMenuCommand(QStringLiteral("menu_view"), QStringLiteral("表示する(&V)"), [this] { Cmd_OK_Click(0); });
    menu_h = AddMenuCommand(QStringLiteral("menu_h"), QStringLiteral("ヘルプ(&H)"), [this] { menu_h_Click(); });
    // There is nothing to output or delete before a list is loaded. listRows enables these items
    // and resetListing disables them again.
    for (QAction* item : {menu_text, menu_html, menu_print, menu_del[0], menu_del[1]})
        item->setEnabled(false);
}

// ---- lifecycle ----------------------------------------------------------------------

void Form_Score::Form_Load()
{
    // Filling the player list moves its row, which would otherwise run DBG_Sensyu_RowClick for a
    // choice nobody made.
    loading_ = true;
    for (DataControl* chooser : {Data_Sensyu, data_srs, Data_Siai}) {
        // Each table has its own try, so one that cannot be read is reported and the others are
        // still loaded.
        try {
            chooser->Refresh();
        } catch (const dao::DbError& e) {
            DataControl::ReportDatabaseFailure(e);
        }
    }
    // Everybody at start, whatever the player list's first row is.
    Txt_Sensyu->setText(QStringLiteral("0"));
    loading_ = false;

    // A stored text that is no number counts as missing: the fallback is used, and 0 if that
    // cannot be read either.
    auto number = [](const QString& key, const QString& fallback) {
        return Numbers::textToSingle(SettingsStore::GetSetting(QStringLiteral("form"), key, fallback))
            .value_or(Numbers::textToSingle(fallback).value_or(0));
    };
    SetWidth(number(QStringLiteral("score_width"), QStringLiteral("9400")));
    SetHeight(number(QStringLiteral("score_height"), QStringLiteral("5880")));
    chk_pin->setChecked(number(QStringLiteral("score_pin"), QStringLiteral("1")) != 0);
    // The order matters: the pin switch is set first, placeGrid then sets the list's top by it,
    // and Form_Resize keeps that top while it works out the height.
    placeGrid();
    Form_Resize();
    Draw_pins();
}

void Form_Score::Form_Activate()
{
    // Set before the bookmark is restored, so that the row change this causes is not taken for a
    // move made while the user was away.
    active_ = true;
    if (Form_Wait* wait = Form_Wait::loadedInstance())
        wait->Hide();
    // The choosers read their tables again (a night may have been saved since)
    // and stay on the row they showed.
    refreshChooser(data_srs, QStringLiteral("シーズンID"));
    refreshChooser(Data_Siai, QStringLiteral("試合ID"));
    // Back to the row the scorecard hand-off started from, when the list was
    // moved while the user was away; a row the user chose stays current.
    if (movedWhileAway_ && CardPageCaller == CardPageCallerTag && !CardPageBookmark.isEmpty()
        && data_score->IsOpen()) {
        try {
            data_score->SetBookmark(CardPageBookmark);
        } catch (const dao::DbError&) {
            // The row is gone (deleted meanwhile): the current row stays.
        }
    }
    movedWhileAway_ = false;
}

void Form_Score::Form_Deactivate()
{
    // From here until the next activation, a row change in the list is noted in movedWhileAway_.
    active_ = false;
    const QString form = QStringLiteral("Form");
    // Saved in twips as plain number text, the form that Form_Load reads back.
    SettingsStore::SaveSetting(form, QStringLiteral("score_width"), NumberForms::plainSingle(Width()));
    SettingsStore::SaveSetting(form, QStringLiteral("score_height"), NumberForms::plainSingle(Height()));
    SettingsStore::SaveSetting(form, QStringLiteral("score_pin"), chk_pin->isChecked() ? QStringLiteral("1")
                                                                                        : QStringLiteral("0"));
    // score_left and score_top are saved by the window's position memory.
}

bool Form_Score::eventFilter(QObject* watched, QEvent* event)
{
    // The close box hides the window as "戻　る" does: its choices and list stay.
    if (watched == SubWindow() && event->type() == QEvent::Close) {
        // The event is ignored and also reported as handled, so Qt neither closes the subwindow
        // nor passes the event on.
        event->ignore();
        closeWindow();
        return true;
    }
    return ChildWindow::eventFilter(watched, event);
}

void Form_Score::Form_Resize()
{
    // SetWidth and SetHeight below can raise another resize; resizing_ stops that inner call.
    // Before the subwindow exists there is no size to work from.
    if (resizing_ || !SubWindow())
        return;
    resizing_ = true;
    if (Width() < MinWidth) {
        SetWidth(MinWidth);
    } else if (Height() < MinHeight) {
        SetHeight(MinHeight);
    }
    const double width = Width();
    const double height = Height();
    // The present height is the default and stays when the window is too low to leave room under
    // the base.
    int gridHeight = DBG_Score->height();
    // The list's height is a whole number of rows.
    const double base = chk_pin->isChecked() ? BaseWithPins : BaseWithoutPins;
    // With pins and a height of 5880, 2680 twips remain, which is 13.7 rows. Thirteen rows of
    // 195.0236 plus 30 give about 2565, the height buildList starts with. Without pins 3560
    // remain, so 18 rows fit.
    if (width >= MinWidth && height > base)
        gridHeight = Twips::ToPixelsY(std::floor((height - base) / GridRowHeight) * GridRowHeight + 30);
    DBG_Score->setGeometry(DBG_Score->x(), DBG_Score->y(), Twips::ToPixelsX(width - 150), gridHeight);
    Cmd_OK[2]->move(Twips::ToPixelsX(width - CloseFromRight), Cmd_OK[2]->y());
    DBG_Score->viewport()->update();
    resizing_ = false;
}

// Moves the list but leaves its height alone: without pins it goes up by 880 twips, and the caller
// must run Form_Resize afterwards to use the room gained.
void Form_Score::placeGrid()
{
    const bool pins = chk_pin->isChecked();
    Pct_flame->SetVisible(pins);
    Label3->setVisible(pins);
    DBG_Score->move(DBG_Score->x(), Twips::ToPixelsY(pins ? GridTopWithPins : GridTopWithoutPins));
}

void Form_Score::closeWindow()
{
    // A finished report is not kept while the window is hidden; showing the list again with the
    // print switch on builds a new one.
    discardReport();
    Hide();
}

// ---- the player and match choices --------------------------------------------------------

void Form_Score::resetListing()
{
    // Run when the choice of player changes. The output and delete commands work on the loaded
    // list, which may not match the new choice, so they go until listRows has run again. The rows
    // in the grid are left as they are.
    for (QWidget* w : {static_cast<QWidget*>(Txt_Siai[0]), static_cast<QWidget*>(Txt_Siai[1]),
                       static_cast<QWidget*>(Lbl_Siai[0]), static_cast<QWidget*>(Lbl_Siai[1])})
        w->hide();
    Opt_Siai[0]->setChecked(true);
    // Checking the button by code does not run its handler, and without this call SiaiMode would
    // keep the old season or match choice.
    Opt_Siai_Click(0);
    for (QPushButton* b : Cmd_Prn)
        b->hide();
    Cmd_OK[1]->hide();
    Cmd_OK[3]->hide();
    cmd_html_score->hide();
    Frm_record->hide();
    // The menu items of the hidden commands go with them.
    for (QAction* item : {menu_text, menu_html, menu_print, menu_del[0], menu_del[1]})
        item->setEnabled(false);
}

void Form_Score::Opt_score_Click(int Index)
{
    DBG_Sensyu->hide();
    resetListing();
    if (Index == 0) {
        // Only the filter value changes; the player list's row stays as stored.
        Txt_Sensyu->setText(QStringLiteral("0"));
        return;
    }
    DBG_Sensyu->show();
    // The player highlighted in the list is the one chosen.
    Data_Sensyu->RefreshBound();
}

void Form_Score::DBG_Sensyu_RowClick()
{
    // The new ID reaches Txt_Sensyu through its binding, so all that is left is to drop the
    // choices made for the previous player.
    resetListing();
}

void Form_Score::Opt_Siai_Click(int Index)
{
    // Read by listRows as the match choice: 0 all, 1 one season, 2 one match.
    SiaiMode = uint8_t(Index);
    const bool season = Index == 1;
    const bool match = Index == 2;
    Txt_Siai[0]->setVisible(season);
    Lbl_Siai[0]->setVisible(season);
    Txt_Siai[1]->setVisible(match);
    // Labels 1 to 3 describe a match; label 0 belongs to the season choice.
    for (int i = 1; i <= 3; ++i)
        Lbl_Siai[i]->setVisible(match);
    Label1->setVisible(match);
    for (QPushButton* b : cmd_mov)
        b->setVisible(season || match);
    if (!season && !match)
        return;
    // To the newest season or match, as stored now.
    DataControl* chooser = season ? data_srs : Data_Siai;
    try {
        chooser->Requery();
        // An empty table has no last row to go to. A database error is reported and the choice
        // itself stands.
        if (chooser->RowCount() > 0)
            chooser->MoveLast();
    } catch (const dao::DbError& e) {
        DataControl::ReportDatabaseFailure(e);
    }
}

void Form_Score::showSeasonLabels()
{
    Lbl_Siai[0]->setText(DataControl::TextOf(data_srs->Value(QStringLiteral("シーズン名"))));
}

void Form_Score::showMatchLabels()
{
    Lbl_Siai[1]->setText(DataControl::TextOf(Data_Siai->Value(QStringLiteral("試合日"))));
    // With Label1 between them, the season and the number in it read as a pair: match 3 of season
    // 5 shows as 5 － 3.
    Lbl_Siai[2]->setText(DataControl::TextOf(Data_Siai->Value(QStringLiteral("シーズンID"))));
    Lbl_Siai[3]->setText(DataControl::TextOf(Data_Siai->Value(QStringLiteral("試合"))));
}

void Form_Score::refreshChooser(DataControl* chooser, const QString& keyField)
{
    if (!chooser->IsOpen())
        return;
    // The key has to be taken before Requery, which reads the rows anew and does not keep the
    // position.
    const QVariant key = chooser->Value(keyField);
    try {
        chooser->Requery();
        // Builds a criterion such as シーズンID = 12. The value stands without quotes, so the key
        // field must be numeric. A null key means there was no row to return to.
        if (!key.isNull())
            chooser->FindFirst(keyField + QStringLiteral(" = ") + DataControl::TextOf(key));
    } catch (const dao::DbError&) {
        // A table that cannot be read again leaves the chooser as it was read last.
    }
}

void Form_Score::cmd_mov_Click(int Index)
{
    // Stays null when all matches are chosen, and the step then ends without doing anything.
    DataControl* chooser = nullptr;
    QLineEdit* shown = nullptr;
    if (Opt_Siai[1]->isChecked()) {
        chooser = data_srs;
        shown = Txt_Siai[0];
    } else if (Opt_Siai[2]->isChecked()) {
        chooser = Data_Siai;
        shown = Txt_Siai[1];
    }
    if (!chooser || !chooser->IsOpen())
        return;
    // Events still waiting are handled first, so that the number shown and the current row are up
    // to date when the target is worked out.
    QApplication::processEvents();
    // The target is worked out from the button, the ID shown, the current row and the row count.
    // No value means there is nowhere to go and the chooser stays put.
    const std::optional<int> target =
        ScoreBook::StepTarget(ScoreBook::StepButton(Index), Numbers::leadingNumber(shown->text()),
                              chooser->CurrentRow(), chooser->RowCount());
    if (target) {
        try {
            chooser->MoveTo(*target);
        } catch (const dao::DbError&) {
        }
    }
    QApplication::processEvents();
}

// ---- commands -------------------------------------------------------------------------

void Form_Score::Cmd_OK_Click(int Index)
{
    // Every command first shows or hides "印刷" by the print switch.
    const bool printable = Chk_Prn->isChecked();
    // Runs for the delete and close commands as well. For a new list, listRows disables the button
    // again until a report has been written.
    Cmd_Prn[0]->setVisible(printable);
    if (printable)
        Cmd_Prn[0]->setEnabled(true);
    switch (Index) {
    case 0: listRows(); break;
    case 1: deleteCurrent(); break;
    case 2: closeWindow(); break;
    case 3: deleteAll(); break;
    default: break;
    }
}

// Opens the list into local variables first, so a failed read leaves the window untouched. After
// that come the old report, the commands, the new report if wanted, and last the hand-over to
// data_score.
void Form_Score::listRows()
{
    std::shared_ptr<dao::Database> db;
    std::unique_ptr<dao::Recordset> list;
    // Joins both choices: the player ID, "0" for everybody, and the season or match ID that
    // SiaiMode selects.
    const QString criterion = ScoreBook::Criterion(Txt_Sensyu->text(), ScoreBook::MatchChoice(SiaiMode),
                                                   Txt_Siai[0]->text(), Txt_Siai[1]->text());
    try {
        db = dao::Database::Open(DatabaseFile);
        list = ScoreBook::OpenList(*db, criterion);
    } catch (const dao::DbError& e) {
        // The list stays as it was; the user is told that nothing was read.
        DataControl::ReportDatabaseFailure(e);
        return;
    }
    // A report built for an earlier list is never printed for this one, and
    // a list without rows has nothing to print.
    discardReport();
    // Printing stays off unless a report is written below, which needs both a row in the list and
    // the print switch.
    Cmd_Prn[0]->setEnabled(false);
    menu_print->setEnabled(false);
    // Whether the list has a row, without reading them all.
    if (!list->AtEOF()) {
        Frm_record->show();
        Cmd_OK[1]->show();
        Cmd_OK[3]->show();
        cmd_html_score->show();
        menu_del[0]->setEnabled(true);
        menu_del[1]->setEnabled(true);
        // The report must be written while this function still holds the recordset; SetRecordset
        // takes it away further down. It can take a while, hence the waiting window.
        if (Chk_Prn->isChecked()) {
            Form_Wait::instance().Show();
            ScoreBook::WriteReport(*list, report_);
            Cmd_Prn[0]->show();
            Cmd_Prn[0]->setEnabled(true);
            menu_print->setEnabled(true);
            Form_Wait::instance().Hide();
        }
        Cmd_Prn[1]->show();
        Cmd_Prn[2]->show();
        menu_text->setEnabled(true);
        menu_html->setEnabled(true);
    }
    try {
        // The control receives the connection along with the recordset. deleteAll and Draw_pins
        // later get that database from it.
        data_score->SetRecordset(db, std::move(list));
    } catch (const dao::DbError& e) {
        DataControl::ReportDatabaseFailure(e);
        return;
    }
    DBG_Score->show();
    DBG_Score->setFocus();
}

void Form_Score::deleteCurrent()
{
    if (!askTwice(FirstQuestionOne))
        return;
    // Without an open list or a current row there is nothing to delete, and a row still being
    // added is not stored yet.
    if (!data_score->IsOpen() || !data_score->HasCurrent() || data_score->Adding())
        return;
    try {
        data_score->Delete();
    } catch (const dao::DbError&) {
        Ui::MsgBox(DeleteFailed);
        return;
    }
    // Kept in step with the deleted row but never below zero: from 0 it stays 0.
    DataCount = std::max<int32_t>(0, DataCount - 1);
}

void Form_Score::deleteAll()
{
    if (!askTwice(FirstQuestionAll))
        return;
    // The delete commands go before the work starts and come back if it fails.
    Cmd_OK[1]->hide();
    Cmd_OK[3]->hide();
    menu_del[0]->setEnabled(false);
    menu_del[1]->setEnabled(false);

    int count = 0;
    bool failed = false;
    if (data_score->IsOpen() && data_score->RowCount() > 0) {
        const std::shared_ptr<dao::Database> db = data_score->Database();
        // Makes data_score_Reposition return at once, so the pins are not redrawn for each row on
        // its way out.
        deletingAll_ = true;
        {
            // Every listed game or none: one transaction around the deletes.
            // The list is walked from its end, so that each delete is quick.
            const QSignalBlocker quiet(data_score);
            try {
                // This stands outside the inner try: if the transaction cannot begin, there is
                // nothing to roll back and the error goes straight to the outer catch.
                db->BeginTrans();
                try {
                    // Deleting from the end leaves the numbers of the remaining rows unchanged:
                    // three rows go as 2, 1, 0.
                    for (int row = data_score->RowCount() - 1; row >= 0; --row) {
                        data_score->MoveTo(row);
                        data_score->Delete();
                        ++count;
                    }
                    db->CommitTrans();
                } catch (const dao::DbError&) {
                    // Undoes the deletes made so far, then passes the error on so that the outer
                    // catch marks the whole run as failed.
                    db->Rollback();
                    throw;
                }
            } catch (const dao::DbError&) {
                failed = true;
                // The rollback brought the rows back, so those counted so far do not count as
                // deleted.
                count = 0;
            }
        }
        deletingAll_ = false;
        try {
            // The list shows what is stored now.
            data_score->Requery();
        } catch (const dao::DbError&) {
        }
    }
    if (failed) {
        // Nothing was deleted: the list and its commands stay.
        Cmd_OK[1]->show();
        Cmd_OK[3]->show();
        menu_del[0]->setEnabled(true);
        menu_del[1]->setEnabled(true);
        Ui::MsgBox(DeleteFailed);
        return;
    }
    // After a failure this is not reached, so the count changes only with deletes that were
    // committed.
    DataCount = std::max<int32_t>(0, DataCount - count);
    // The emptied grid is hidden until listRows shows it again. The message puts the number before
    // the text, as in 12件のデータを削除しました。 With no list open it says 0.
    DBG_Score->hide();
    Ui::MsgBox(NumberForms::plain(count) + DeletedAll);
}

void Form_Score::Chk_edit_Click()
{
    // Opens or closes editing for the grid as a whole; the locks buildList set on single columns
    // are separate from this.
    DBG_Score->SetAllowUpdate(Chk_edit->isChecked());
}

// An edited cell is stored at once, through the list's join into the game's
// own row. A value its column refuses is not stored: the user is told, and
// the row shows what is stored.
void Form_Score::storeEdit()
{
    // Cleared first, so that a change arriving while this one is stored can queue a call of its
    // own.
    storeQueued_ = false;
    // The call comes from the queue, and by then the list may be closed or the edit already stored
    // or cancelled.
    if (!data_score->IsOpen() || !data_score->DataChanged())
        return;
    // Taken before the update, because CancelUpdate puts the stored value back and the message
    // quotes what was typed.
    const QString typed = DBG_Score->CellText(DBG_Score->Row(), DBG_Score->Col());
    try {
        data_score->UpdateRecord();
    } catch (const dao::DbError&) {
        data_score->CancelUpdate();
        Ui::Beep();
        Ui::MsgBox(EditRefused.arg(typed));
    }
}

void Form_Score::chk_pin_Click()
{
    // In this order, since Form_Resize takes over the top that placeGrid sets.
    placeGrid();
    Form_Resize();
}

void Form_Score::menu_h_Click()
{
    Ui::OpenHelpPage(QStringLiteral("svh_score.htm"));
}

// ---- the list's current row and the pin diagrams -------------------------------------------

void Form_Score::data_score_Reposition()
{
    if (deletingAll_)
        return;
    // A move while another window is active is noted here, and Form_Activate then decides whether
    // to return to the bookmark.
    if (!active_)
        movedWhileAway_ = true;
    // Must come before Draw_pins, which finds the game by this text.
    txt_ID->setText(DataControl::TextOf(data_score->Value(data_score->CurrentRow(), ScoreBook::Col::ID)));
    Draw_pins();
}

void Form_Score::Draw_pins()
{
    // The list's own connection is used when there is one; otherwise the diagrams are read by file
    // name.
    const std::shared_ptr<dao::Database> db = data_score->Database();
    Pct_flame->SetShapes(db ? PinDiagrams::Draw_pins(*db, txt_ID->text())
                            : PinDiagrams::Draw_pins(txt_ID->text(), DatabaseFile));
}

// ---- outputs ----------------------------------------------------------------------------

void Form_Score::discardReport()
{
    report_.Clear();
}

void Form_Score::Cmd_Prn_Click(int Index)
{
    switch (Index) {
    case 0:
        // Disabled while the job is sent. After a success it stays off, as the report is cleared
        // and there is nothing left to print until a new one is built.
        Cmd_Prn[0]->setEnabled(false);
        if (Printer::EndDoc(report_)) {
            report_.Clear();
            menu_print->setEnabled(false);
        } else {
            // Not printed (no printer, or it refused the job): the report
            // stays, so that the user can try again.
            Cmd_Prn[0]->setEnabled(true);
        }
        break;
    case 1: WindowOpeners::OpenScoreBookText(); break;
    case 2: WindowOpeners::OpenScoreSheetPage(); break;
    default: break;
    }
}

void Form_Score::cmd_html_score_Click()
{
    // An empty list has nothing to hand over.
    if (!data_score->IsOpen() || data_score->RowCount() == 0 || !data_score->HasCurrent())
        return;
    // Caller, bookmark and count are set before the page is opened, so that they already describe
    // this list when it starts. Form_Activate uses the same bookmark to find the row again.
    CardPageCaller = CardPageCallerTag;
    CardPageBookmark = data_score->Bookmark();
    CardPageCount = data_score->RowCount();
    WindowOpeners::OpenScoreCardPage();
}
