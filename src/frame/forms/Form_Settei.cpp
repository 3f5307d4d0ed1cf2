/*
 * Builds the settings dialog and moves its values between the controls and the shared settings.
 * The constructor creates tab pages, command buttons and menus in code; Form_Load then fills the
 * controls from one SettingsDialogValues::Values. On the way back, values() collects the controls
 * into such a structure, refused() checks it, and Cmd_OK_Click hands it to Save or ApplyForThisRun
 * before it unloads the window. Until then edits live in the controls and, for the pin colours, in
 * swatch_. The database and export commands stand apart from this path and act at once.
 */
#include "frame/forms/Form_Settei.h"

#include <QFileInfo>

#include "frame/DatabaseMaintenance.h"
#include "frame/PlayerListExport.h"
#include "platform/gui/ClickLabel.h"
#include "frame/forms/SetteiControls.h"
#include "frame/forms/WindowOpeners.h"
#include "platform/db/DbError.h"
#include "platform/ProgramFolder.h"
#include "platform/files/FileOps.h"
#include "platform/gui/BgrColor.h"
#include "platform/gui/data/DataControl.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Lengths and positions in this dialog are twips; Twips::Place puts them on the widgets. PageWidth
// comes to 12480 - 600 = 11880.
constexpr double ClientWidth = 12480;
// The width of a group that spans a tab page.
constexpr double PageWidth = ClientWidth - 240 - 120 - 240;
constexpr double TabsHeight = 3600;
// The button row starts at 120 + 3600 + 120 = 3840, and the constructor derives the client height
// from it: 3840 + 600 + 120 = 4560. A change to TabsHeight therefore moves the buttons and resizes
// the window with it.
constexpr double CommandTop = 120 + TabsHeight + 120;

// The position counts from the parent's corner, so a group nested in another group is placed
// relative to that one. The Qt parent owns the box and deletes it.
QGroupBox* group(QWidget* parent, const QString& name, const QString& title, double l, double t, double w, double h)
{
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(name);
    Twips::Place(g, l, t, w, h);
    return g;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, double l, double t, double w, double h)
{
    auto* lbl = new QLabel(text, parent);
    lbl->setObjectName(name);
    Twips::Place(lbl, l, t, w, h);
    return lbl;
}

// Creates a named child widget and leaves text and place to the caller. The index belongs to
// controls that form an array and goes into the object name through ControlName; the default of -1
// stands for a single control.
template <class W>
W* control(QWidget* parent, const QString& name, int index = -1)
{
    W* w = new W(parent);
    w->setObjectName(ControlName(name, index));
    return w;
}

}

// The order of the build calls matters: a tab gets its index from the moment it is added, and
// refused() selects tabs by the enum Tab. A new page needs its build call and its enum entry at
// the same position. SSTab1 has to exist before the first of them.
Form_Settei::Form_Settei()
    : ChildForm({.name = QStringLiteral("Form_Settei"),
                 .caption = QStringLiteral("設定"),
                 .positionPrefix = QStringLiteral("set"),
                 .clientWidth = float(ClientWidth),
                 .clientHeight = float(CommandTop + 600 + 120)})
{
    SSTab1 = AddControl<QTabWidget>(QStringLiteral("SSTab1"));
    Twips::Place(SSTab1, 120, 120, ClientWidth - 240, TabsHeight);
    buildMarksTab();
    buildScoringTab();
    buildLimitsTab();
    buildBrowserTab();
    buildPinsTab();
    buildDatabaseTab();
    buildCommands();
    buildMenus();
}

QWidget* Form_Settei::addTab(const QString& caption)
{
    // Created without a parent because QTabWidget::addTab takes ownership of the page.
    auto* page = new QWidget;
    SSTab1->addTab(page, caption);
    return page;
}

