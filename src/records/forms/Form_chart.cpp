/*
 * Draws the current row of the standings window as a quadrilateral on four axes, reading the row
 * straight from that window's Data2. Activation writes the caption and then runs Cmd_OK_Click,
 * which draws the axes, has RadarChart work out the corners and replays the lines onto Pic. The
 * half sizes a_ and h_ are set in Form_Load and the axes and corners are computed from them, so
 * loading has to come before drawing. chartColor_ carries the palette position from one drawing to
 * the next.
 */
#include "records/forms/Form_chart.h"

#include "platform/gui/PictureBox.h"
#include "platform/gui/data/DataControl.h"
#include "records/RadarChart.h"
#include "records/forms/ChartReplay.h"
#include "records/forms/Form_Seiseki.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

Form_chart::Form_chart()
    : ChildForm({.name = QStringLiteral("Form_chart"),
                 .caption = QString(),
                 .positionPrefix = QStringLiteral("chart"),
                 .clientWidth = 2880,
                 .clientHeight = 3180})
{
    buildControls();
    menu_file = AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
    menu_OK = AddMenuItem(menu_file, QStringLiteral("menu_OK"), QStringLiteral("描画"), [] {});
    menu_clear = AddMenuItem(menu_file, QStringLiteral("menu_clear"), QStringLiteral("クリア"), [this] { menu_clear_Click(); });
    menu_back = AddMenuItem(menu_file, QStringLiteral("menu_back"), QStringLiteral("戻る(&X)"), [this] { menu_back_Click(); });
}

