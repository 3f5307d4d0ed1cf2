/*
 * Forms the score entry window: it lays out the sheet, the input-mode frame, the handicap bar, the
 * frame diagrams, the commands and the menus around one ScoreSheetModel. Clicks run into the
 * model, and its changed signal brings the frame title and the diagrams up to date. The record on
 * view is chosen by the shared CurSlot and CurGame; New_score brings them into range, shows that
 * record, marks its slot in the lineup and ends with the automatic save. Loading empties the sheet
 * and then offers recovery, while closing by the title bar only hides the window and keeps the
 * night in memory.
 */
#include "entry/forms/form_main.h"

#include "entry/forms/BallBox.h"
#include "platform/gui/ClickLabel.h"
#include "entry/forms/EntryControls.h"
#include "entry/forms/Form_Player.h"
#include "entry/forms/FrameDiagram.h"
#include "entry/forms/InputCheck.h"
#include "entry/forms/RisingScrollBar.h"
#include "entry/forms/ScoreEntryLink.h"
#include "entry/forms/ScoreSheetPanel.h"
#include "entry/score/ScoreSheetModel.h"
#include "platform/gui/UserInterface.h"
#include "platform/gui/data/PlainGrid.h"
#include "platform/settings/SettingsStore.h"
#include "platform/text/NumberForms.h"
#include "shared/SharedState.h"

#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {

const QString FormSection = QStringLiteral("form");

// Designed layout in twips.
constexpr double SheetLeft = 120;
constexpr double SheetTop = 780;
constexpr double DiagramTop = 2040;
// Three rows of commands start here, 510 twips apart: 2760, 3270 and 3780, the last one ending at
// 4230.
constexpr double CommandTop = 2760;
constexpr double CommandWidth = 1560;
constexpr double CommandHeight = 450;
constexpr double CommandStep = 510;
// Clears the command columns, the last of which ends at 120 + 2 * 1620 + 1560 = 4920.
constexpr double ModeFrameLeft = 5130;
constexpr double ModeFrameTop = 2700;
constexpr double ModeFrameWidth = 4000;
constexpr double ModeFrameHeight = 2070;
constexpr double MarkPanelLeft = 120;   // inside Frame_Mode
constexpr double MarkPanelTop = 300;

// Joins UTF-8 texts into the lines of one message, with a carriage return between them and none at
// the end: two parts give one break.
QString lines(std::initializer_list<const char*> parts)
{
    QStringList texts;
    for (const char* part : parts)
        texts << QString::fromUtf8(part);
    return texts.join(QLatin1Char('\r'));
}

// The question of both clearing commands: OK and Cancel, Cancel preselected.
bool confirmed(const QString& text)
{
    return Ui::MsgBox(text, {.buttons = Ui::Buttons::OkCancel,
                             .icon = Ui::Icon::Exclamation,
                             .defaultButton = 2,
                             .systemModal = true})
           == Ui::Answer::Ok;
}

} // namespace

form_main::form_main()
    : ChildForm({.name = QStringLiteral("form_main"),
                 .caption = QStringLiteral("スコア入力"),
                 .positionPrefix = QStringLiteral("main"),
                 .clientWidth = 11880,
                 .clientHeight = 4950})
{
    // The model comes first because buildControls reads its mode caption and hands it to the sheet
    // panel and the diagrams. The window is its parent and so deletes it.
    model_ = new ScoreSheetModel(this);
    buildControls();
    // Needs the finished controls: the menu actions copy the button pointers at this moment, so a
    // button created later would be clicked through an unset pointer.
    buildMenus();
    // Created last, because it receives the whole window with its controls and menus in place.
    entry_ = new EntryControls(*this);
}

form_main::~form_main() = default;

