#pragma once
// Twips: 1440 to the inch. Window positions, sizes and the designed layout of
// every window are given in twips; they become pixels through the logical DPI
// of the primary screen, here and nowhere else.
#include <climits>

class QWidget;

namespace Twips {
inline constexpr double PerInch = 1440.0;

double PerPixelX();
double PerPixelY();
int ToPixelsX(double twips);
int ToPixelsY(double twips);
double FromPixelsX(int pixels);
double FromPixelsY(int pixels);

// Places a control by its designed left, top, width and height in twips.
void Place(QWidget* widget, double left, double top, double width, double height);

// An edge or size as the program last set it in twips, with the pixel value it
// became. Reading gives back exactly what was set while the window has not been
// moved or sized since, so 25 stays 25 instead of the pixel's 30.
class Memo {
public:
    void set(float twips, int pixels) { twips_ = twips; pixels_ = pixels; }
    float get(int currentPixels, double twipsPerPixel) const
    {
        return currentPixels == pixels_ ? twips_ : float(currentPixels * twipsPerPixel);
    }
private:
    float twips_ = 0;
    int pixels_ = INT_MIN;
};
}
