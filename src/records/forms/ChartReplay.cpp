/*
 * Paints prepared shapes on a picture box in vector order, so later shapes cover earlier ones;
 * both functions share one helper for lines and leave the draw style solid at the end.
 */
#include "records/forms/ChartReplay.h"

#include "platform/gui/PictureBox.h"

#include <variant>

namespace {

void draw(PictureBox& pic, const RaceChart::Line& line)
{
    pic.SetDrawStyle(line.dotted ? PictureBox::Dot : PictureBox::Solid);
    pic.SetDrawWidth(line.width);
    pic.Line(line.x1, line.y1, line.x2, line.y2, line.color);
}

} // namespace

void ReplayShapes(PictureBox& pic, const std::vector<RaceChart::Shape>& shapes)
{
    for (const RaceChart::Shape& shape : shapes) {
        if (const auto* line = std::get_if<RaceChart::Line>(&shape)) {
            draw(pic, *line);
        } else {
            const auto& circle = std::get<RaceChart::Circle>(shape);
            // Set again for each circle, since a dotted line before it would otherwise leave its
            // style on the outline.
            pic.SetDrawStyle(PictureBox::Solid);
            pic.SetDrawWidth(circle.width);
            pic.SetFillStyle(PictureBox::FillSolid);
            pic.SetFillColor(circle.fillColor);
            pic.Circle(circle.x, circle.y, circle.radius, circle.color);
        }
    }
    // Only the style is put back; width and fill stay as the last shape set them.
    pic.SetDrawStyle(PictureBox::Solid);
}

void ReplayLines(PictureBox& pic, const std::vector<RaceChart::Line>& lines)
{
    for (const RaceChart::Line& line : lines)
        draw(pic, line);
    pic.SetDrawStyle(PictureBox::Solid);
}