// Ten boxes share the array Txt_Spl: 0 to 7 are the split marks for the digits 1 to 8, 8 is the
// spare and 9 the strike. Form_Load, values() and refused() use the same numbering for the marks.
void Form_Settei::buildMarksTab()
{
    QWidget* page = addTab(QStringLiteral("マークの設定"));
    QGroupBox* frame = group(page, QStringLiteral("Frame_mark"),
                             QStringLiteral("マークの設定　（入力できるのは漢字１文字・半角２文字までです）"),
                             120, 120, PageWidth, 2760);
    label(frame, QStringLiteral("Label_split"), QStringLiteral("スプリット"), 360, 780, 1200, 300);
    // The digits of the two labels stand above the boxes, one box per digit.
    constexpr double digitsLeft = 1680, step = 450;
    label(frame, QStringLiteral("Label_digits(0)"), QStringLiteral("1    2    3    4"), digitsLeft, 360, 2400, 270);
    label(frame, QStringLiteral("Label_digits(1)"), QStringLiteral("5    6    7    8"), digitsLeft, 1320, 2400, 270);
    for (int i = 0; i < 8; ++i) {
        Txt_Spl[i] = control<QLineEdit>(frame, QStringLiteral("Txt_Spl"), i);
        // Two rows of four. For i = 5 the column is 5 % 4 = 1, so the left edge is 1680 - 135 +
        // 450 = 1995, and the top is 1620 because i is not below 4: the box for the digit 6.
        Twips::Place(Txt_Spl[i], digitsLeft - 135 + (i % 4) * step, i < 4 ? 660 : 1620, 420, 375);
    }
    label(frame, QStringLiteral("Label_spare"), QStringLiteral("スペア"), 4320, 360, 1080, 270);
    Txt_Spl[8] = control<QLineEdit>(frame, QStringLiteral("Txt_Spl"), 8);
    Twips::Place(Txt_Spl[8], 4320, 660, 600, 375);
    label(frame, QStringLiteral("Label_strike"), QStringLiteral("ストライク"), 5640, 360, 1200, 270);
    Txt_Spl[9] = control<QLineEdit>(frame, QStringLiteral("Txt_Spl"), 9);
    Twips::Place(Txt_Spl[9], 5640, 660, 600, 375);
    for (int i = 0; i < 10; ++i) {
        Txt_Spl[i]->setAlignment(Qt::AlignCenter);
        // Without the filter eventFilter would not see these boxes lose the focus, and an overlong
        // mark would stay visible until the settings are saved or applied.
        Txt_Spl[i]->installEventFilter(this);
    }
}

