/*
 * Strokes go into an off-screen picture, image_, and painting the widget only copies that picture,
 * so a drawing survives repaints. Line, circle and hatch calls first run fitSurface(), which
 * matches the picture to the widget's size, then map user coordinates through ToPixels() and ask
 * for a repaint with update(). A change of size drops the drawing, so the caller has to draw again
 * after it.
 */
#include "platform/gui/PictureBox.h"

#include "platform/gui/BgrColor.h"
#include "platform/gui/Twips.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    // Qt may skip erasing the background, because paintEvent() covers the whole widget with
    // image_.
    setAttribute(Qt::WA_OpaquePaintEvent);
    fitSurface();
}

double PictureBox::WidthTwips() const
{
    return Twips::FromPixelsX(width());
}

double PictureBox::HeightTwips() const
{
    return Twips::FromPixelsY(height());
}

void PictureBox::SetBackColor(int32_t color)
{
    backColor_ = color;
    Cls();
}

void PictureBox::Scale(double x1, double y1, double x2, double y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // With equal x or y corners ToPixels() would divide by zero, so such a scale counts as unset
    // and coordinates are twips again.
    scaled_ = x1 != x2 && y1 != y2;
}

void PictureBox::SetDrawWidth(int pixels)
{
    drawWidth_ = std::max(pixels, 1);
}

QPointF PictureBox::ToPixels(double x, double y) const
{
    if (!scaled_)
        return {x / Twips::PerPixelX(), y / Twips::PerPixelY()};
    // After Scale(0, 100, 200, 0) on a box 400 by 300 pixels, (50, 25) gives x = 50 / 200 * 400 =
    // 100 and y = (25 - 100) / -100 * 300 = 225.
    return {(x - x1_) / (x2_ - x1_) * width(), (y - y1_) / (y2_ - y1_) * height()};
}

void PictureBox::fitSurface()
{
    // A new size starts a clear surface of that size; a box that has not been
    // shown yet gets its size here, so that it can be drawn on before it shows.
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (image_.size() == wanted)
        return;
    image_ = QImage(wanted, QImage::Format_RGB32);
    image_.fill(BgrColor::ToQColor(backColor_));
}

void PictureBox::Line(double x1, double y1, double x2, double y2, int32_t color)
{
    fitSurface();
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(BgrColor::ToQColor(color));
    if (drawStyle_ == Dot) {
        pen.setWidth(1);
        pen.setStyle(Qt::DotLine);
    } else {
        pen.setWidth(drawWidth_);
        pen.setCapStyle(Qt::RoundCap);
    }
    p.setPen(pen);
    p.drawLine(ToPixels(x1, y1), ToPixels(x2, y2));
    update();
}

void PictureBox::Circle(double x, double y, double radius, int32_t color)
{
    fitSurface();
    QPainter p(&image_);
    // Without smoothing, as every other stroke: the colours stay the ones asked for.
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(BgrColor::ToQColor(color));
    pen.setWidth(drawWidth_);
    if (drawStyle_ == Dot)
        pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    if (fillStyle_ == FillSolid)
        p.setBrush(BgrColor::ToQColor(fillColor_));
    else
        p.setBrush(Qt::NoBrush);
    const QPointF centre = ToPixels(x, y);
    // The absolute value keeps the radius positive when x runs from right to left; the y scale
    // plays no part, so the shape stays round.
    const double r = scaled_ ? std::abs(radius / (x2_ - x1_) * width()) : radius / Twips::PerPixelX();
    p.drawEllipse(centre, r, r);
    update();
}

void PictureBox::HatchPolygon(const QVector<QPointF>& corners, int32_t color)
{
    fitSurface();
    if (corners.size() < 3)
        return;
    QPainterPath path;
    path.moveTo(ToPixels(corners[0].x(), corners[0].y()));
    for (qsizetype i = 1; i < corners.size(); ++i)
        path.lineTo(ToPixels(corners[i].x(), corners[i].y()));
    path.closeSubpath();
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillPath(path, QBrush(BgrColor::ToQColor(color), Qt::BDiagPattern));
    update();
}

void PictureBox::Cls()
{
    fitSurface();
    image_.fill(BgrColor::ToQColor(backColor_));
    update();
}

QImage PictureBox::Image()
{
    // The returned copy shares its pixels until one side is written to, so later drawing leaves it
    // unchanged.
    fitSurface();
    return image_;
}

void PictureBox::paintEvent(QPaintEvent*)
{
    fitSurface();
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    fitSurface();
    update();
}
