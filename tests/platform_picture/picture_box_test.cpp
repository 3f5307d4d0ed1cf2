// The picture box: user coordinates from two corners, pen widths, dotted
// lines, filled circles and clearing, read back from what it shows.
#include "platform/gui/PictureBox.h"
#include "platform/gui/Twips.h"

#include <QApplication>
#include <QColor>
#include <gtest/gtest.h>

namespace {

struct Box {
    PictureBox pic;
    Box()
    {
        pic.resize(200, 100);
        pic.Scale(0, 1000, 2000, 0); // origin at the bottom left, y up
    }
    QColor at(double x, double y)
    {
        const QPointF p = pic.ToPixels(x, y);
        return pic.Image().pixelColor(int(p.x()), int(p.y()));
    }
};

int inkedPixelsInRow(const QImage& image, int y, const QColor& colour)
{
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        n += image.pixelColor(x, y) == colour;
    return n;
}

} // namespace

TEST(PictureBox, UserCoordinatesRunFromTheBottomLeftCorner)
{
    Box b;
    EXPECT_EQ(b.pic.ToPixels(0, 0), QPointF(0, 100));
    EXPECT_EQ(b.pic.ToPixels(2000, 1000), QPointF(200, 0));
    EXPECT_EQ(b.pic.ToPixels(1000, 250), QPointF(100, 75));
    // Without a scale the units are twips from the top left.
    PictureBox plain;
    plain.resize(100, 100);
    EXPECT_EQ(plain.ToPixels(Twips::PerPixelX() * 10, Twips::PerPixelY() * 20), QPointF(10, 20));
}

TEST(PictureBox, LinesWithWidthsAndDots)
{
    Box b;
    const QColor red(255, 0, 0);
    b.pic.SetDrawWidth(3);
    b.pic.Line(0, 500, 2000, 500, 0x0000FF); // red in the program's colour values
    EXPECT_EQ(b.at(1000, 500), red);
    // Three pixels thick: the rows above and below are red too, two away is white.
    const QPointF mid = b.pic.ToPixels(1000, 500);
    const QImage image = b.pic.Image();
    EXPECT_EQ(image.pixelColor(int(mid.x()), int(mid.y()) - 1), red);
    EXPECT_EQ(image.pixelColor(int(mid.x()), int(mid.y()) + 1), red);
    EXPECT_EQ(image.pixelColor(int(mid.x()), int(mid.y()) - 3), QColor(Qt::white));

    // A dotted line is one pixel thick and leaves gaps.
    b.pic.SetDrawStyle(PictureBox::Dot);
    b.pic.Line(0, 200, 2000, 200, 0x000000);
    const int row = int(b.pic.ToPixels(0, 200).y());
    const int dark = inkedPixelsInRow(b.pic.Image(), row, QColor(Qt::black));
    EXPECT_GT(dark, 20);
    EXPECT_LT(dark, 180);
    EXPECT_EQ(inkedPixelsInRow(b.pic.Image(), row - 1, QColor(Qt::black)), 0);
}

TEST(PictureBox, FilledCirclesAndClearing)
{
    Box b;
    b.pic.SetFillColor(0xFFFFFF);
    b.pic.SetDrawWidth(3);
    b.pic.Line(0, 500, 2000, 500, 0x008000);
    b.pic.SetDrawWidth(1);
    // A circle of radius 200 units (20 pixels) around the middle covers the line with its fill.
    b.pic.Circle(1000, 500, 200, 0x800000);
    EXPECT_EQ(b.at(1000, 500), QColor(Qt::white));
    EXPECT_EQ(b.at(1400, 500), QColor(0, 128, 0));
    const QPointF centre = b.pic.ToPixels(1000, 500);
    bool outline = false;
    for (int dy = -1; dy <= 1; ++dy)
        outline = outline || b.pic.Image().pixelColor(int(centre.x()), int(centre.y()) - 20 + dy) == QColor(0, 0, 128);
    EXPECT_TRUE(outline) << "the outline in its own colour, one radius above the centre";

    b.pic.Cls();
    for (int y = 0; y < 100; y += 5)
        EXPECT_EQ(inkedPixelsInRow(b.pic.Image(), y, QColor(Qt::white)), 200);
    b.pic.SetBackColor(0xC0C0C0);
    EXPECT_EQ(b.at(10, 10), QColor(192, 192, 192));
}
