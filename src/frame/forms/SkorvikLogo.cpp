#include "frame/forms/SkorvikLogo.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace {

const QColor Navy(0x1f, 0x2f, 0x5c);
const QColor PinRed(0xc8, 0x1e, 0x28);

// A pin of height h standing on (cx, baseY): round head, narrow neck, wide belly.
QPainterPath pinOutline(double cx, double top, double h)
{
    auto p = [&](double dx, double dy) { return QPointF(cx + dx * h, top + dy * h); };
    QPainterPath path(p(0, 0));
    path.cubicTo(p(0.06, 0), p(0.09, 0.05), p(0.09, 0.11));
    path.cubicTo(p(0.09, 0.18), p(0.045, 0.21), p(0.045, 0.29));
    path.cubicTo(p(0.045, 0.39), p(0.165, 0.46), p(0.165, 0.63));
    path.cubicTo(p(0.165, 0.79), p(0.105, 0.91), p(0.075, 1.0));
    path.lineTo(p(-0.075, 1.0));
    path.cubicTo(p(-0.105, 0.91), p(-0.165, 0.79), p(-0.165, 0.63));
    path.cubicTo(p(-0.165, 0.46), p(-0.045, 0.39), p(-0.045, 0.29));
    path.cubicTo(p(-0.045, 0.21), p(-0.09, 0.18), p(-0.09, 0.11));
    path.cubicTo(p(-0.09, 0.05), p(-0.06, 0), p(0, 0));
    path.closeSubpath();
    return path;
}

// The largest font of `family` up to `size` pixels in which `text` fits `width`.
QFont fittingFont(QFont font, const QString& text, double size, double width)
{
    font.setPixelSize(std::max(6, int(size)));
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// The pin with two red bands round its neck and the ball rolling in front of
// it, for a picture of height h whose left edge is `left` and bottom `bottom`.
// Returns the pin's centre line.
double drawPinAndBall(QPainter& painter, double left, double top, double bottom, double h)
{
    const double pinHeight = h * 0.82;
    const double pinTop = top + h * 0.09;
    const double pinX = left + h * 0.28;
    const QPainterPath pin = pinOutline(pinX, pinTop, pinHeight);
    painter.setPen(QPen(QColor(0x55, 0x55, 0x60), std::max(1.0, h * 0.015)));
    painter.setBrush(Qt::white);
    painter.drawPath(pin);
    painter.save();
    painter.setClipPath(pin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(PinRed);
    painter.drawRect(QRectF(pinX - h, pinTop + pinHeight * 0.235, 2 * h, pinHeight * 0.035));
    painter.drawRect(QRectF(pinX - h, pinTop + pinHeight * 0.305, 2 * h, pinHeight * 0.035));
    painter.restore();

    // The ball with its three finger holes.
    const double radius = h * 0.27;
    const QPointF centre(pinX + h * 0.31, bottom - h * 0.07 - radius);
    QRadialGradient shine(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.3);
    shine.setColorAt(0, QColor(0x5a, 0x78, 0xc8));
    shine.setColorAt(1, Navy);
    painter.setPen(QPen(QColor(0x10, 0x18, 0x30), std::max(1.0, h * 0.015)));
    painter.setBrush(shine);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x0a, 0x10, 0x22));
    const double hole = radius * 0.13;
    painter.drawEllipse(centre + QPointF(-radius * 0.32, -radius * 0.30), hole, hole);
    painter.drawEllipse(centre + QPointF(radius * 0.02, -radius * 0.42), hole, hole);
    painter.drawEllipse(centre + QPointF(-radius * 0.05, radius * 0.05), hole * 1.15, hole * 1.15);
    return pinX;
}

} // namespace

SkorvikLogo::SkorvikLogo(QWidget* parent) : QWidget(parent)
{
}

void SkorvikLogo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double h = box.height();

    QLinearGradient sky(box.topLeft(), box.bottomLeft());
    sky.setColorAt(0, QColor(0xff, 0xff, 0xf4));
    sky.setColorAt(1, QColor(0xdc, 0xe8, 0xf6));
    painter.setPen(QPen(QColor(0x8a, 0x9b, 0xb8), 1));
    painter.setBrush(sky);
    painter.drawRoundedRect(box, h * 0.12, h * 0.12);

    const double pinX = drawPinAndBall(painter, box.left(), box.top(), box.bottom(), h);

    // The name, and the Japanese name below it.
    const double textLeft = pinX + h * 0.68;
    const double textWidth = box.right() - textLeft - h * 0.12;
    if (textWidth <= 0)
        return;
    QFont name = font();
    name.setBold(true);
    name.setItalic(true);
    name = fittingFont(name, QStringLiteral("Skorvik32"), h * 0.46, textWidth);
    QFont sub = font();
    sub.setBold(true);
    sub = fittingFont(sub, QStringLiteral("スコルビク　ボウリング"), h * 0.19, textWidth);
    const QFontMetricsF nameMetrics(name);
    const double nameBase = box.top() + h * 0.58;
    painter.setFont(name);
    painter.setPen(Navy);
    painter.drawText(QPointF(textLeft, nameBase), QStringLiteral("Skorvik32"));
    painter.setFont(sub);
    painter.setPen(PinRed);
    painter.drawText(QPointF(textLeft + h * 0.02, nameBase + nameMetrics.descent() + QFontMetricsF(sub).ascent() + h * 0.03),
                     QStringLiteral("スコルビク　ボウリング"));
}

QIcon SkorvikLogo::ProgramIcon()
{
    // The pin and ball alone, centred in a square, at the sizes title bars and
    // task bars ask for.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        QPixmap picture(size, size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // Pin and ball reach from 0.115 h to 0.86 h right of the left edge
        // given: centre that span sideways.
        const double h = size;
        drawPinAndBall(painter, h * (1 - 0.745) / 2 - h * 0.115, 0, size, h);
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}
