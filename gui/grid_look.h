// How the grids of the reading screens look and behave alike: read-only
// cells with one current cell that the tab key moves, no row header, no word
// wrap, texts a little wider than their column shown whole, and a header
// that keeps its plain font over the current column.
#pragma once

#include <QColor>
#include <QFont>

class QTableView;

namespace tallyo {

class FixedColumnsTableView;

// `row_height` in pixels; the fixed part of the view looks the same.
void SetGridLook(FixedColumnsTableView& grid, int row_height);

// The colours the card grids give their texts and cells alike.
inline const QColor kGridOrange{0xFF, 0x66, 0x00};
inline const QColor kGridBlue{0x00, 0x00, 0xFF};
inline const QColor kGridGreen{0x00, 0x80, 0x00};
inline const QColor kGridSeveralMarks{0xFF, 0x80, 0x80};  // several options marked
inline const QColor kGridYellow{0xFF, 0xFF, 0x00};        // nothing marked

// The grids' "굴림" of the given size.
QFont GridFont(int point_size, bool bold = false);

}  // namespace tallyo