void form_main::buildControls()
{
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSize(11);

    // Label row and the player / game row.
    const std::array<QString, 5> labelTexts{QStringLiteral("次の　ゲーム"), QStringLiteral("選手"),
                                            QStringLiteral("Prev   Next"), QStringLiteral("HDCP"),
                                            QStringLiteral("前の　ゲーム")};
    // The indexes do not follow the places on screen: 0 is the next game at the right and 4 the
    // previous game at the left. Label 3, the handicap, is placed further down, once the width of
    // the sheet is known.
    for (int i = 0; i < 5; ++i) {
        Label2[i] = AddControl<ClickLabel>(QStringLiteral("Label2"), i);
        Label2[i]->setText(labelTexts[i]);
    }
    Twips::Place(Label2[1], 120, 60, 960, 240);
    Twips::Place(Label2[2], 3600, 60, 1560, 240);
    for (int i : {0, 4}) {
        Label2[i]->setAlignment(Qt::AlignCenter);
        Label2[i]->setCursor(Qt::PointingHandCursor);
    }
    Twips::Place(Label2[4], 5400, 300, 1200, 390);
    Twips::Place(Label2[0], 8100, 300, 1200, 390);

    Txt_junban = AddControl<QLineEdit>(QStringLiteral("Txt_junban"));
    Txt_SEN = AddControl<QLineEdit>(QStringLiteral("Txt_SEN"));
    Txt_GAM = AddControl<QLineEdit>(QStringLiteral("Txt_GAM"));
    // These boxes only display. New_score fills all three and ScoreEntryLink::HandOff the name and
    // the game; without focus they cannot draw the keyboard away from the ball boxes.
    for (QLineEdit* box : {Txt_junban, Txt_SEN, Txt_GAM}) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setFont(bold);
    }
    Txt_junban->setAlignment(Qt::AlignCenter);
    Txt_GAM->setAlignment(Qt::AlignCenter);
    Twips::Place(Txt_junban, 120, 300, 480, 390);
    Twips::Place(Txt_SEN, 630, 300, 2850, 390);
    Twips::Place(Txt_GAM, 7050, 300, 600, 390);

    // The order up, down, left, right is shared with the tips and with the four items of
    // menu_move, which click these buttons by index.
    const std::array<Qt::ArrowType, 4> slotArrows{Qt::UpArrow, Qt::DownArrow, Qt::LeftArrow, Qt::RightArrow};
    const std::array<QString, 4> slotTips{QStringLiteral("上の選手へ (↑)"), QStringLiteral("下の選手へ (↓)"),
                                          QStringLiteral("左の選手へ (←)"), QStringLiteral("右の選手へ (→)")};
    for (int i = 0; i < 4; ++i) {
        Pct_moveSEN[i] = AddControl<QToolButton>(QStringLiteral("Pct_moveSEN"), i);
        Pct_moveSEN[i]->setArrowType(slotArrows[i]);
        Pct_moveSEN[i]->setToolTip(slotTips[i]);
        Pct_moveSEN[i]->setFocusPolicy(Qt::NoFocus);
        Twips::Place(Pct_moveSEN[i], 3600 + i * 390, 300, 360, 390);
    }
    const std::array<QString, 2> gameTips{QStringLiteral("前のゲームへ (RollDown)"),
                                          QStringLiteral("次のゲームへ (RollUp)")};
    // Left to right the row reads: label 4, arrow 0 at 6630, the game box at 7050, arrow 1 at
    // 7680, label 0.
    for (int i = 0; i < 2; ++i) {
        Pct_moveGAM[i] = AddControl<QToolButton>(QStringLiteral("Pct_moveGAM"), i);
        Pct_moveGAM[i]->setArrowType(i == 0 ? Qt::LeftArrow : Qt::RightArrow);
        Pct_moveGAM[i]->setToolTip(gameTips[i]);
        Pct_moveGAM[i]->setFocusPolicy(Qt::NoFocus);
        Twips::Place(Pct_moveGAM[i], i == 0 ? 6630 : 7680, 300, 390, 390);
    }

    // The input-mode frame; the mark panel is built with the sheet into it.
    Frame_Mode = AddControl<QGroupBox>(QStringLiteral("Frame_Mode"));
    Frame_Mode->setTitle(model_->modeCaption());
    Twips::Place(Frame_Mode, ModeFrameLeft, ModeFrameTop, ModeFrameWidth, ModeFrameHeight);
    connect(model_, &ScoreSheetModel::changed, this, [this] {
        if (Frame_Mode->title() != model_->modeCaption())
            Frame_Mode->setTitle(model_->modeCaption());
        // This handler walks Pct_flame, which is filled only near the end of this method, so no
        // step before that loop may make the model emit changed.
        for (FrameDiagram* diagram : Pct_flame) {
            diagram->setEnabled(model_->frameClickable(diagram->frame()));
            diagram->update();
        }
    });

    // Frame_Mode is passed as the parent of the mark panel, so the mark buttons land in the frame
    // while the sheet stays in the window.
    panel_ = new ScoreSheetPanel(model_, this, Frame_Mode);
    panel_->move(Twips::ToPixelsX(SheetLeft), Twips::ToPixelsY(SheetTop));
    // The panel must have its final size here, since the handicap bar, its label and its OK button
    // are placed from the panel's width below.
    panel_->adjustSize();
    panel_->markPanel()->move(Twips::ToPixelsX(MarkPanelLeft), Twips::ToPixelsY(MarkPanelTop));
    panel_->markPanel()->adjustSize();
    // Txt_MARK and Txt_score are further pointers to the panel's own boxes, not copies; the panel
    // creates them and they live and go with it.
    for (int b = 0; b < 22; ++b)
        Txt_MARK[b] = panel_->ballBox(b);
    for (int i = 0; i < 12; ++i)
        Txt_score[i] = panel_->scoreBox(i);
    // Found by object name, so this depends on the panel having been built and on the button
    // keeping the name "Cmd_spl"; otherwise the pointer is null.
    Cmd_spl = findChild<QPushButton*>(QStringLiteral("Cmd_spl"));

    PinPanel = new QWidget(Frame_Mode);
    PinPanel->setObjectName(QStringLiteral("PinPanel"));
    // Lies in the same frame as the mark panel, shifted to the right by PinPanelOffset. It is 4000
    // - 240 = 3760 twips wide and 2070 - 330 = 1740 high.
    Twips::Place(PinPanel, MarkPanelLeft + PinPanelOffset, 240, ModeFrameWidth - 240, ModeFrameHeight - 330);

    // The handicap bar beside the sheet: its top end is 200.
    const double sheetRight = SheetLeft + Twips::FromPixelsX(panel_->width());
    VSc_Hcp = AddControl<RisingScrollBar>(QStringLiteral("VSc_Hcp"));
    VSc_Hcp->SetRange(-100, 200);
    VSc_Hcp->setSingleStep(1);
    VSc_Hcp->setPageStep(10);
    // Set before Change is connected, so that preparing the bar cannot write a handicap into the
    // model.
    VSc_Hcp->SetValue(0);
    Twips::Place(VSc_Hcp, sheetRight + 90, SheetTop, 255, 840);
    connect(VSc_Hcp, &RisingScrollBar::Change, this, [this] { VSc_Hcp_Change(); });
    Twips::Place(Label2[3], sheetRight - 420, 300, 900, 390);
    Label2[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmd_HDCP_OK = AddControl<QPushButton>(QStringLiteral("cmd_HDCP_OK"));
    cmd_HDCP_OK->setText(QStringLiteral("OK"));
    cmd_HDCP_OK->setFocusPolicy(Qt::NoFocus);
    Twips::Place(cmd_HDCP_OK, sheetRight - 15, SheetTop + 870, 450, 300);

    // The twelve frame diagrams under the sheet: frames 1..9 under their
    // frames, the tenth frame and its two extension racks side by side.
    for (int f = 0; f < 12; ++f) {
        Pct_flame[f] = new FrameDiagram(model_, f, this);
        // The sheet's frames are 900 twips wide. Index 0 lands at 120 + 175 = 295 and index 8 at
        // 7495; the last three stand 585 apart at 8220, 8805 and 9390.
        const double left = f <= 8 ? SheetLeft + 900 * f + 175 : SheetLeft + 8100 + 585 * (f - 9);
        Twips::Place(Pct_flame[f], left, DiagramTop, FrameDiagram::Size, FrameDiagram::Size);
        // Frames 1 to 9 in full-width figures, as the sheet names them; frame 10 in two plain ones.
        static const char16_t* const names[12] = {u"第１フレーム", u"第２フレーム", u"第３フレーム", u"第４フレーム",
                                                  u"第５フレーム", u"第６フレーム", u"第７フレーム", u"第８フレーム",
                                                  u"第９フレーム", u"第10フレーム", u"延長フレーム１", u"延長フレーム２"};
        Pct_flame[f]->setToolTip(QString::fromUtf16(names[f]));
    }

    // Commands: three columns on the left, the mode switch on the right.
    auto command = [this](const QString& name, int index, const QString& caption, const QString& tip,
                          double column, double row) {
        // An index of -1 marks a command that stands alone; the others are numbered from 0 and
        // pass that number to their handler.
        auto* button = AddControl<QPushButton>(name, index);
        button->setText(caption);
        button->setToolTip(tip);
        button->setFocusPolicy(Qt::NoFocus);
        // Columns are 1560 + 60 = 1620 twips apart, so column 2 starts at 120 + 3240 = 3360.
        Twips::Place(button, 120 + column * (CommandWidth + 60), CommandTop + row * CommandStep, CommandWidth,
                     CommandHeight);
        return button;
    };
    Cmd_KEISAN = command(QStringLiteral("Cmd_KEISAN"), -1, QStringLiteral("計　算 (&C)"),
                         QStringLiteral("得点計算をします(Alt+C)"), 0, 0);
    Cmd_INFO = command(QStringLiteral("Cmd_INFO"), -1, QStringLiteral("チェック"), QString(), 0, 1);
    // The button takes no focus, so a ball box still being typed in would not notice the click;
    // the model is told first, and only then does the check read the sheet.
    connect(Cmd_INFO, &QPushButton::clicked, this, [this] {
        model_->focusLeavesBoxes();
        Cmd_INFO_Click();
    });
    // Cmd_Kojin, like Cmd_TOKEI and Cmd_Mode below, gets no click handler in this method. Menu
    // items that click such a button run whatever is connected to it.
    Cmd_Kojin = command(QStringLiteral("Cmd_Kojin"), -1, QStringLiteral("選手情報 (&Info)"),
                        QStringLiteral("入力中の選手情報を見ます(Att+I)"), 0, 2);
    const std::array<QString, 3> dataCaptions{QStringLiteral("出力"), QStringLiteral("入力"),
                                              QStringLiteral("自動保存")};
    for (int i = 0; i < 3; ++i) {
        // The index chooses the action: 0 writes out, 1 reads in, 2 saves automatically. New_score
        // calls number 2 itself, so the numbers must stay as they are.
        Cmd_Data_IO[i] = command(QStringLiteral("Cmd_Data_IO"), i, dataCaptions[i], QString(), 1, i);
        connect(Cmd_Data_IO[i], &QPushButton::clicked, this, [this, i] { Cmd_Data_IO_Click(i); });
    }
    Cmd_CAN[0] = command(QStringLiteral("Cmd_CAN"), 0, QStringLiteral("マーク全消去"), QString(), 2, 0);
    Cmd_CAN[1] = command(QStringLiteral("Cmd_CAN"), 1, QStringLiteral("メニューに戻る"), QString(), 2, 1);
    Cmd_TOKEI = command(QStringLiteral("Cmd_TOKEI"), -1, QStringLiteral("統計へ (&Save)"),
                        QStringLiteral("入力を終了し統計処理をします(Alt+E)"), 2, 2);
    for (int i = 0; i < 2; ++i)
        connect(Cmd_CAN[i], &QPushButton::clicked, this, [this, i] { Cmd_CAN_Click(i); });
    // As with the check, the focus is given up before scoring. Form_Activate calls
    // Cmd_KEISAN_Click directly and so scores without this step.
    connect(Cmd_KEISAN, &QPushButton::clicked, this, [this] {
        model_->focusLeavesBoxes();
        Cmd_KEISAN_Click();
    });

    Cmd_Mode = AddControl<QPushButton>(QStringLiteral("Cmd_Mode"));
    Cmd_Mode->setText(QStringLiteral("入力切替え(&ModeChange)"));
    Cmd_Mode->setToolTip(QStringLiteral("入力モードを切り替えます (Alt+M)"));
    Cmd_Mode->setFocusPolicy(Qt::NoFocus);
    // Starts right of the mode frame at 5130 + 4000 + 120 = 9250 and ends at 11770, within the
    // client width of 11880.
    Twips::Place(Cmd_Mode, ModeFrameLeft + ModeFrameWidth + 120, CommandTop, 2520, CommandHeight);
}