// Places the points options, the data to show and the evaluation rules side by side in three
// groups.
void Form_Settei::buildScoringTab()
{
    QWidget* page = addTab(QStringLiteral("スコアの計算方法"));
    QGroupBox* points = group(page, QStringLiteral("Frame_point"), QStringLiteral("勝利ポイントのつけ方　"),
                              120, 120, 6240, 2280);
    // The two sets of radio buttons need separate parents. Qt makes radio buttons with the same
    // parent exclude one another, so in one common box a choice of method would clear the choice
    // of target.
    QGroupBox* calc = group(points, QStringLiteral("Frame_calc"), QStringLiteral("計算方法"), 120, 360, 2940, 1740);
    QGroupBox* target = group(points, QStringLiteral("Frame_target"), QStringLiteral("対象"), 3180, 360, 2940, 1740);
    // The position of a caption is the number stored as pointsMethod, and in the next array as
    // pointsTarget. Reordering the captions would change the meaning of settings already saved.
    const std::array<QString, 3> calcCaptions{QStringLiteral("上位加重（ＱＺＢ方式）"),
                                              QStringLiteral("リニア (人数-順位+1)"),
                                              QStringLiteral("そのつど入力する")};
    const std::array<QString, 3> targetCaptions{QStringLiteral("ハンデ込み最高点"), QStringLiteral("ハンデなし最高点"),
                                                QStringLiteral("ハンデなし平均点")};
    for (int i = 0; i < 3; ++i) {
        Opt_PntCalc[i] = control<QRadioButton>(calc, QStringLiteral("Opt_PntCalc"), i);
        Opt_PntCalc[i]->setText(calcCaptions[i]);
        Twips::Place(Opt_PntCalc[i], 180, 360 + i * 420, 2700, 330);
        Opt_PntTarget[i] = control<QRadioButton>(target, QStringLiteral("Opt_PntTarget"), i);
        Opt_PntTarget[i]->setText(targetCaptions[i]);
        Twips::Place(Opt_PntTarget[i], 180, 360 + i * 420, 2700, 330);
    }

    QGroupBox* shown = group(page, QStringLiteral("Frame_data"), QStringLiteral("表示するデータ"),
                             6480, 120, 1560, 2280);
    const std::array<QString, 2> dataCaptions{QStringLiteral(" 一般"), QStringLiteral("ポイント")};
    for (int i = 0; i < 2; ++i) {
        Chk_Data[i] = control<QCheckBox>(shown, QStringLiteral("Chk_Data"), i);
        Chk_Data[i]->setText(dataCaptions[i]);
        Twips::Place(Chk_Data[i], 180, 420 + i * 420, 1260, 330);
    }

    QGroupBox* rules = group(page, QStringLiteral("Frame_rule"), QStringLiteral("表示するデータの集計方法"),
                             8160, 120, 3240, 2280);
    Chk_rule[0] = control<QCheckBox>(rules, QStringLiteral("Chk_rule"), 0);
    Chk_rule[0]->setText(QStringLiteral("ｽﾌﾟﾘｯﾄをｽﾍﾟｱﾐｽに含まない"));
    Chk_STSP = control<QCheckBox>(rules, QStringLiteral("Chk_STSP"));
    Chk_STSP->setText(QStringLiteral("ｽﾄﾗｲｸ･ｽﾍﾟｱ表彰はｹﾞｰﾑ平均値"));
    // Chk_HCP is split over two pages: element 1 is made here, element 0 in buildLimitsTab. Both
    // pages must be built before the array is used as a whole.
    Chk_HCP[1] = control<QCheckBox>(rules, QStringLiteral("Chk_HCP"), 1);
    Chk_HCP[1]->setText(QStringLiteral("ｱﾍﾞﾚｰｼﾞ･ﾌﾞｰﾋﾞｰはﾊﾝﾃﾞを入れる"));
    // Gathers boxes from three different members so that one loop can stack them at 420, 840 and
    // 1260.
    QCheckBox* boxes[] = {Chk_rule[0], Chk_STSP, Chk_HCP[1]};
    for (int i = 0; i < 3; ++i)
        Twips::Place(boxes[i], 180, 420 + i * 420, 2940, 330);
}

void Form_Settei::buildLimitsTab()
{
    QWidget* page = addTab(QStringLiteral("データの上限"));
    QGroupBox* limits = group(page, QStringLiteral("Frame_max"), QStringLiteral("データの上限"), 120, 120, PageWidth, 1380);
    label(limits, QStringLiteral("Label_game"), QStringLiteral("最大ゲーム数"), 240, 420, 1320, 315);
    KAZ = control<QLineEdit>(limits, QStringLiteral("KAZ"));
    KAZ->setAlignment(Qt::AlignRight);
    Twips::Place(KAZ, 1620, 390, 720, 375);
    // Plain information: the number of people has no input control here and is not part of
    // values().
    label(limits, QStringLiteral("Label_people"),
          QStringLiteral("最大人数　　　３６人です。データ読み込み機能を使えば増やすことができます。"),
          240, 900, 7080, 315);

    QGroupBox* hcp = group(page, QStringLiteral("Frame_hcp"), QStringLiteral("スコア入力時のハンデ"),
                           120, 1620, PageWidth, 900);
    // The check box has no text of its own; the ClickLabel beside it carries the wording and
    // passes its clicks on, so that the text reacts as a check box caption would.
    Chk_HCP[0] = control<QCheckBox>(hcp, QStringLiteral("Chk_HCP"), 0);
    Twips::Place(Chk_HCP[0], 240, 420, 300, 315);
    auto* prompt = new ClickLabel(QStringLiteral("ハンデがマイナスの場合０以上の数の入力を促す"), hcp);
    prompt->setObjectName(QStringLiteral("Label_hcp"));
    Twips::Place(prompt, 600, 420, 6600, 315);
    QObject::connect(prompt, &ClickLabel::clicked, this, [this] { Chk_HCP[0]->toggle(); });
}

