// How the grids of the reading screens look and behave alike: read-only
// cells with one current cell that the tab key moves, no row header, no word
// wrap, texts a little wider than their column shown whole, and a header
// that keeps its plain font over the current column.
#pragma once

class QTableView;

namespace tallyo {

class FixedColumnsTableView;

// `row_height` in pixels; the fixed part of the view looks the same.
void SetGridLook(FixedColumnsTableView& grid, int row_height);

}  // namespace tallyo
