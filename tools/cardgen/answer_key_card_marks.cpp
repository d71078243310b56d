/*
 * Turns an answer-key card's contents into marks on a sheet, each field placed where the
 * answer-key layout puts it. CardWriter holds the layout, the card, the settings read from the
 * layout and a SheetWriter. Write fills department, grade, subject, both full marks, the question
 * fields and the written items in turn, then returns the sheet. QuestionCells arranges question
 * start cells in blocks of groups; TenthsOf turns the layout's point values into tenths for the
 * two PointMarkValues functions.
 */
#include "tools/cardgen/answer_key_card_marks.h"

#include <algorithm>
#include <initializer_list>

#include "answerkey/answer_key_layout.h"
#include "core/card_limits.h"
#include "core/layout_items.h"

namespace tallyo::cardgen {
namespace {

namespace items = answer_key_items;

// Keeps references to the layout and the card, so both must outlive the writer; MarkAnswerKeyCard
// uses one writer for one Write.
class CardWriter {
 public:
  // settings_ is declared before writer_, so it is set first and the writer's signs can read
  // timing_marks_on_top from it.
  CardWriter(const LayoutRecord& layout, const AnswerKeyCardContent& card)
      : layout_(layout),
        card_(card),
        settings_(AnswerKeySettingsOf(layout)),
        writer_(layout.Item(kCardColumnsItem),
                SignsOfTimingMarks(settings_.timing_marks_on_top ? 1 : 0)) {}

  Sheet Write() {
    WriteDepartment();
    // Grade 1..3 becomes one digit 0..2 over 3 positions; grade 2 marks position 1.
    WriteDigits(AnswerKeyDigitField::kGrade, items::kGrade, settings_.identity_across, 3,
                {card_.grade - 1});
    // Only the last two decimal digits are written: subject 47 gives 4 and 7, and so would 147.
    WriteDigits(AnswerKeyDigitField::kSubject, items::kSubject, settings_.subject_across, 10,
                {card_.subject / 10 % 10, card_.subject % 10});
    WriteFullMarks(AnswerKeyDigitField::kWrittenFullMarks, items::kWrittenFullMarks,
                   card_.written_full_marks);
    WriteFullMarks(AnswerKeyDigitField::kOtherFullMarks, items::kOtherFullMarks,
                   card_.other_full_marks);
    WriteQuestions();
    WriteWrittenItems(items::kWrittenIntegerPointMarks, card_.written_integer_marks);
    WriteWrittenItems(items::kWrittenDecimalPointMarks, card_.written_decimal_marks);
    return writer_.sheet();
  }

 private:
  const Signs& signs() const { return writer_.signs(); }

  // Packs a field's start cell and spacing, together with the run direction, into the DigitRun the
  // sheet writer steps along.
  DigitRun RunAt(const FieldItems& field, bool along_line) const {
    const FieldPlace place = layout_.Field(field);
    return {place.column, place.line, place.skip_column, place.skip_line, along_line};
  }

  // With no matching fault the digit is marked right; when several faults match, the last one in
  // the list wins.
  DigitMark HowToMark(AnswerKeyDigitField field, int digit) const {
    DigitMark how = DigitMark::kRight;
    for (const AnswerKeyDigitFault& fault : card_.digit_faults) {
      if (fault.field == field && fault.digit == digit) how = fault.how;
    }
    return how;
  }

  // Digits `first_digit`.. of a field from its run, `positions` each.
  void WriteDigits(AnswerKeyDigitField field, const FieldItems& items, bool along_line,
                   int positions, std::initializer_list<int> values, int first_digit = 0) {
    const DigitRun run = RunAt(items, along_line);
    // Counts from 0 within this call; adding first_digit gives the field-wide index that faults
    // refer to.
    int digit = 0;
    for (int value : values) {
      writer_.WriteDigit(run, digit, positions, value, HowToMark(field, first_digit + digit));
      ++digit;
    }
  }

  void WriteDepartment() {
    const FieldPlace place = layout_.Field(items::kDepartment);
    // A start column of 0 means the layout has no department field.
    if (place.column == 0) return;
    const bool across = settings_.identity_across;
    if (settings_.department_code) {
      WriteDigits(AnswerKeyDigitField::kDepartment, items::kDepartment, across, 10,
                  {card_.department / 10 % 10, card_.department % 10});
      return;
    }
    // One mark per department: the marked departments along one run.
    if (HowToMark(AnswerKeyDigitField::kDepartment, 0) == DigitMark::kBlank) return;
    const int count = layout_.Item(items::kDepartmentCount);
    // Going through uint32_t first keeps only the low 32 bits of the department value, so a
    // negative value never sign-extends into the upper bits.
    const uint64_t bits = static_cast<uint32_t>(card_.department);
    // Departments step across columns or down lines, one skip plus one cell each, in the direction
    // the timing marks give.
    if (across) {
      writer_.MarkRun(place.column, place.line, bits, count,
                      (place.skip_column + 1) * signs().column, 0);
    } else {
      writer_.MarkRun(place.column, place.line, bits, count, 0,
                      (place.skip_line + 1) * signs().line);
    }
  }