void Form_Settei::buildBrowserTab()
{
    QWidget* page = addTab(QStringLiteral("ヘルプ表示用のブラウザの設定"));
    cmd_filename = control<QPushButton>(page, QStringLiteral("cmd_filename"));
    cmd_filename->setText(QStringLiteral("ブラウザの設定　(場所と名前の指定)"));
    Twips::Place(cmd_filename, 120, 240, 4200, 495);
    QObject::connect(cmd_filename, &QPushButton::clicked, this, [this] { cmd_filename_Click(); });
    QGroupBox* frame = group(page, QStringLiteral("Frame_brw"),
                             QStringLiteral("ヘルプ用ブラウザの設定（ドライブ名からファイル名までフルパスで）"),
                             120, 960, PageWidth, 960);
    // The path can be typed here or filled in by cmd_filename_Click; values() takes whatever the
    // box holds.
    Txt_dir = control<QLineEdit>(frame, QStringLiteral("Txt_dir"));
    Twips::Place(Txt_dir, 240, 420, PageWidth - 480, 375);
}

// One column per pin state, each with a picture, a colour swatch and a file name. lbl_pin holds
// both kinds of label: i is the file name and 3 + i the swatch of the same state, so state 1 uses
// lbl_pin[1] and lbl_pin[4].
void Form_Settei::buildPinsTab()
{
    QWidget* page = addTab(QStringLiteral("ピン表示の設定"));
    QGroupBox* frame = group(page, QStringLiteral("Frame_pin"),
                             QStringLiteral("ピン表示の設定（表示イメージのファイル・縮小版イメージの色を設定）"),
                             120, 120, PageWidth, 2880);
    const std::array<QString, 3> captions{QStringLiteral("１投目で倒れたピンの表示"),
                                          QStringLiteral("２投目で倒れたピンの表示"),
                                          QStringLiteral("倒れなかったピンの表示")};
    for (int i = 0; i < 3; ++i) {
        // The columns start at 240, 4080 and 7920.
        const double left = 240 + i * 3840;
        label(frame, ControlName(QStringLiteral("Label_pin"), i), captions[i], left, 360, 3420, 300);
        pct_pin[i] = control<PinPictureBox>(frame, QStringLiteral("pct_pin"), i);
        pct_pin[i]->setCursor(Qt::PointingHandCursor);
        Twips::Place(pct_pin[i], left, 720, 1440, 720);
        // pct_pin_Click passes on to lbl_pin_Click, so a click on the picture opens the same file
        // choice as a click on the name below it.
        QObject::connect(pct_pin[i], &PinPictureBox::Click, this, [this, i] { pct_pin_Click(i); });

        // The colour of the same pin state in the small diagrams.
        lbl_pin[3 + i] = new ClickLabel(frame);
        lbl_pin[3 + i]->setObjectName(ControlName(QStringLiteral("lbl_pin"), 3 + i));
        lbl_pin[3 + i]->setFrameStyle(QFrame::Box | QFrame::Plain);
        // The swatch shows its colour through the Window role of its palette, which a label paints
        // by itself when this is switched on. Without it setSwatchColor would have no dependable
        // visible effect.
        lbl_pin[3 + i]->setAutoFillBackground(true);
        lbl_pin[3 + i]->setCursor(Qt::PointingHandCursor);
        lbl_pin[3 + i]->setToolTip(QStringLiteral("クリックすると色を選べます"));
        Twips::Place(lbl_pin[3 + i], left + 1620, 840, 480, 480);

        lbl_pin[i] = new ClickLabel(frame);
        lbl_pin[i]->setObjectName(ControlName(QStringLiteral("lbl_pin"), i));
        lbl_pin[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        lbl_pin[i]->setCursor(Qt::PointingHandCursor);
        lbl_pin[i]->setToolTip(QStringLiteral("クリックするとファイルを選べます"));
        Twips::Place(lbl_pin[i], left, 1560, 3600, 315);
    }
    // Connected after the loop above, when all six labels exist; the index captured here decides
    // in lbl_pin_Click between file and colour.
    for (int i = 0; i < 6; ++i)
        QObject::connect(lbl_pin[i], &ClickLabel::clicked, this, [this, i] { lbl_pin_Click(i); });
    auto* note = label(frame, QStringLiteral("Label_pinnote"),
                       QStringLiteral("ピンのイメージファイルは25*25ドットのサイズで背景色を&hE0E0E0のものを指定して下さい。"),
                       240, 2160, PageWidth - 480, 315);
    // Keeps the label from judging by the contents whether the note is markup.
    note->setTextFormat(Qt::PlainText);
}

// Nothing on this page belongs to values(): its buttons start their work directly, whatever is
// later done with the other settings.
void Form_Settei::buildDatabaseTab()
{
    QWidget* page = addTab(QStringLiteral("データベース（新規・変更等）"));
    QGroupBox* frame = group(page, QStringLiteral("Frame_db"), QStringLiteral("シーズン・選手・ハンデ"),
                             120, 120, 3600, 1260);
    Cmd_HDCP = control<QPushButton>(frame, QStringLiteral("Cmd_HDCP"));
    Cmd_HDCP->setText(QStringLiteral("設定画面へ"));
    Twips::Place(Cmd_HDCP, 240, 480, 3120, 495);
    cmd_cmpact = control<QPushButton>(page, QStringLiteral("cmd_cmpact"));
    cmd_cmpact->setText(QStringLiteral("データベース最適化とバックアップ"));
    Twips::Place(cmd_cmpact, 4080, 240, 3840, 600);
    cmd_4ce = control<QPushButton>(page, QStringLiteral("cmd_4ce"));
    cmd_4ce->setText(QStringLiteral("Skorvik for CE 用　出力"));
    Twips::Place(cmd_4ce, 4080, 1080, 3840, 600);
    QObject::connect(Cmd_HDCP, &QPushButton::clicked, this, [this] { Cmd_HDCP_Click(); });
    QObject::connect(cmd_cmpact, &QPushButton::clicked, this, [this] { cmd_cmpact_Click(); });
    QObject::connect(cmd_4ce, &QPushButton::clicked, this, [this] { cmd_4ce_Click(); });
}

// The buttons belong to the form and not to a page, so they stay in view on every tab. Their index
// is the argument of Cmd_OK_Click, the same 0, 1 and 2 that the menu items pass.
void Form_Settei::buildCommands()
{
    const std::array<QString, 3> captions{QStringLiteral("設定を保存する (&Save)"),
                                          QStringLiteral("今回のみ、　　　　　 この設定で行う。"),
                                          QStringLiteral("元に戻す")};
    for (int i = 0; i < 3; ++i) {
        // The middle caption is too long for one line, hence the wrapping button. The cast gives
        // both branches of the conditional the one type QPushButton*.
        Cmd_OK[i] = i == 1 ? static_cast<QPushButton*>(AddControl<WrappingButton>(QStringLiteral("Cmd_OK"), i))
                           : AddControl<QPushButton>(QStringLiteral("Cmd_OK"), i);
        Cmd_OK[i]->setText(captions[i]);
        Twips::Place(Cmd_OK[i], 120 + i * 2640, CommandTop, 2400, 600);
        QObject::connect(Cmd_OK[i], &QPushButton::clicked, this, [this, i] { Cmd_OK_Click(i); });
    }
}

void Form_Settei::buildMenus()
{
    menu_file = AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
    menu_save = AddMenuItem(menu_file, QStringLiteral("menu_save"), QStringLiteral("設定を保存する(&S)"),
                            [this] { Cmd_OK_Click(0); });
    menu_onlyone = AddMenuItem(menu_file, QStringLiteral("menu_onlyone"), QStringLiteral("今回のみ、この設定で行う"),
                               [this] { Cmd_OK_Click(1); });
    menu_cancel = AddMenuItem(menu_file, QStringLiteral("menu_cancel"), QStringLiteral("元に戻す(&B)"),
                              [this] { Cmd_OK_Click(2); });
    AddMenuSeparator(menu_file, QStringLiteral("menu_line1"));
    menu_set = AddMenuItem(menu_file, QStringLiteral("menu_set"), QStringLiteral("シーズン名・選手名・ハンデの設定"),
                           [this] { Cmd_HDCP_Click(); });
    AddMenuSeparator(menu_file, QStringLiteral("menu_line2"));
    menu_compact = AddMenuItem(menu_file, QStringLiteral("menu_compact"),
                               QStringLiteral("データベースの最適化とバックアップ(&C)"), [this] { menu_compact_Click(); });
    menu_h = AddMenuCommand(QStringLiteral("menu_h"), QStringLiteral("ヘルプ(&H)"), [this] { menu_h_Click(); });
}

// ---- filling and reading the controls --------------------------------------------------

void Form_Settei::Form_Load()
{
    // One snapshot fills all the controls, so they show a consistent state.
    const SettingsDialogValues::Values v = SettingsDialogValues::FromSharedState();
    Txt_dir->setText(v.browser);
    for (int i = 0; i < 10; ++i)
        Txt_Spl[i]->setText(v.marks[i]);
    KAZ->setText(v.games);
    Chk_HCP[0]->setChecked(v.hcpPrompt);
    Chk_Data[0]->setChecked(v.showAwards);
    Chk_Data[1]->setChecked(v.showPoints);
    Chk_rule[0]->setChecked(v.splitsNotMissed);
    Chk_STSP->setChecked(v.strikeSpareByAverage);
    Chk_HCP[1]->setChecked(v.averageWithHandicap);
    // A negative number means that no choice is stored; no button is then checked here. The same
    // holds for the method below.
    if (v.pointsTarget >= 0)
        Opt_PntTarget[v.pointsTarget]->setChecked(true);
    if (v.pointsMethod >= 0)
        Opt_PntCalc[v.pointsMethod]->setChecked(true);
    for (int i = 0; i < 3; ++i) {
        // Goes through setPinName and not straight to the label, so that the picture is loaded
        // along with the name.
        setPinName(i, v.pinNames[i]);
        setSwatchColor(3 + i, v.pinColors[i]);
    }
}

SettingsDialogValues::Values Form_Settei::values() const
{
    SettingsDialogValues::Values v;
    // Every mark as its box keeps it once left, also when a menu saves while a box has the focus.
    for (int i = 0; i < 10; ++i)
        v.marks[i] = SettingsDialogValues::LimitMark(Txt_Spl[i]->text());
    // Passed on as typed; whether it is acceptable is for SettingsDialogValues::Check to say.
    v.games = KAZ->text();
    v.hcpPrompt = Chk_HCP[0]->isChecked();
    v.showAwards = Chk_Data[0]->isChecked();
    v.showPoints = Chk_Data[1]->isChecked();
    v.splitsNotMissed = Chk_rule[0]->isChecked();
    v.strikeSpareByAverage = Chk_STSP->isChecked();
    v.averageWithHandicap = Chk_HCP[1]->isChecked();
    for (int i = 0; i < 3; ++i) {
        // The first checked button wins, and the number is set only while it is still negative.
        // This relies on a fresh Values starting with negative numbers; with no button checked the
        // number stays negative, which Form_Load reads as no choice.
        if (v.pointsTarget < 0 && Opt_PntTarget[i]->isChecked())
            v.pointsTarget = i;
        if (v.pointsMethod < 0 && Opt_PntCalc[i]->isChecked())
            v.pointsMethod = i;
        v.pinNames[i] = lbl_pin[i]->text();
        // Taken from swatch_ and not from the label's palette, so the stored number needs no
        // conversion back from a QColor.
        v.pinColors[i] = swatch_[i];
    }
    v.browser = Txt_dir->text();
    return v;
}

int32_t Form_Settei::SwatchColor(int index) const
{
    // Takes the label index, not the position in swatch_: 4 gives swatch_[1]. An index outside 3
    // to 5 gives 0, which is also the value of black.
    return index >= 3 && index <= 5 ? swatch_[index - 3] : 0;
}

// The index must be 3 to 5, as it is not checked here. The stored number and the painted colour
// change together; writing to one alone would let the screen and the saved value differ.
void Form_Settei::setSwatchColor(int index, int32_t color)
{
    swatch_[index - 3] = color;
    QPalette p = lbl_pin[index]->palette();
    p.setColor(QPalette::Window, BgrColor::ToQColor(color));
    lbl_pin[index]->setPalette(p);
}

void Form_Settei::setPinName(int index, const QString& name)
{
    // The text has to be set first, because lbl_pin_Change reads the file name from the label. The
    // call is made by hand, so code that sets a name on the label directly would leave the old
    // picture standing.
    lbl_pin[index]->setText(name);
    lbl_pin_Change(index);
}

void Form_Settei::lbl_pin_Change(int Index)
{
    if (Index >= 0 && Index < 3)
        pct_pin[Index]->LoadPicture(lbl_pin[Index]->text());
}

// Returns true when the caller must stop. In that case the user has already seen the message and
// the box at fault is ready to be overtyped.
bool Form_Settei::refused(const SettingsDialogValues::Values& v)
{
    const auto refusal = SettingsDialogValues::Check(v);
    if (!refusal)
        return false;
    Ui::Beep();
    Ui::MsgBox(refusal->message);
    // The index of the refusal counts only for marks. An index of 8, for instance, leads to the
    // spare box on the marks tab, while a refused number of games leads to KAZ on the limits tab.
    QLineEdit* box = refusal->control == SettingsDialogValues::Control::Games ? KAZ : Txt_Spl[refusal->index];
    // The page comes to the front before the focus is set, since a box on a hidden page cannot
    // take the keyboard at once.
    SSTab1->setCurrentIndex(refusal->control == SettingsDialogValues::Control::Games ? LimitsTab : MarksTab);
    box->setFocus();
    box->selectAll();
    return true;
}

// ---- commands ---------------------------------------------------------------------

void Form_Settei::Cmd_OK_Click(int Index)
{
    if (Index == 0 || Index == 1) {
        // The same snapshot is checked, shown and applied, so what passes the check is exactly
        // what is stored.
        const SettingsDialogValues::Values v = values();
        if (refused(v))
            return;
        // values() has already limited the marks; writing them back makes the boxes agree with
        // what is applied.
        for (int i = 0; i < 10; ++i)
            Txt_Spl[i]->setText(v.marks[i]);
        if (Index == 0)
            SettingsDialogValues::Save(v);
        else
            SettingsDialogValues::ApplyForThisRun(v);
    } else if (Index != 2) {
        // An unknown index leaves the window open. Index 2 passes by this branch and reaches
        // Unload with nothing applied, which is how the edits are dropped.
        return;
    }
    Unload();
}

// Watches the ten mark boxes for the loss of focus. The event is not consumed: it goes on to the
// base class, so the box still does its own work, such as hiding the cursor.
bool Form_Settei::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        for (int i = 0; i < 10; ++i)
            if (watched == Txt_Spl[i])
                Txt_Spl_LostFocus(i);
    }
    return ChildWindow::eventFilter(watched, event);
}

