#include "entry/forms/RisingScrollBar.h"

RisingScrollBar::RisingScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    // The bar runs over the negated values: its top (minimum) is the largest spinner value.
    connect(this, &QScrollBar::valueChanged, this, [this] { emit Change(); });
}

void RisingScrollBar::SetRange(int lowest, int highest)
{
    setRange(-highest, -lowest);
}