  // Full marks in tenths: tens and units, then tenths; -1 marks nothing.
  void WriteFullMarks(AnswerKeyDigitField field, const ScoreFieldItems& items, int tenths) {
    // Nothing is written when the card leaves the field unmarked (-1) or the layout has no integer
    // part.
    if (tenths < 0 || layout_.Item(items.integer.column) == 0) return;
    const bool across = settings_.full_marks_across;
    // 87.5 full marks is 875 tenths: tens 8 and units 7 here, then the tenths digit 5 as digit 2,
    // so faults on digit 2 reach it.
    WriteDigits(field, items.integer, across, 10, {tenths / 100 % 10, tenths / 10 % 10});
    if (layout_.Item(items.decimal.column) != 0) {
      WriteDigits(field, items.decimal, across, 10, {tenths % 10}, 2);
    }
  }

  // Bit i of `bits` on element i of a question's run of `count` marks at
  // `cell`: along a line's columns for questions arranged down the card,
  // along a column's lines for questions arranged across it.
  void MarkQuestion(CellPosition cell, uint64_t bits, int count, int skip_column, int skip_line) {
    // Questions placed across the card step along columns, so each question's own marks run down
    // its column's lines.
    if (settings_.questions_across) {
      writer_.MarkRun(cell.column, cell.line, bits, count, 0, (skip_line + 1) * signs().line);
    } else {
      writer_.MarkRun(cell.column, cell.line, bits, count, (skip_column + 1) * signs().column, 0);
    }
  }

  // One field of every question: its start cell, spacing and the marks of
  // each question.
  template <typename MarksOf>
  void WriteQuestionField(const CellItems& start, LayoutItem skip_column_item,
                          LayoutItem skip_line_item, int count, MarksOf marks_of) {
    // A start column of 0 means the layout lacks this field and it is skipped.
    const CellPosition cell{layout_.Item(start.column), layout_.Item(start.line)};
    if (cell.column == 0) return;
    const int skip_column = layout_.Item(skip_column_item);
    const int skip_line = layout_.Item(skip_line_item);
    // Every question field takes its cells from QuestionCells, so answers, points and OR marks
    // follow the same block and group arrangement.
    const std::vector<CellPosition> cells = QuestionCells(layout_, cell, skip_column, skip_line);
    for (size_t q = 0; q < cells.size(); ++q) {
      MarkQuestion(cells[q], marks_of(q), count, skip_column, skip_line);
    }
  }

  void WriteQuestions() {
    // The answer run is as long as the layout's option count.
    WriteQuestionField(items::kAnswers, items::kQuestionSkipColumn, items::kQuestionSkipLine,
                       settings_.options,
                       [&](size_t q) { return static_cast<uint64_t>(card_.answers[q]); });
    // The integer part and then the decimal part; the pointer comparison picks the card's mark
    // array for that part.
    for (const auto* points : {&items::kIntegerPoints, &items::kDecimalPoints}) {
      const auto& marks =
          points == &items::kIntegerPoints ? card_.integer_point_marks : card_.decimal_point_marks;
      WriteQuestionField(StartOf(points->start), points->start.skip_column, points->start.skip_line,
                         layout_.Item(points->count), [&](size_t q) { return marks[q]; });
    }
    // The OR mark is a run of one mark; the bool becomes bit 0.
    WriteQuestionField(items::kOrMarks, items::kQuestionSkipColumn, items::kQuestionSkipLine, 1,
                       [&](size_t q) { return uint64_t{card_.or_marks[q]}; });
  }

  // The point marks of the written items in one part: blocks of items, each
  // item in rows of marks.
  void WriteWrittenItems(const PointMarkItems& part, const std::array<uint64_t, 20>& marks) {
    const FieldPlace place = layout_.Field(part.start);
    if (place.column == 0) return;
    const bool across = settings_.written_items_across;
    const int rows = layout_.Item(part.rows);
    const int per_row = layout_.Item(part.per_row);
    const int item_count = AnswerKeyWrittenItemCount(layout_);
    CellPosition cell{place.column, place.line};
    // g counts written items across all blocks, so AnswerKeyWrittenItemCount caps the total rather
    // than the count per block.
    int g = 0;
    for (int block = 0; block < layout_.Item(items::kWrittenBlockCount); ++block) {
      const CellPosition block_start = cell;
      for (int i = 0; i < layout_.Item(items::kWrittenItemsPerBlock) && g < item_count; ++i) {
        // Rows lie along lines for items arranged down the card.
        writer_.MarkRows(cell.column, cell.line, marks[static_cast<size_t>(g)], rows, per_row,
                         place.skip_column, place.skip_line, !across);
        ++g;
        if (across) {
          cell.column += (place.skip_column + 1) * signs().column;
        } else {
          cell.line += (place.skip_line + 1) * signs().line;
        }
      }
      // The next block starts from this block's start plus the block move, not from where its last
      // item ended.
      cell.column =
          block_start.column + layout_.Item(items::kWrittenBlockColumnMove) * signs().column;
      cell.line = block_start.line + layout_.Item(items::kWrittenBlockLineMove) * signs().line;
    }
  }

