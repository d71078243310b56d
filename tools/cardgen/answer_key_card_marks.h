// Puts an answer-key card's contents on a sheet the way an answer-key layout
// places them, so tests and the demo can feed the reader with answer-key
// cards of known contents.
#pragma once

#include <vector>

#include "core/layout_record.h"
#include "tools/cardgen/answer_key_card.h"
#include "tools/cardgen/point_marks.h"
#include "tools/sheet_file/sheet_file.h"

namespace tallyo::cardgen {

// The marks of the card on a sheet of the layout's column count. A digit
// whose value has no position in its field is left blank.
Sheet MarkAnswerKeyCard(const LayoutRecord& layout, const AnswerKeyCardContent& card);

// What the point marks of a question and of a written item are worth under
// the layout, in tenths; a part the layout does not have is empty.
PointMarkValues QuestionPointValues(const LayoutRecord& layout);
PointMarkValues WrittenItemPointValues(const LayoutRecord& layout);

// The first cell of each question of the field that starts at `start`, in
// question order, for the layout's questions (at most 60): blocks of groups
// of questions, as the layout arranges them.
std::vector<CellPosition> QuestionCells(const LayoutRecord& layout, CellPosition start,
                                        int skip_column, int skip_line);

}  // namespace tallyo::cardgen
