#pragma once
// A row of twelve pin diagrams Pct_flame(0..11) on a browse window, each a
// small box of ten pins (the shapes shp_Pin(0..119)), painted in the colours
// PinDiagrams::Paint gives for the window's current game.
#include "records/PinDiagrams.h"

#include <QWidget>

#include <array>

class PinDiagramBox;

class PinDiagramRow {
public:
    // Box k has its left edge at lefts[k] twips and its top at `top` on
    // `window`; boxes 10 and 11 are `lastWidth` wide, the others `width`.
    PinDiagramRow(QWidget* window, const std::array<double, PinDiagrams::BoxCount>& lefts, double top,
                  double width, double lastWidth);
    // Its boxes go with it (they paint from its shapes); the window deletes
    // the row while its boxes still stand.
    ~PinDiagramRow();
    PinDiagramRow(const PinDiagramRow&) = delete;
    PinDiagramRow& operator=(const PinDiagramRow&) = delete;

    void SetShapes(const PinDiagrams::Shapes& shapes);
    const PinDiagrams::Shapes& Shapes() const { return shapes_; }
    int32_t PinColor(int shape) const { return shapes_[shape]; } // shp_Pin(shape).FillColor

    QWidget* Box(int k) const; // Pct_flame(k)
    void SetVisible(bool visible);
    void Lower(); // under the controls that may cover the row

private:
    std::array<PinDiagramBox*, PinDiagrams::BoxCount> boxes_{};
    PinDiagrams::Shapes shapes_ = PinDiagrams::BlankShapes();
};
