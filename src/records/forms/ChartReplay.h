#pragma once
// Draws the shapes a chart was worked out into (lines and circles in the
// picture's user coordinates) on a picture box, in their order.
#include "records/RaceChart.h"

#include <vector>

class PictureBox;

void ReplayShapes(PictureBox& pic, const std::vector<RaceChart::Shape>& shapes);
void ReplayLines(PictureBox& pic, const std::vector<RaceChart::Line>& lines);
