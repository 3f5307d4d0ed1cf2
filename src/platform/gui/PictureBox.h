#pragma once
// A picture box: a white (or coloured) surface that keeps what is drawn on
// it until it is cleared, with a user coordinate system given by two
// corners, so that a chart can be drawn with the origin at the bottom left
// and y growing upwards:
//
//   pic->Scale(0, pic->HeightTwips(), pic->WidthTwips(), 0); // (left, top)-(right, bottom)
//   pic->SetDrawWidth(3);
//   pic->Line(0, 30, 100, 230, 0x0000FF);
//   pic->SetDrawStyle(PictureBox::Dot);
//   pic->SetFillColor(0xFFFFFF);
//   pic->Circle(100, 230, 60, 0x800000);               // radius in x units
//   pic->Cls();
//
// Colours are the program's colour values (0x00BBGGRR); pen widths are
// pixels. A dotted style draws one-pixel dots whatever the width.
#include <QImage>
#include <QPointF>
#include <QVector>
#include <QWidget>

#include <cstdint>

class PictureBox : public QWidget {
public:
    enum DrawStyle { Solid, Dot };
    enum FillStyle { FillSolid, FillTransparent };

    explicit PictureBox(QWidget* parent = nullptr);

    // Size of the surface in twips (its client area).
    double WidthTwips() const;
    double HeightTwips() const;

    void SetBackColor(int32_t color); // also clears
    int32_t BackColor() const { return backColor_; }
    // The user coordinates of the top-left corner (x1, y1) and the
    // bottom-right corner (x2, y2); until set, twips from the top left.
    void Scale(double x1, double y1, double x2, double y2);

    void SetDrawWidth(int pixels);
    int DrawWidth() const { return drawWidth_; }
    void SetDrawStyle(DrawStyle style) { drawStyle_ = style; }
    DrawStyle GetDrawStyle() const { return drawStyle_; }
    void SetFillStyle(FillStyle style) { fillStyle_ = style; }
    void SetFillColor(int32_t color) { fillColor_ = color; }

    void Line(double x1, double y1, double x2, double y2, int32_t color);
    // A circle around (x, y); the radius is in units of the x axis.
    void Circle(double x, double y, double radius, int32_t color);
    // Hatches the inside of a polygon (user coordinates) with upward diagonal
    // lines in `color`, over whatever the box shows there; no outline.
    void HatchPolygon(const QVector<QPointF>& corners, int32_t color);
    // Back to the back colour; the scale and the pen stay.
    void Cls();

    // What the box shows, and where a user point lies on it (pixels).
    QImage Image();
    QPointF ToPixels(double x, double y) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitSurface();

    QImage image_;
    int32_t backColor_ = 0xFFFFFF;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    bool scaled_ = false;
    int drawWidth_ = 1;
    DrawStyle drawStyle_ = Solid;
    FillStyle fillStyle_ = FillSolid;
    int32_t fillColor_ = 0xFFFFFF;
};
