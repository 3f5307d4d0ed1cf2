// The pin pictures the build puts into the program folder.
#include <QColor>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(PinPictures, ThreePicturesOf25By25DotsOnTheSheetsGrey)
{
    const QDir folder(QStringLiteral(SKV_PROGRAM_DIR));
    QImage pictures[3];
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        QImage& image = pictures[n - 1];
        ASSERT_TRUE(image.load(folder.filePath(QStringLiteral("pin%1.jpg").arg(n)), "JPG"));
        EXPECT_EQ(image.size(), QSize(25, 25));
        for (const QPoint corner : {QPoint(0, 0), QPoint(24, 0), QPoint(0, 24), QPoint(24, 24)}) {
            const QColor c = image.pixelColor(corner);
            EXPECT_NEAR(c.red(), 0xE0, 6);
            EXPECT_NEAR(c.green(), 0xE0, 6);
            EXPECT_NEAR(c.blue(), 0xE0, 6);
        }
    }
    // Each state looks different at the pin's centre.
    const QColor a = pictures[0].pixelColor(12, 14), b = pictures[1].pixelColor(14, 16), c = pictures[2].pixelColor(12, 16);
    EXPECT_NE(a.name(), b.name());
    EXPECT_NE(b.name(), c.name());
    EXPECT_GT(std::abs(b.green() - c.green()), 40); // yellow against red
}

}