void Form_Settei::Txt_Spl_LostFocus(int Index)
{
    const QString limited = SettingsDialogValues::LimitMark(Txt_Spl[Index]->text());
    // Written only on a real change, because setText moves the cursor to the end and clears the
    // undo history even when the text is the same.
    if (limited != Txt_Spl[Index]->text())
        Txt_Spl[Index]->setText(limited);
}

// Serves both kinds of label: 0 to 2 choose a picture file, 3 to 5 a colour. Cancelling either
// dialog leaves name, picture and colour as they were.
void Form_Settei::lbl_pin_Click(int Index)
{
    if (Index >= 0 && Index < 3) {
        // The folder of the picture in use: the delivered ones stand beside the program.
        const QString current = lbl_pin[Index]->text().trimmed();
        // A name of nothing but blanks counts as empty and starts the choice in the program
        // folder.
        Cd.InitDir = current.isEmpty() ? ProgramFolder::path()
                                       : QFileInfo(ProgramFolder::ownFile(current)).absolutePath();
        Cd.FileName = lbl_pin[Index]->text();
        Cd.Filter = QStringLiteral("jpgファイル (*.jpg)|*.jpg|ビットマップファイル (*.bmp)|*.bmp");
        // Cd is shared by the commands of this window and keeps its fields between calls, so each
        // command sets or clears the ones it depends on before opening it.
        Cd.DialogTitle.clear();
        if (Cd.ShowOpen())
            setPinName(Index, Cd.FileName);
    } else if (Index >= 3 && Index <= 5) {
        // Starts the dialog from the colour now in use.
        Cd.Color = SwatchColor(Index);
        Cd.DialogTitle.clear();
        if (Cd.ShowColor())
            setSwatchColor(Index, Cd.Color);
    }
}