void form_main::buildMenus()
{
    // A menu item forwards to its command by clicking the command's control.
    auto clicks = [](QAbstractButton* button) { return [button] { button->click(); }; };

    menu_file = AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
    // Qt ignores click() on a disabled button, so an item built with clicks does nothing while its
    // button is disabled.
    menu_OK = AddMenuItem(menu_file, QStringLiteral("menu_OK"), QStringLiteral("統計へ(&N)"), clicks(Cmd_TOKEI));
    AddMenuSeparator(menu_file, QStringLiteral("menu_sep1"));
    menu_data[0] = AddMenuItem(menu_file, QStringLiteral("menu_data"), QStringLiteral("データ書き出し"),
                               [this] { menu_data_Click(0); }, 0);
    menu_data[1] = AddMenuItem(menu_file, QStringLiteral("menu_data"), QStringLiteral("データ読み込み"),
                               [this] { menu_data_Click(1); }, 1);
    AddMenuSeparator(menu_file, QStringLiteral("menu_sep2"));
    // Calls the procedure directly, so the question about abandoning the night comes up just as it
    // does from the button.
    menu_cancel = AddMenuItem(menu_file, QStringLiteral("menu_cancel"), QStringLiteral("メニューに戻る(&X)"),
                              [this] { Cmd_CAN_Click(1); });

    menu_edit = AddMenu(QStringLiteral("menu_edit"), QStringLiteral("編集(&E)"));
    menu_clear = AddMenuItem(menu_edit, QStringLiteral("menu_clear"), QStringLiteral("マーク全消去"),
                             [this] { Cmd_CAN_Click(0); });
    menu_keisan = AddMenuItem(menu_edit, QStringLiteral("menu_keisan"), QStringLiteral("計算"), clicks(Cmd_KEISAN));
    menu_input = AddMenuItem(menu_edit, QStringLiteral("menu_input"), QStringLiteral("入力情報"), clicks(Cmd_INFO));
    menu_jofo = AddMenuItem(menu_edit, QStringLiteral("menu_jofo"), QStringLiteral("選手情報"), clicks(Cmd_Kojin));

    menu_ido = AddMenu(QStringLiteral("menu_ido"), QStringLiteral("移動(&M)"));
    const std::array<QString, 4> moves{QStringLiteral("一人　前へ"), QStringLiteral("一人　後へ"),
                                       QStringLiteral("一列　前へ"), QStringLiteral("一列　後へ")};
    for (int i = 0; i < 4; ++i)
        menu_move[i] = AddMenuItem(menu_ido, QStringLiteral("menu_move"), moves[i], clicks(Pct_moveSEN[i]), i);
    AddMenuSeparator(menu_ido, QStringLiteral("menu_sep3"));
    menu_game[0] = AddMenuItem(menu_ido, QStringLiteral("menu_game"), QStringLiteral("１ゲーム　前へ"),
                               clicks(Pct_moveGAM[0]), 0);
    menu_game[1] = AddMenuItem(menu_ido, QStringLiteral("menu_game"), QStringLiteral("１ゲーム　後へ"),
                               clicks(Pct_moveGAM[1]), 1);

    menu_h = AddMenuCommand(QStringLiteral("menu_h"), QStringLiteral("ヘルプ(&H)"), [this] { menu_h_Click(); });
}

