// The lines between a table's cells, painted as one-pixel rectangles. The
// table's own lines go through the painter's line stroker, which sets every
// pixel of a line on its own: for the few dozen lines of each new card row
// that cost more than the row's texts. A filled rectangle sets the same
// pixels a run at a time.
#pragma once

class QPaintEvent;
class QStyleOptionViewItem;
class QTableView;

namespace tallyo {

// Lets `view` paint its cells without lines; it must call PaintGridLines
// after its own painting. The cells keep their place and size.
void TakeOverGridLines(QTableView& view);

// Paints the lines of `view`'s cells where `event` asks for paint, as the
// table paints them: a solid line along the right and the bottom edge of
// each cell, as far as the last row and column reach, in the colour the
// style gives the view's cells (`cell_option`, as the view sets it up).
void PaintGridLines(QTableView& view, const QStyleOptionViewItem& cell_option,
                    const QPaintEvent& event);

}  // namespace tallyo