void Form_Settei::cmd_filename_Click()
{
    // Clears the folder that an earlier picture choice or export may have left in the shared
    // dialog.
    Cd.InitDir.clear();
    Cd.FileName = Txt_dir->text();
    Cd.Filter = QStringLiteral("exeファイル (*.exe)|*.exe");
    Cd.DialogTitle.clear();
    if (Cd.ShowOpen())
        Txt_dir->setText(Cd.FileName);
}

void Form_Settei::Cmd_HDCP_Click()
{
    // The settings dialog stays open behind it, with its edits neither saved nor dropped.
    WindowOpeners::OpenHandicapRegistry();
}

void Form_Settei::cmd_cmpact_Click()
{
    // Any answer other than OK ends the command before the database is touched.
    if (Ui::MsgBox(DatabaseMaintenance::Question(), {.buttons = Ui::Buttons::OkCancel, .defaultButton = 1})
        != Ui::Answer::Ok)
        return;
    // The work runs on this thread, so the window does not respond until it ends; the cursor tells
    // the user so. Override cursors form a stack, so this call needs exactly one
    // restoreOverrideCursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const DatabaseMaintenance::Result result = DatabaseMaintenance::Run(ProgramFolder::path());
    // The windows bound to the database still read and write the file as it
    // was, which is now gone: they open it again where it stands.
    if (result.outcome == DatabaseMaintenance::Outcome::Done)
        DataControl::ReopenAll();
    // Restored before the message box, which would otherwise show the wait cursor too. The
    // reopening above also comes before it, as the message box handles events again and bound
    // windows could then reach for their data.
    QApplication::restoreOverrideCursor();
    if (result.outcome != DatabaseMaintenance::Outcome::Done)
        Ui::Beep();
    Ui::MsgBox(DatabaseMaintenance::Message(result));
}