QPushButton* form_main::Cmd_MARK(int code) const
{
    return panel_->markButton(code);
}

// ---- lifecycle -------------------------------------------------------------------------

void form_main::Form_Load()
{
    // Raised over the whole load and lowered as the last step, so that code running in between can
    // tell loading from normal use.
    loading_ = true;
    placeBesideLineup();
    // Without a stored setting the default "1" chooses mark mode. For another value the mode
    // button is clicked, so the switch takes the same path as a user's click.
    if (SettingsStore::GetSetting(FormSection, QStringLiteral("main_mode"), QStringLiteral("1")) == QStringLiteral("1"))
        model_->setModeCaption(MarkModeCaption);
    else
        Cmd_Mode->click();
    // The sheet of the night is emptied when the window loads; the first
    // ball box of the shown game takes the input.
    INIT();
    // Follows INIT, so the input starts in the first box of a sheet that is already empty.
    model_->setFocusToBox(0);
    // An unsaved night of the same date is offered before anything is written.
    offerRecovery();
    loading_ = false;
}

void form_main::placeBesideLineup()
{
    // A position the user left is kept. The first time, the window opens
    // below the lineup instead of over it, so that the lineup stays in view.
    if (!SettingsStore::GetSetting(FormSection, QStringLiteral("main_Top"), QString()).isEmpty())
        return;
    // Asks only for a lineup that already exists; without one the window keeps its default place.
    const Form_Player* lineup = Form_Player::loadedInstance();
    if (!lineup)
        return;
    const QMdiSubWindow* frame = lineup->SubWindow();
    // The top goes 60 twips below the lineup's lower edge: at 15 twips a pixel, a lineup at 0 and
    // 300 pixels high gives 4500 + 60 = 4560. The lower limit of 25 holds if the lineup has been
    // moved off the top. The left side is not touched.
    SetTop(std::max(25.0, Twips::FromPixelsY(frame->y() + frame->height()) + 60));
}