  const LayoutRecord& layout_;
  const AnswerKeyCardContent& card_;
  AnswerKeySettings settings_;
  SheetWriter writer_;
};

// Empty when the field is absent; the mark count is clamped to kMostPointMarks. factor 10 turns
// whole points into tenths for the integer part, while decimal values are already tenths: an
// integer value of 3 becomes 30.
std::vector<int> TenthsOf(const LayoutRecord& layout, const FieldItems& start, LayoutItem count,
                          const std::array<LayoutItem, kMostPointMarks>& points, int factor) {
  std::vector<int> values;
  if (layout.Item(start.column) == 0) return values;
  const int marks = std::min(layout.Item(count), kMostPointMarks);
  for (int m = 0; m < marks; ++m) values.push_back(factor * layout.Item(points[m]));
  return values;
}

}  // namespace

Sheet MarkAnswerKeyCard(const LayoutRecord& layout, const AnswerKeyCardContent& card) {
  return CardWriter(layout, card).Write();
}

PointMarkValues QuestionPointValues(const LayoutRecord& layout) {
  PointMarkValues values;
  values.integer = TenthsOf(layout, items::kIntegerPoints.start, items::kIntegerPoints.count,
                            items::kIntegerPoints.points, 10);
  values.decimal = TenthsOf(layout, items::kDecimalPoints.start, items::kDecimalPoints.count,
                            items::kDecimalPoints.points, 1);
  // Without one_point_mark, several marked point marks are summed.
  values.summed = !AnswerKeySettingsOf(layout).one_point_mark;
  return values;
}

PointMarkValues WrittenItemPointValues(const LayoutRecord& layout) {
  const PointMarkItems& integer = items::kWrittenIntegerPointMarks;
  const PointMarkItems& decimal = items::kWrittenDecimalPointMarks;
  PointMarkValues values;
  // Written items take their mark count from the part's total rather than from a per-question
  // count.
  values.integer = TenthsOf(layout, integer.start, integer.total, integer.points, 10);
  values.decimal = TenthsOf(layout, decimal.start, decimal.total, decimal.points, 1);
  values.summed = !AnswerKeySettingsOf(layout).one_point_mark;
  return values;
}

std::vector<CellPosition> QuestionCells(const LayoutRecord& layout, CellPosition start,
                                        int skip_column, int skip_line) {
  const AnswerKeySettings settings = AnswerKeySettingsOf(layout);
  // The signs turn each block, group and question move into the card's column and line direction.
  const int sc = settings.ColumnSign();
  const int sl = settings.LineSign();
  const int question_count = AnswerKeyQuestionCount(layout);
  const int per_block = layout.Item(items::kQuestionsPerBlock);
  const int per_group = layout.Item(items::kQuestionsPerGroup);
  std::vector<CellPosition> cells;
  // With 5 per group, 2 groups and 10 per block, questions 1-5 fill group 0, 6-10 fill group 1,
  // and 11 starts the next block.
  for (int block = 0; block < layout.Item(items::kBlockCount); ++block) {
    const CellPosition block_start{start.column + block * layout.Item(items::kBlockColumnMove) * sc,
                                   start.line + block * layout.Item(items::kBlockLineMove) * sl};
    int in_block = 0;
    for (int group = 0; group < layout.Item(items::kGroupsPerBlock); ++group) {
      CellPosition cell{block_start.column + group * layout.Item(items::kGroupColumnMove) * sc,
                        block_start.line + group * layout.Item(items::kGroupLineMove) * sl};
      // in_block caps a block at per_block questions even when its groups could hold more.
      for (int i = 0; i < per_group && in_block < per_block; ++i, ++in_block) {
        // Returns as soon as the layout's question count is reached, whichever block or group it
        // falls in.
        if (static_cast<int>(cells.size()) == question_count) return cells;
        cells.push_back(cell);
        if (settings.questions_across) {
          cell.column += (skip_column + 1) * sc;
        } else {
          cell.line += (skip_line + 1) * sl;
        }
      }
    }
  }
  return cells;
}

}  // namespace tallyo::cardgen
