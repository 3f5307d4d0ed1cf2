/*
 * Draws the points race of one season for its leading players, with a legend beside it. The scroll
 * bars write into the two text boxes, and cmd_p_srs_Click takes the season and the number of
 * players from those boxes, so typed numbers count as well. RaceChart::Read fetches the data,
 * RaceChart::Draw turns it into shapes and legend entries, and the button's handler paints them on
 * Pic and the Lbl_han labels. Activating the window refreshes the season limit and wipes the
 * chart, which then has to be drawn again.
 */
#include "records/forms/Form_ana_p.h"

#include "platform/db/Database.h"
#include "platform/gui/BgrColor.h"
#include "platform/gui/PictureBox.h"
#include "platform/gui/UserInterface.h"
#include "platform/text/NumberForms.h"
#include "platform/text/Numbers.h"
#include "records/RaceChart.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

#include <variant>

namespace {

const QString DatabaseFile = QStringLiteral("skorvik.mdb");
// In twips, used both to place the picture box and as the extent of the drawing, so that the chart
// fills the box. Changing a size here changes both together.
constexpr double PicWidth = 5055;
constexpr double PicHeight = 2895;
constexpr double PicLeft = 120;
constexpr double PicTop = 960;

// The text is white whatever the background, so a label with the background 0xFFFFFF shows nothing
// even if it has a caption. That is how unused legend labels are kept blank.
void setLabelColours(QLabel* label, int32_t back)
{
    label->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: white; }")
                             .arg(BgrColor::ToQColor(back).name()));
}

} // namespace

Form_ana_p::Form_ana_p()
    : ChildForm({.name = QStringLiteral("Form_ana_p"),
                 .caption = QStringLiteral("分析－優勝ポイント"),
                 .positionPrefix = QStringLiteral("yup_g"),
                 .clientWidth = 7200,
                 .clientHeight = 3975})
{
    buildControls();
    menu_close = AddMenuCommand(QStringLiteral("menu_close"), QStringLiteral("閉じる"), [this] { menu_close_Click(); });
}