void form_main::Form_Unload(int& Cancel)
{
    (void)Cancel;
    // The layer saves main_left and main_top.
    SettingsStore::SaveSetting(QStringLiteral("Form"), QStringLiteral("main_mode"),
                               model_->isMarkMode() ? QStringLiteral("1") : QStringLiteral("0"));
}

// Runs each time the window becomes active. As New_score ends with the automatic save, every
// activation triggers that too.
void form_main::Form_Activate()
{
    // The boxes take the current record's own entries before it is scored.
    ScoreSheetModel::Operation op(*model_);
    // The order counts: the boxes are filled from the record, then scored, and only then does
    // New_score show the record with its results.
    model_->ShowFullTexts();
    Cmd_KEISAN_Click();
    New_score();
}

bool form_main::eventFilter(QObject* watched, QEvent* event)
{
    // Only the close event of this window's own frame is caught; all others go on to the base
    // class.
    if (watched == SubWindow() && event->type() == QEvent::Close) {
        // Closed by its title bar the window only steps aside: the night stays
        // in memory and in its backup, and the lineup, whose "スコア入力へ"
        // brings the sheet back, is the way on.
        event->ignore();
        // The window is hidden, not unloaded, so the model and its entries stay. The lineup comes
        // forward only if it is loaded.
        Hide();
        if (Form_Player* lineup = Form_Player::loadedInstance())
            lineup->Show();
        return true;
    }
    return ChildWindow::eventFilter(watched, event);
}

