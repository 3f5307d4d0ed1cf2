#pragma once
// Column widths that follow the texts a grid holds, so that a name is not cut
// off while the grid has room for it. The designed widths stay the least a
// column gets; the sizing is kept up as rows change and as the grid's visible
// area changes (a scroll bar coming or going).
class DataGrid;
class PlainGrid;
class QAbstractItemView;

namespace ColumnSizing {

// Every column of a list as wide as its caption and the widest text it
// holds; the column `fill` also takes whatever room the grid has left. Every
// line is measured: for the short lists (seasons, venues, players).
void FitToTexts(DataGrid* grid, int fill);

// A plain grid's fixed columns as wide as their texts; the other columns
// share the rest of the grid's room evenly.
void ShareRoom(PlainGrid* grid);

// Ends the sizing of the grid; its destructor calls it, before the grid's
// parts go.
void Stop(QAbstractItemView* grid);

}
