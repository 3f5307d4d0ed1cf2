/*
 * Converts between twips and whole pixels, each axis with its own scale, and places widgets by
 * designed twips. The scale is worked out from the screen on each call, so nothing is cached.
 */
#include "platform/gui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {
double logicalDpi(bool horizontal)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96.0;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0 ? dpi : 96.0;
}
}

double Twips::PerPixelX() { return PerInch / logicalDpi(true); }
double Twips::PerPixelY() { return PerInch / logicalDpi(false); }
// At 96 DPI a pixel is 15 twips: 25 twips is 1.67 pixels, rounds to 2 and reads back as 30.
int Twips::ToPixelsX(double twips) { return int(std::lround(twips / PerPixelX())); }
int Twips::ToPixelsY(double twips) { return int(std::lround(twips / PerPixelY())); }
double Twips::FromPixelsX(int pixels) { return pixels * PerPixelX(); }
double Twips::FromPixelsY(int pixels) { return pixels * PerPixelY(); }

void Twips::Place(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(ToPixelsX(left), ToPixelsY(top), ToPixelsX(width), ToPixelsY(height));
}