void Form_chart::buildControls()
{
    cmd_clear = AddControl<QPushButton>(QStringLiteral("cmd_clear"));
    cmd_clear->setText(QStringLiteral("クリア"));
    Twips::Place(cmd_clear, 240, 0, 735, 350);
    cmd_close = AddControl<QPushButton>(QStringLiteral("cmd_close"));
    cmd_close->setText(QStringLiteral("閉じる"));
    Twips::Place(cmd_close, 1560, 0, 735, 350);
    Cmd_OK = AddControl<QPushButton>(QStringLiteral("Cmd_OK"));
    Cmd_OK->setText(QStringLiteral("描　画"));
    Twips::Place(Cmd_OK, 600, 2760, 735, 350);
    Pic = AddControl<PictureBox>(QStringLiteral("Pic"));
    Twips::Place(Pic, 195, 315, 2100, 2100);

    struct Place {
        const char16_t* caption;
        double left, top, width;
    };
    const Place names[4] = {{u"SP率", 1005, 120, 540}, {u"平均点", 2295, 1080, 585},
                            {u"上位率", 0, 1080, 585}, {u"ST平均", 945, 2460, 660}};
    for (int i = 0; i < 4; ++i) {
        Label1[i] = AddControl<QLabel>(QStringLiteral("Label1"), i);
        Label1[i]->setText(QString::fromUtf16(names[i].caption));
        Twips::Place(Label1[i], names[i].left, names[i].top, names[i].width, 195);
    }
    const Place marks[4] = {{u"60%", 1140, 195, 360}, {u"75%", 150, 1080, 360},
                            {u"3.0", 1140, 1710, 360}, {u"170", 1665, 1080, 360}};
    for (int i = 0; i < 4; ++i) {
        // A child of Pic, not of the form, so these positions count from the picture's own top
        // left corner, unlike those of Label1.
        Label2[i] = new QLabel(Pic);
        Label2[i]->setObjectName(ControlName(QStringLiteral("Label2"), i));
        Label2[i]->setText(QString::fromUtf16(marks[i].caption));
        // Laid on the picture, beside the third tick of each axis.
        Twips::Place(Label2[i], marks[i].left, marks[i].top, marks[i].width, 195);
        Label2[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    connect(cmd_clear, &QPushButton::clicked, this, [this] { cmd_clear_Click(); });
    connect(cmd_close, &QPushButton::clicked, this, [this] { cmd_close_Click(); });
    connect(Cmd_OK, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });
}

void Form_chart::Form_Load()
{
    placeBesideStandings();
    // The origin in the centre, y up, one unit to the pixel.
    a_ = int(std::lround(Pic->width() / 2.0));
    // Halves of the pixel size: a picture of 140 by 140 pixels gives 70 and 70. An odd width is
    // rounded up (141 gives 71), an odd height down (141 gives 70).
    h_ = Pic->height() / 2;
    Pic->Scale(-a_, h_, a_, -h_);
    Pic->SetBackColor(0xFFFFFF);
}

void Form_chart::placeBesideStandings()
{
    // The chart is used beside the standings, stepping through their rows. At the
    // default place (or any place over them) it would cover their range options
    // and the names column, so it opens beside them when there is room; a place
    // the user chose that leaves them free is kept.
    Form_Seiseki* standings = Form_Seiseki::loadedInstance();
    QMdiSubWindow* own = SubWindow();
    if (!standings || !standings->SubWindow() || !own || !own->parentWidget())
        return;
    const QRect beside = standings->SubWindow()->geometry();
    if (!own->geometry().intersects(beside))
        return;
    // QRect::right() is the last column inside the rectangle, hence the + 1. Standings at 0 with a
    // width of 600 end at 599; a chart 200 wide then needs a parent at least 800 wide.
    if (beside.right() + 1 + own->width() > own->parentWidget()->width())
        return; // no room on the right: the restored place stays
    Move(standings->Left() + standings->Width(), standings->Top());
}

void Form_chart::Form_Activate()
{
    Form_Seiseki* standings = Form_Seiseki::loadedInstance();
    if (!standings || !standings->Data2->HasCurrent())
        return; // nothing to name or draw
    int option = 0;
    for (int i = 0; i < 3; ++i)
        if (standings->Opt_when[size_t(i)]->isChecked())
            option = i;
    // The loop looks at the first three options only; the fourth is captioned like option 0.
    if (standings->Opt_when[3]->isChecked())
        option = 0;
    SetCaption(RadarChart::Caption(DataControl::TextOf(standings->Data2->Value(QStringLiteral("選手名"))), option,
                                   standings->Txt_srs[0]->text()));
    Cmd_OK_Click();
}

void Form_chart::drawAxes()
{
    ReplayLines(*Pic, RadarChart::Axes(a_, h_));
}

// Draws over whatever Pic already shows. The axes come first, so they appear even when there is no
// row to draw.
void Form_chart::Cmd_OK_Click()
{
    drawAxes();
    Form_Seiseki* standings = Form_Seiseki::loadedInstance();
    if (!standings || !standings->Data2->HasCurrent())
        return;
    DataControl& row = *standings->Data2;
    // The values are passed by position: spare rate, average, strike average, upper rate.
    const auto values = RadarChart::ValuesOf(row.Value(QStringLiteral("スペア率")), row.Value(QStringLiteral("平均点")),
                                             row.Value(QStringLiteral("st平均")), row.Value(QStringLiteral("上位率")));
    if (!values)
        return; // a Null value: the axes stay, nothing more
    const RadarChart::Vertices v = RadarChart::VerticesOf(*values, a_, h_);
    // The colour advances only once a complete row is at hand, so a row with a Null value uses
    // none up.
    chartColor_ = RadarChart::NextColor(chartColor_);
    const int32_t c = RadarChart::ColorOf(chartColor_);
    ReplayLines(*Pic, RadarChart::Sides(v, c));
    if (RadarChart::Hatched(v)) {
        QVector<QPointF> corners;
        for (const QPointF& p : RadarChart::Corners(v))
            corners << p;
        Pic->HatchPolygon(corners, c);
    }
}

// chartColor_ is left alone, so the next row goes on with the following colour instead of starting
// the palette again.
void Form_chart::cmd_clear_Click()
{
    Pic->Cls();
    drawAxes();
}

// Unlike cmd_clear_Click this leaves the area without axes; the next Cmd_OK_Click draws them
// again.
void Form_chart::menu_clear_Click()
{
    Pic->Cls();
}

void Form_chart::cmd_close_Click()
{
    Unload();
}

// Hides the window where cmd_close_Click unloads it.
void Form_chart::menu_back_Click()
{
    Hide();
}
