// Build step: draws the three pin pictures of pin input into the program
// folder: pin1.jpg a pin felled by the first ball, pin2.jpg a pin felled by
// the second ball, pin3.jpg a pin left standing. Each is 25 x 25 dots on the
// grey &HE0E0E0 of the score sheet, a pin seen from above: a faint ring where
// the pin stood, a pin knocked over by the second ball (the yellow of its
// diagram colour, struck through), and a standing pin (the red of its diagram
// colour, with the light on its head).
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

constexpr int Size = 25;
const QColor Background(0xE0, 0xE0, 0xE0);

QImage Canvas()
{
    QImage image(Size, Size, QImage::Format_RGB32);
    image.fill(Background);
    return image;
}

QImage FelledByFirstBall()
{
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 150, 150), 1.2, Qt::DashLine));
    p.setBrush(QColor(245, 245, 245));
    p.drawEllipse(QRectF(5.5, 5.5, 14, 14));
    return image;
}

QImage FelledBySecondBall()
{
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 90, 0), 1.5));
    p.setBrush(QColor(255, 221, 16));
    p.drawEllipse(QRectF(4.5, 4.5, 16, 16));
    p.setPen(QPen(QColor(90, 60, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 18), QPointF(18, 7));
    return image;
}

QImage LeftStanding()
{
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 30, 20), 2.2));
    p.setBrush(QColor(255, 144, 128));
    p.drawEllipse(QRectF(4, 4, 17, 17));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 235, 230));
    p.drawEllipse(QRectF(8, 7.5, 6, 5));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pin_pictures PROGRAM_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));
    const std::pair<const char*, QImage> pictures[] = {
        {"pin1.jpg", FelledByFirstBall()},
        {"pin2.jpg", FelledBySecondBall()},
        {"pin3.jpg", LeftStanding()},
    };
    for (const auto& [name, image] : pictures) {
        // Written aside and renamed, so that no half-written picture is left.
        const QString target = folder.filePath(QString::fromLatin1(name));
        const QString temp = target + QStringLiteral(".tmp");
        if (!image.save(temp, "JPG", 100) || (QFile::exists(target) && !QFile::remove(target))
            || !QFile::rename(temp, target)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
            QFile::remove(temp);
            return 1;
        }
    }
    return 0;
}