// ---- showing a record ------------------------------------------------------------------

void form_main::New_score()
{
    // When New_score is called from Form_Activate, this operation opens inside the one already
    // running there.
    ScoreSheetModel::Operation op(*model_);
    // A slot without a player shows slot 0.
    if (CurSlot < 0 || CurSlot > std::min<int>(LastSlot, Sheet.lastSlot()) || size_t(CurSlot) >= SlotName.size()
        || SlotName[CurSlot].left(6) == QStringLiteral("選手名未入力"))
        CurSlot = 0;
    // CurGame is shared state, so falling back to the first game holds for the rest of the program
    // too, not only for this display.
    if (CurGame < 0 || CurGame > Sheet.maxGame())
        CurGame = 0;

    // Slot 0 may lack a name as well when SlotName is empty, so the size is tested once more and
    // the box then stays blank.
    Txt_SEN->setText(size_t(CurSlot) < SlotName.size() ? SlotName[CurSlot] : QString());
    // Slots and games count from 0 inside and from 1 on screen: CurGame 0 is shown as game 1.
    Txt_GAM->setText(NumberForms::blankSigned(CurGame + 1));
    Txt_junban->setText(NumberForms::blankSigned(CurSlot + 1));
    model_->ShowRecord();
    // Entry 11 of FrameScore is the handicap of the record, the same index as its box
    // Txt_score(11).
    showHandicapBar(Sheet(CurSlot, CurGame).FrameScore[11]);

    // The lineup highlights the slot shown; its current cell stays. A lineup
    // that is not loaded is never loaded from here (that would empty it).
    if (Form_Player* lineup = Form_Player::loadedInstance()) {
        // Six slots make a row and the cells count from 1: slot 8 gives row 8 / 6 + 1 = 2 and
        // column 8 % 6 + 1 = 3.
        const int row = CurSlot / 6 + 1;
        const int col = CurSlot % 6 + 1;
        lineup->Grd_LN->SetSelection(row, col, row, col);
    }

    // Comes last, after the slot and the game have been brought into range and shown.
    Cmd_Data_IO_Click(2);
}

