/*
 * Draws a row of pin diagrams as separate child widgets of a window, all reading one array of pin
 * colours held by the row. SetShapes replaces that array and schedules a repaint, and each box
 * then picks out its own ten entries by box and pin number.
 */
#include "records/forms/PinDiagramRow.h"

#include "platform/gui/BgrColor.h"
#include "platform/gui/ChildWindow.h"
#include "platform/gui/Twips.h"

#include <QPainter>

// One diagram: a sunken box in the blank colour with its ten pins.
class PinDiagramBox : public QWidget {
public:
    PinDiagramBox(QWidget* parent, int box, const PinDiagrams::Shapes& shapes)
        : QWidget(parent), box_(box), shapes_(shapes)
    {
        setObjectName(ControlName(QStringLiteral("Pct_flame"), box));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRect r = rect();
        p.fillRect(r, BgrColor::ToQColor(PinDiagrams::Blank));
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        // Dark top and left edges with light bottom and right ones make the box look sunken.
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        const double size = Twips::ToPixelsX(PinDiagrams::PinSize);
        for (int pin = 1; pin <= PinDiagrams::PinsPerBox; ++pin) {
            const int32_t colour = shapes_[PinDiagrams::ShapeIndex(box_, pin)];
            // The background already has the blank colour, so such a pin needs no drawing.
            if (colour == PinDiagrams::Blank)
                continue;
            const PinDiagrams::Place place = PinDiagrams::PinPlace(pin);
            // The 1.5 pixels keep pins off the border line. One size serves both directions, so
            // pins stay round.
            const QRectF circle(1.5 + Twips::ToPixelsX(place.left), 1.5 + Twips::ToPixelsY(place.top), size, size);
            p.setPen(Qt::NoPen);
            p.setBrush(BgrColor::ToQColor(colour));
            p.drawEllipse(circle);
        }
    }

private:
    int box_;
    // A reference into the owning row, which must therefore outlive the box and stay at its
    // address.
    const PinDiagrams::Shapes& shapes_;
};

PinDiagramRow::PinDiagramRow(QWidget* window, const std::array<double, PinDiagrams::BoxCount>& lefts, double top,
                             double width, double lastWidth)
{
    for (int k = 0; k < PinDiagrams::BoxCount; ++k) {
        boxes_[k] = new PinDiagramBox(window, k, shapes_);
        // Boxes from index 10 on take lastWidth; every box is square.
        const double w = k >= 10 ? lastWidth : width;
        Twips::Place(boxes_[k], lefts[k], top, w, w);
    }
}

PinDiagramRow::~PinDiagramRow()
{
    // Deleting a box also removes it from its parent window, so the window will not delete it
    // again.
    for (PinDiagramBox* box : boxes_)
        delete box;
}

void PinDiagramRow::SetShapes(const PinDiagrams::Shapes& shapes)
{
    // Unchanged shapes cause no repaint.
    if (shapes == shapes_)
        return;
    shapes_ = shapes;
    for (PinDiagramBox* box : boxes_)
        box->update();
}

QWidget* PinDiagramRow::Box(int k) const
{
    return k >= 0 && k < PinDiagrams::BoxCount ? boxes_[k] : nullptr;
}

void PinDiagramRow::SetVisible(bool visible)
{
    for (PinDiagramBox* box : boxes_)
        box->setVisible(visible);
}

void PinDiagramRow::Lower()
{
    for (PinDiagramBox* box : boxes_)
        box->lower();
}