void Form_ana_p::buildControls()
{
    // The sentence with room for the two numbers: 第 [season] シーズンの上位 [N] 名まで.
    Label1 = AddControl<QLabel>(QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("第　　　　　　　シーズンの上位　　　　　　　名まで"));
    Twips::Place(Label1, 120, 150, 4600, 255);
    Txt_srs = AddControl<QLineEdit>(QStringLiteral("Txt_srs"));
    Txt_srs->setText(QStringLiteral("1"));
    Twips::Place(Txt_srs, 330, 120, 1100, 315);
    Txt_nin = AddControl<QLineEdit>(QStringLiteral("Txt_nin"));
    Txt_nin->setText(QStringLiteral("3"));
    Twips::Place(Txt_nin, 2850, 120, 1100, 315);
    for (QLineEdit* box : {Txt_srs, Txt_nin})
        box->setAlignment(Qt::AlignRight);

    HScr_srs = AddControl<QScrollBar>(QStringLiteral("HScr_srs"));
    HScr_srs->setOrientation(Qt::Horizontal);
    // A single season until Form_Activate raises the maximum to what the database holds.
    HScr_srs->setRange(1, 1);
    HScr_srs->setValue(1);
    Twips::Place(HScr_srs, 330, 480, 1100, 255);
    HScr_nin = AddControl<QScrollBar>(QStringLiteral("HScr_nin"));
    HScr_nin->setOrientation(Qt::Horizontal);
    // The upper limit matches the ten legend labels made below, so raising it means adding labels
    // and changing the loops that count to 10.
    HScr_nin->setRange(1, 10);
    HScr_nin->setValue(3);
    Twips::Place(HScr_nin, 2850, 480, 1100, 255);
    for (QScrollBar* bar : {HScr_srs, HScr_nin}) {
        bar->setSingleStep(1);
        bar->setPageStep(1);
    }

    cmd_p_srs = AddControl<QPushButton>(QStringLiteral("cmd_p_srs"));
    cmd_p_srs->setText(QStringLiteral("グラフ描画 (&D)"));
    Twips::Place(cmd_p_srs, 4800, 90, 1260, 405);
    cmd_close = AddControl<QPushButton>(QStringLiteral("cmd_close"));
    cmd_close->setText(QStringLiteral("戻　る (&C)"));
    Twips::Place(cmd_close, 6120, 90, 960, 405);

    Pic = AddControl<PictureBox>(QStringLiteral("Pic"));
    Twips::Place(Pic, PicLeft, PicTop, PicWidth, PicHeight);
    Pic_han = AddControl<PictureBox>(QStringLiteral("Pic_han"));
    Twips::Place(Pic_han, PicLeft + PicWidth + 60, PicTop, 1455, PicHeight);
    // The labels are children of Pic_han, so their positions count from its corner. They wait at
    // LegendHiddenTop until a chart needs them.
    for (int i = 0; i < 10; ++i) {
        Lbl_han[i] = new QLabel(Pic_han);
        Lbl_han[i]->setObjectName(ControlName(QStringLiteral("Lbl_han"), i));
        Lbl_han[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Twips::Place(Lbl_han[i], 60, RaceChart::LegendHiddenTop, 1335, 255);
        setLabelColours(Lbl_han[i], 0xFFFFFF);
    }

    // Connected after the start values are set, so setup does not run the handlers. The texts "1"
    // and "3" above therefore have to agree with the bars by themselves.
    connect(HScr_srs, &QScrollBar::valueChanged, this, [this] { HScr_srs_Change(); });
    connect(HScr_nin, &QScrollBar::valueChanged, this, [this] { HScr_nin_Change(); });
    connect(cmd_p_srs, &QPushButton::clicked, this, [this] { cmd_p_srs_Click(); });
    connect(cmd_close, &QPushButton::clicked, this, [this] { cmd_close_Click(); });
}

// A negative top is a signal, not a position: each label then goes to its own row, LegendTop(i). A
// value of 0 or more puts all ten at that one height.
void Form_ana_p::resetLegend(double top)
{
    for (int i = 0; i < 10; ++i) {
        Lbl_han[i]->setText(QString());
        Twips::Place(Lbl_han[i], 60, top < 0 ? RaceChart::LegendTop(i) : top, 1335, 255);
        setLabelColours(Lbl_han[i], 0xFFFFFF);
    }
}

void Form_ana_p::Form_Activate()
{
    // The seasons there are; an empty table leaves the scroll bar at 1.
    int highest = 0;
    // A database error is passed over without a message. The maximum then rests on the seasons
    // read so far, or stays at 1 if there were none.
    try {
        auto db = dao::Database::Open(DatabaseFile);
        auto seasons = db->OpenRecordset(QStringLiteral("SELECT シーズンID FROM シーズン"), dao::RecordsetType::Snapshot);
        for (; !seasons->AtEOF(); seasons->MoveNext())
            highest = std::max(highest, seasons->Field(0).toInt());
    } catch (const dao::DbError&) {
    }
    // The highest season ID counts, not the number of rows: IDs 1, 2 and 5 give a maximum of 5. An
    // empty table gives max(0, 1) = 1.
    HScr_srs->setMaximum(std::max(highest, HScr_srs->minimum()));
    Pic->Cls();
    resetLegend(RaceChart::LegendHiddenTop);
}

void Form_ana_p::HScr_srs_Change()
{
    // The link runs one way: the bar fills the box, but typing in the box does not move the bar.
    Txt_srs->setText(NumberForms::plain(HScr_srs->value()));
}

void Form_ana_p::HScr_nin_Change()
{
    Txt_nin->setText(NumberForms::plain(HScr_nin->value()));
}

void Form_ana_p::cmd_p_srs_Click()
{
    // Clears the captions and colours of the previous chart first, since a chart with fewer
    // players would leave old entries in the labels it does not use.
    resetLegend(-1);
    // A text that gives no usable 16-bit number counts as 0 players wanted.
    const int wanted = int(Numbers::toInt16(Numbers::leadingNumber(Txt_nin->text())).value_or(0));
    RaceChart::Data data;
    try {
        auto db = dao::Database::Open(DatabaseFile);
        data = RaceChart::Read(*db, Txt_srs->text(), wanted);
    } catch (const dao::DbError&) {
        return; // the chart cannot be read: nothing is drawn
    }
    if (data.players() == 0) {
        Ui::MsgBox(QStringLiteral("参加選手がいません。"));
        return;
    }
    if (data.players() < wanted) {
        // When 8 are wanted and 5 took part, box and bar both go to 5. The box is set directly
        // because a bar already at 5 would emit no change and leave the typed 8 standing.
        Txt_nin->setText(NumberForms::plain(data.players()));
        HScr_nin->setValue(data.players());
    }

    const double h = PicHeight;
    const double w = PicWidth;
    // Scale and Draw get the same height and width, so the coordinates of the shapes fit the box;
    // the two calls must be changed together.
    Pic->Scale(0, h, w, 0);
    Pic->Cls();
    const RaceChart::Drawing drawing = RaceChart::Draw(data, h, w);
    // Painted in list order, so a later shape covers an earlier one where they overlap.
    for (const RaceChart::Shape& shape : drawing.shapes) {
        if (const auto* line = std::get_if<RaceChart::Line>(&shape)) {
            Pic->SetDrawStyle(line->dotted ? PictureBox::Dot : PictureBox::Solid);
            Pic->SetDrawWidth(line->width);
            Pic->Line(line->x1, line->y1, line->x2, line->y2, line->color);
        } else {
            // std::get throws if the shape is not a Circle, so a further kind of shape needs its
            // own branch before this one.
            const auto& circle = std::get<RaceChart::Circle>(shape);
            // The style is set for each shape because the box keeps the last one: after a dotted
            // line, a circle would otherwise get a dotted outline.
            Pic->SetDrawStyle(PictureBox::Solid);
            Pic->SetDrawWidth(circle.width);
            Pic->SetFillStyle(PictureBox::FillSolid);
            Pic->SetFillColor(circle.fillColor);
            Pic->Circle(circle.x, circle.y, circle.radius, circle.color);
        }
    }
    for (const RaceChart::Legend& entry : drawing.legend) {
        // entry.label must lie in 0 to 9. Labels without an entry stay blank and white from
        // resetLegend.
        QLabel* label = Lbl_han[entry.label];
        label->setText(entry.caption);
        Twips::Place(label, 60, entry.top, 1335, 255);
        setLabelColours(label, entry.backColor);
    }
}

void Form_ana_p::cmd_close_Click()
{
    Unload();
}

void Form_ana_p::menu_close_Click()
{
    cmd_close_Click();
}