void form_main::showHandicapBar(int handicap)
{
    // The bar holds -100..200; a handicap beyond shows at the bar's end. Setting
    // the bar changes no handicap: the record keeps its own.
    const QSignalBlocker quiet(VSc_Hcp);
    // A handicap of 250 puts the bar at 200. Were Change not blocked, VSc_Hcp_Change would write
    // that 200 back into the record.
    VSc_Hcp->SetValue(std::clamp(handicap, VSc_Hcp->Min(), VSc_Hcp->Max()));
}

// Also called by ScoreEntryLink::HandOff when the lineup loses the activation, after the name and
// game boxes have been set.
void form_main::clear_score()
{
    model_->clear_score();
}

// Reached when the bar is moved outside showHandicapBar, above all by the user; Value() has
// already turned the negated position back into the handicap.
void form_main::VSc_Hcp_Change()
{
    model_->setHandicap(VSc_Hcp->Value());
}

// ---- commands --------------------------------------------------------------------------

void form_main::Cmd_CAN_Click(int Index)
{
    if (Index == 0) {
        // Clears only after OK; on Cancel the game stays as it is. Both the button and the edit
        // menu come through here, so neither skips the question.
        if (confirmed(lines({"画面のマークを全て消します。", "よろしいですか？"})))
            model_->ClearGame();
    } else if (Index == 1) {
        // AbandonNight unloads this very window, so nothing after it may use the window's members.
        if (ScoreEntryLink::ConfirmAbandon())
            ScoreEntryLink::AbandonNight();
    }
}

// The menu knows only 0 and 1, writing out and reading in; the automatic save has no item.
void form_main::menu_data_Click(int Index)
{
    Cmd_Data_IO_Click(Index);
}

void form_main::menu_h_Click()
{
    Ui::OpenHelpPage(QStringLiteral("svh_mark.htm"));
}

// These procedures hold no logic of their own: the model does the work, and its changed signal
// brings the result back to the display.
void form_main::INIT() { model_->INIT(); }
void form_main::fl_check() { model_->fl_check(); }
void form_main::Clear_Mark() { model_->Clear_Mark(); }
void form_main::Cmd_KEISAN_Click() { model_->Cmd_KEISAN_Click(); }
void form_main::Cmd_MARK_Click(int Index) { model_->Cmd_MARK_Click(Index); }
void form_main::Cmd_spl_Click() { model_->Cmd_spl_Click(); }
void form_main::split_check() { model_->split_check(); }
// The exception among these forwards: the check is run by InputCheck, which is given the model to
// work on.
void form_main::Cmd_INFO_Click() { InputCheck::Cmd_INFO_Click(*model_); }
