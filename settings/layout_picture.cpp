/*
 * Builds the layout picture by running a card kind's own decoder over a sheet with no marks.
 * LayoutWalkRecorder notes each run of cells the decoder asks about into the field named last.
 * LayoutPictureOf lowers a copy of the layout as the reading screen does, runs the kind's walk
 * with every optional field read, and then labels each field from the kind's item table.
 */
#include "settings/layout_picture.h"

#include <algorithm>

#include "answerkey/answer_key_card_decoder.h"
#include "core/reading_layout.h"
#include "scores/score_card_reading.h"
#include "student/student_card_decoder.h"

namespace tallyo {
namespace {

// A run reports at most 32 cells as bits; the cells past them are not read.
constexpr int kMostSumCells = 32;

}  // namespace

// Notes count cells going down the lines by step in one column, then answers -1 whatever those
// cells hold.
int LayoutWalkRecorder::PosLin(int column, int line, int count, int step) {
  Note(column, line, count, 0, step);
  return -1;
}

int LayoutWalkRecorder::PosCol(int column, int line, int count, int step) {
  Note(column, line, count, step, 0);
  return -1;
}

// Sum runs are cut to 32 cells because no more are read: a count of 40 notes only 32 cells. The
// answer is always 0.
int LayoutWalkRecorder::SumLin(int column, int line, int count, int step) {
  Note(column, line, std::min(count, kMostSumCells), 0, step);
  return 0;
}

int LayoutWalkRecorder::SumCol(int column, int line, int count, int step) {
  Note(column, line, std::min(count, kMostSumCells), step, 0);
  return 0;
}

// Starts a new field with an empty label; every run noted after it goes to this field until the
// next call.
void LayoutWalkRecorder::NoteField(LayoutItem first_item) {
  fields_.push_back({first_item, "", {}, {}});
}

void LayoutWalkRecorder::Note(int column, int line, int count, int column_step, int line_step) {
  if (fields_.empty()) fields_.push_back({LayoutItem{0}, "", {}, {}});
  // A count of zero or less adds neither a run length nor cells, so the run lengths still add up
  // to the number of cells.
  if (count <= 0) return;
  fields_.back().runs.push_back(count);
  std::vector<PictureCell>& cells = fields_.back().cells;
  for (int i = 0; i < count; ++i) {
    cells.push_back({column + i * column_step, line + i * line_step});
  }
}

std::vector<PictureField> LayoutPictureOf(CardKindId kind, const LayoutRecord& layout) {
  // The copy is clamped so that the caller's layout is left unchanged.
  LayoutRecord reading_copy = layout;
  ClampForReading(reading_copy, kind);
  LayoutWalkRecorder recorder;
  // A school with departments, and nothing left unread by the screen's
  // options, so every field of the layout shows.
  const CardSelection selection = {1, 1, 1, "1"};
  constexpr int kSchoolWithDepartments = 1;
  switch (kind) {
    case CardKindId::kStudent:
      DecodeStudentCard(recorder, reading_copy, selection, kSchoolWithDepartments, false,
                        StudentReadingOptions{.ignore_subject_code = false,
                                              .ignore_written_score = false,
                                              .ignore_other_score = false});
      break;
    case CardKindId::kAnswerKey:
      ReadAnswerKeySheet(recorder, reading_copy, selection, kSchoolWithDepartments, false);
      break;
    case CardKindId::kScore:
      ReadScoreCard(recorder, reading_copy, selection, kSchoolWithDepartments, false);
      break;
  }
  std::vector<PictureField> fields = recorder.fields();
  const CardKind& card_kind = CardKindOf(kind);
  for (PictureField& field : fields) {
    // Item numbers are 1-based, so item 3 takes the label of entry 2. Item 0, the field for cells
    // asked about before any field is named, keeps an empty label, as does any number past the
    // table.
    int index = field.first_item.number - 1;
    if (index >= 0 && index < static_cast<int>(card_kind.items.size())) {
      field.label = card_kind.items[static_cast<size_t>(index)].label;
    }
  }
  return fields;
}

}  // namespace tallyo
