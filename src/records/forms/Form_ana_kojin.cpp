#include "records/forms/Form_ana_kojin.h"

#include "frame/forms/Form_Wait.h"
#include "platform/db/Database.h"
#include "platform/gui/PictureBox.h"
#include "platform/gui/UserInterface.h"
#include "platform/text/Numbers.h"
#include "records/forms/Form_Kojin.h"
#include "records/forms/ChartReplay.h"
#include "shared/SharedState.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

#include <cmath>

namespace {

const QString DatabaseFile = QStringLiteral("skorvik.mdb");
const QString Everybody = QStringLiteral("全　員");
constexpr double PicLeft = 555;
constexpr double PicTop = 440;
constexpr double PicWidth = 6000;
constexpr double PicHeight = 3105;
constexpr double ClientHeight = 3900;

// A long value (everybody's pins pass a million) is written smaller rather
// than cut off at the label's left edge.
void fitCaption(QLabel* label)
{
    QFont font = label->parentWidget()->font();
    for (double size = font.pointSizeF(); size > 5; size -= 0.5) {
        font.setPointSizeF(size);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= label->width())
            break;
    }
    label->setFont(font);
}

} // namespace

Form_ana_kojin::Form_ana_kojin()
    : ChildForm({.name = QStringLiteral("Form_ana_kojin"),
                 .caption = QStringLiteral("個人成績の分析グラフ"),
                 .positionPrefix = QStringLiteral("ana_kojin"),
                 .clientWidth = 6720,
                 .clientHeight = ClientHeight})
{
    buildControls();
    menu_OK = AddMenuCommand(QStringLiteral("menu_OK"), QStringLiteral("グラフ描画"), [this] { menu_OK_Click(); });
    menu_back = AddMenuCommand(QStringLiteral("menu_back"), QStringLiteral("戻る"), [this] { menu_back_Click(); });
}

