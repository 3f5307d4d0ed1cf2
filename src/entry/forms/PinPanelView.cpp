/*
 * Builds the pin, quick and frame buttons into the given area and keeps their faces in step with
 * the score model. A click first tells the model that the focus leaves the ball boxes, then goes
 * to the pin input under the button's index. The way back is the model's changed signal: it runs
 * refresh, which compares what is shown with the pin input's current picture names and load count
 * and redraws a pin when either has moved.
 */
#include "entry/forms/PinPanelView.h"

#include "entry/score/PinInput.h"
#include "entry/score/ScoreSheetModel.h"
#include "platform/files/PathLookup.h"
#include "platform/gui/Twips.h"

#include "platform/ProgramFolder.h"

#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace {

// Places in twips inside the pin panel area: the pins as they stand seen from
// the bowler, 450 twips apart in a row and 420 between rows.
constexpr double PinSize = 375;
// Indexed from 0, so entry 6 is pin 7 at {0, 0}. The rightmost pin ends at 1350 + 375 = 1725,
// which leaves 225 twips before the quick buttons at 1950.
constexpr double PinPlace[10][2] = {
    {675, 1260},                          // 1
    {450, 840},   {900, 840},             // 2, 3
    {225, 420},   {675, 420},  {1125, 420}, // 4, 5, 6
    {0, 0},       {450, 0},    {900, 0},  {1350, 0}, // 7..10
};
const char* const PinTips[10] = {"１番 (Z)", "２番 (A)", "３番 (S)", "４番 (Ｑ)", "５番 (W)",
                                 "６番 (E)", "７番 (1)", "８番 (2)", "９番 (3)", "10番 (4)"};

struct Quick {
    const char* caption;
    const char* tip;
    double left, top, width;
};
constexpr double QuickLeft = 1950;
constexpr double QuickHeight = 390;
const Quick QuickButtons[6] = {
    {"", "ストライク (X)", QuickLeft, 0, 480},                // caption: the strike mark
    {"", "", QuickLeft, 0, 480},                             // no use: never shown
    {"Ｇ", "ガター (G)", QuickLeft + 540, 0, 480},
    {"Ｆ", "ファウル (F)", QuickLeft, 450, 480},
    {"－", "スルー (- or M)", QuickLeft + 540, 450, 480},
    {"Clear", "ピンをクリアします (C)", QuickLeft, 900, 1020},
};

} // namespace

PinPanelView::PinPanelView(ScoreSheetModel& model, PinInput& pins, QWidget* area)
    : QObject(area), model_(model), pins_(pins)
{
    for (int pin = 0; pin < 10; ++pin) {
        auto* button = new QToolButton(area);
        button->setObjectName(QStringLiteral("pct_pin(%1)").arg(pin));
        button->setToolTip(QString::fromUtf8(PinTips[pin]));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(true);
        Twips::Place(button, PinPlace[pin][0], PinPlace[pin][1], PinSize, PinSize);
        button->setIconSize(button->size());
        connect(button, &QToolButton::clicked, this, [this, pin] {
            // The button has NoFocus, so a click moves no focus by itself and the model has to be
            // told; this comes before the pin input acts.
            model_.focusLeavesBoxes();
            pins_.pct_pin_Click(pin);
        });
        pct_pin[pin] = button;
    }
    for (int i = 0; i < 6; ++i) {
        const Quick& q = QuickButtons[i];
        auto* button = new QPushButton(QString::fromUtf8(q.caption), area);
        button->setObjectName(QStringLiteral("cmd_MDS(%1)").arg(i));
        button->setToolTip(QString::fromUtf8(q.tip));
        button->setFocusPolicy(Qt::NoFocus);
        Twips::Place(button, q.left, q.top, q.width, QuickHeight);
        // The hidden button still fills its slot, so cmd_MDS[i] and the index handed to
        // cmd_MDS_Click stay aligned with QuickButtons.
        if (i == 1) button->hide();
        connect(button, &QPushButton::clicked, this, [this, i] {
            model_.focusLeavesBoxes();
            pins_.cmd_MDS_Click(i);
        });
        cmd_MDS[i] = button;
    }
    const char* const moveTips[3] = {"左フレームへ (コンマ)", "右フレームへ (ドット)",
                                     "ピンからそのフレームの得点を計算します"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QToolButton(area);
        button->setObjectName(QStringLiteral("Cmd_moveflame(%1)").arg(i));
        button->setToolTip(QString::fromUtf8(moveTips[i]));
        button->setFocusPolicy(Qt::NoFocus);
        if (i < 2) {
            button->setArrowType(i == 0 ? Qt::LeftArrow : Qt::RightArrow);
            Twips::Place(button, 3090 + 345 * i, 0, 330, QuickHeight);
        } else {
            button->setText(QStringLiteral("OK"));
            Twips::Place(button, 3090, 450, 660, 840);
        }
        connect(button, &QToolButton::clicked, this, [this, i] {
            model_.focusLeavesBoxes();
            pins_.Cmd_moveflame_Click(i);
        });
        Cmd_moveflame[i] = button;
    }
    connect(&model_, &ScoreSheetModel::changed, this, &PinPanelView::refresh);
    refresh();
}

void PinPanelView::showPicture(int pin)
{
    QToolButton* button = pct_pin[pin];
    const QString name = pins_.pinPicture(pin);
    // The name is kept even when the picture turns out unreadable, so a missing file is not tried
    // again at every refresh, only after a new name or load count.
    shownPicture_[pin] = name;
    // A picture the club put in its data folder, else the program's own.
    const QPixmap picture(ProgramFolder::ownFile(name));
    if (picture.isNull()) {
        // An icon-only tool button shows its text just while it has no icon, so the old icon is
        // cleared here. Index 0 then reads "1".
        button->setIcon(QIcon());
        button->setText(QString::number(pin + 1));
    } else {
        button->setText(QString());
        button->setIcon(QIcon(picture));
    }
}

void PinPanelView::refresh()
{
    // The pictures are read again at every rebuild, so that a picture file
    // changed meanwhile shows.
    const bool reload = shownLoads_ != pins_.pictureLoads();
    // shownLoads_ starts at -1, so a first count of 0 already makes the first refresh read all ten
    // pictures.
    shownLoads_ = pins_.pictureLoads();
    for (int pin = 0; pin < 10; ++pin)
        if (reload || shownPicture_[pin] != pins_.pinPicture(pin)) showPicture(pin);
    const QString strike = model_.markCaption(MarkCode::Strike);
    if (cmd_MDS[0]->text() != strike) cmd_MDS[0]->setText(strike);
}