void Form_Settei::cmd_4ce_Click()
{
    Ui::MsgBox(QStringLiteral(" Skorvik for CE 用の選手名データを\r出力します。ファイルを指定して下さい。"));
    Cd.InitDir = ProgramFolder::path();
    Cd.FileName = QStringLiteral("skvce.txt");
    Cd.Filter = QStringLiteral("テキストファイル (*.txt)|*.txt|すべてのファイル (*.*)|*.*");
    Cd.DialogTitle.clear();
    // Cancelling ends the command with nothing read or written.
    if (!Cd.ShowSave())
        return;
    // The source is the database in the program folder, wherever the user chooses to put the text
    // file.
    const PlayerListExport::Result result = PlayerListExport::Write(
        FileOps::joinPath(ProgramFolder::path(), QStringLiteral("skorvik.mdb")), Cd.FileName);
    // Each outcome gets its own report. A database failure goes through DataControl with the
    // detail of the result; the two file failures differ in whether the file could be created at
    // all.
    switch (result.outcome) {
    case PlayerListExport::Outcome::Written:
        Ui::MsgBox(QStringLiteral("終了しました。"));
        break;
    case PlayerListExport::Outcome::DatabaseFailed:
        DataControl::ReportDatabaseFailure(dao::DbError(result.detail));
        break;
    case PlayerListExport::Outcome::FileNotCreated:
        Ui::Beep();
        Ui::MsgBox(QStringLiteral("ファイル名がおかしいようです。"));
        break;
    case PlayerListExport::Outcome::FileNotWritten:
        Ui::Beep();
        Ui::MsgBox(QStringLiteral("ファイルに書き込めませんでした。"));
        break;
    }
}

void Form_Settei::menu_h_Click()
{
    // One page for the whole dialog, whichever tab is in front.
    Ui::OpenHelpPage(QStringLiteral("svh_settei.htm"));
}
