// Puts a student card's contents on a sheet the way a student layout
// places them, so tests can feed the reader with cards of known contents.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "core/layout_record.h"
#include "tools/cardgen/student_card.h"
#include "tools/sheet_file/sheet_file.h"

namespace tallyo::cardgen {

// The marks of the card on a sheet of the layout's column count (item 1).
// A digit whose value has no position in its field is left blank.
Sheet MarkStudentCard(const LayoutRecord& layout, const StudentCardContent& card);

// Every cell that some card of the layout could mark: the union of all
// digit positions, options, score and point marks and absence marks.
Sheet LayoutFootprint(const LayoutRecord& layout);

// What point mark m (0-based) of a per-question score is worth, in tenths
// of a point: integer marks count their item's whole points, decimal marks
// their item's tenths; marks beyond the tenth are worth nothing.
int PointMarkTenths(const LayoutRecord& layout, bool integer_part, int m);

// Point marks (integer part, decimal part) that give a per-question score of
// `tenths` under the layout: at most one mark per part unless the layout
// adds marks up. Nothing when no choice of marks gives that score.
std::optional<std::pair<uint64_t, uint64_t>> PointMarksForScore(const LayoutRecord& layout,
                                                                int tenths);

}  // namespace tallyo::cardgen
