#include "entry/forms/FrameDiagram.h"

#include "entry/score/ScoreSheetModel.h"
#include "platform/gui/BgrColor.h"
#include "platform/gui/Twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Left and top of pin p (index p - 1) inside its diagram, in twips.
constexpr double PinPlace[10][2] = {
    {195, 360}, {120, 240}, {240, 240}, {60, 120}, {200, 120},
    {320, 120}, {0, 0},     {120, 0},   {240, 0},  {360, 0},
};
constexpr double PinSize = 135;
// The pins' block is 495 twips wide and 495 high; it sits in the middle.
constexpr double Inset = (FrameDiagram::Size - 495) / 2;

} // namespace

FrameDiagram::FrameDiagram(ScoreSheetModel* model, int frame, QWidget* parent)
    : QWidget(parent), model_(model), frame_(frame)
{
    setObjectName(QStringLiteral("Pct_flame(%1)").arg(frame));
}

void FrameDiagram::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), BgrColor::ToQColor(model_->diagramColor(frame_)));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const double sx = width() / Size;
    const double sy = height() / Size;
    for (int pin = 0; pin < 10; ++pin) {
        const QColor fill = BgrColor::ToQColor(model_->pinColor(frame_ * 10 + pin));
        p.setBrush(fill);
        // A pin in the blank colour cannot be seen, as on the diagram's own background.
        p.setPen(model_->pinColor(frame_ * 10 + pin) == BlankPinColor ? Qt::NoPen : QPen(QColor(0x60, 0x60, 0x60)));
        const QRectF r((PinPlace[pin][0] + Inset) * sx, (PinPlace[pin][1] + Inset) * sy, PinSize * sx, PinSize * sy);
        p.drawEllipse(r);
    }
}

void FrameDiagram::mouseReleaseEvent(QMouseEvent* event)
{
    if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(frame_);
    QWidget::mouseReleaseEvent(event);
}