void Form_ana_kojin::buildControls()
{
    Label1 = AddControl<QLabel>(QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("統計項目"));
    Twips::Place(Label1, 1680, 120, 975, 255);
    cmb_what = AddControl<QComboBox>(QStringLiteral("cmb_what"));
    cmb_what->addItems(TrendGraph::Entries());
    cmb_what->setCurrentIndex(-1);
    cmb_what->setMaxVisibleItems(10);
    Twips::Place(cmb_what, 2520, 60, 2175, 315);
    // Below the visible area: the graph is drawn by choosing a statistic or by the menu.
    Cmd_OK = AddControl<QPushButton>(QStringLiteral("Cmd_OK"));
    Cmd_OK->setText(QStringLiteral("グラフ表示"));
    Twips::Place(Cmd_OK, 4320, 4320, 1575, 615);
    cmd_back = AddControl<QPushButton>(QStringLiteral("cmd_back"));
    cmd_back->setText(QStringLiteral("戻　る (&C)"));
    Twips::Place(cmd_back, 4920, 0, 1575, 375);
    lbl_sensyu = AddControl<QLabel>(QStringLiteral("lbl_sensyu"));
    lbl_sensyu->setAlignment(Qt::AlignCenter);
    lbl_sensyu->setText(Everybody);
    Twips::Place(lbl_sensyu, 120, 105, 1455, 255);

    Pic = AddControl<PictureBox>(QStringLiteral("Pic"));
    Twips::Place(Pic, PicLeft, PicTop, PicWidth, PicHeight);
    Pic->SetBackColor(0xFFFFFF);
    for (int i = 0; i < 11; ++i) {
        Lbl_tate[i] = AddControl<QLabel>(QStringLiteral("Lbl_tate"), i);
        Lbl_tate[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    hideValueLabels();
    for (int i = 0; i < 6; ++i) {
        Lbl_yoko[i] = AddControl<QLabel>(QStringLiteral("Lbl_yoko"), i);
        Twips::Place(Lbl_yoko[i], PicLeft + i * 1000 - 50, 3550, 615, 255);
    }

    connect(cmb_what, &QComboBox::activated, this, [this] { cmb_what_Click(); });
    connect(Cmd_OK, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });
    connect(cmd_back, &QPushButton::clicked, this, [this] { cmd_back_Click(); });
}

void Form_ana_kojin::hideValueLabels()
{
    // Below the client area, out of sight.
    for (QLabel* label : Lbl_tate) {
        label->setText(QString());
        Twips::Place(label, 0, ClientHeight, 495, 195);
        label->setVisible(true);
    }
}

void Form_ana_kojin::leaveOutCrowdedLabels()
{
    // Grid lines closer together than a label is high (a player's points, most
    // of everybody's counts) would stack the labels into an unreadable pile.
    // Going up from 0, a label that would overlap the last one kept is left out,
    // so that every label shown can be read and stands beside its own line.
    const QLabel* kept = nullptr;
    for (QLabel* label : Lbl_tate) {
        if (label->text().isEmpty())
            continue;
        const bool clear = !kept || label->geometry().bottom() <= kept->geometry().top();
        label->setVisible(clear);
        if (clear)
            kept = label;
    }
}

void Form_ana_kojin::SetPlayer(int16_t playerId, const QString& name)
{
    player_ = playerId;
    lbl_sensyu->setText(name);
}

std::optional<int16_t> Form_ana_kojin::Player() const
{
    // The records window is read only when it is open: reading it would load it unseen.
    if (Form_Kojin* records = Form_Kojin::loadedInstance())
        return Numbers::toInt16(Numbers::leadingNumber(records->Txt_Sensyu[0]->text()));
    return player_;
}

bool Form_ana_kojin::OfEverybody() const
{
    const auto player = Player();
    return AllPlayersList != 0 || !player || *player == 0;
}

void Form_ana_kojin::Form_Load()
{
    placeBesideRecords();
}

void Form_ana_kojin::placeBesideRecords()
{
    // Opened from the individual records for the player chosen there, the graph
    // would at the default place (or any place over them) cover their player list
    // and the button that draws the next player, so it opens beside them when
    // there is room; a place the user chose that leaves them free is kept.
    Form_Kojin* records = Form_Kojin::loadedInstance();
    QMdiSubWindow* own = SubWindow();
    if (!records || !records->Visible() || !records->SubWindow() || !own || !own->parentWidget())
        return;
    const QRect beside = records->SubWindow()->geometry();
    if (!own->geometry().intersects(beside))
        return;
    if (beside.right() + 1 + own->width() > own->parentWidget()->width())
        return; // no room on the right: the restored place stays
    Move(records->Left() + records->Width(), records->Top());
}

void Form_ana_kojin::nameWhatIsDrawn(bool everybody)
{
    // The player is read from the individual records at every drawing; another
    // player chosen there since the graph opened must not be drawn under the
    // name of the first one.
    if (everybody)
        lbl_sensyu->setText(Everybody);
    else if (Form_Kojin* records = Form_Kojin::loadedInstance())
        lbl_sensyu->setText(records->Txt_Sensyu[1]->text());
}

void Form_ana_kojin::Form_Activate()
{
    if (OfEverybody())
        lbl_sensyu->setText(Everybody);
}

void Form_ana_kojin::Cmd_OK_Click()
{
    Form_Wait::instance().Show();
    const int statNo = cmb_what->currentIndex() + 1;
    if (statNo < 1) {
        Ui::MsgBox(QStringLiteral("統計項目が選択されていません"));
        Form_Wait::instance().Hide();
        return;
    }

    const bool everybody = OfEverybody();
    const int srsMax = SrsMax;
    TrendGraph::SeasonTable player, all;
    try {
        auto db = dao::Database::Open(DatabaseFile);
        if (!everybody)
            player = TrendGraph::ReadPlayer(*db, *Player(), srsMax);
        // Everybody's seasons are only drawn, or divided by, for everybody and for the share.
        if (everybody || statNo == 2)
            all = TrendGraph::ReadEverybody(*db, srsMax);
    } catch (const dao::DbError&) {
        Form_Wait::instance().Hide(); // nothing can be read: the area keeps what it showed
        return;
    }
    nameWhatIsDrawn(everybody);

    const double w = Pic->WidthTwips();
    const double h = Pic->HeightTwips();
    Pic->Scale(0, h, w, 0);
    Pic->Cls();
    last_ = TrendGraph::Draw(statNo, everybody, player, all, srsMax, w, h);

    for (QLabel* label : Lbl_yoko)
        label->setText(QString());
    ReplayShapes(*Pic, last_.ticks);
    for (const TrendGraph::SeasonLabel& s : last_.seasonLabels) {
        Lbl_yoko[size_t(s.label)]->setText(s.caption);
        Twips::Place(Lbl_yoko[size_t(s.label)], PicLeft + s.left, 3550, 615, 255);
    }
    if (last_.outcome == TrendGraph::Outcome::EverybodyShare) {
        hideValueLabels();
        Ui::MsgBox(QStringLiteral("全員による占有率は常に100%ですね。"));
        Form_Wait::instance().Hide();
        return;
    }
    if (last_.outcome != TrendGraph::Outcome::Drawn) {
        hideValueLabels();
        Form_Wait::instance().Hide();
        return;
    }

    hideValueLabels();
    ReplayShapes(*Pic, last_.grid);
    for (const TrendGraph::ValueLabel& v : last_.valueLabels) {
        QLabel* label = Lbl_tate[size_t(v.label)];
        label->setText(v.caption);
        Twips::Place(label, 0, PicTop + v.top, 495, 195);
        fitCaption(label);
    }
    leaveOutCrowdedLabels();
    Form_Wait::instance().Hide();
    ReplayShapes(*Pic, last_.line);
}

void Form_ana_kojin::cmb_what_Click()
{
    Cmd_OK_Click();
}

void Form_ana_kojin::menu_OK_Click()
{
    Cmd_OK_Click();
}

void Form_ana_kojin::cmd_back_Click()
{
    Unload();
}

void Form_ana_kojin::menu_back_Click()
{
    cmd_back_Click();
}
