/*
 * Writes a StudentCardContent onto a Sheet through one SheetWriter, field by field in a fixed
 * order: absence, identification digits, answers, the two scores, integer then decimal point
 * marks, and stray marks last. A layout item whose column is 0 means the field is not on the card,
 * and such a field is skipped. Each digit looks up the card's digit faults by field and digit
 * index, and a matching fault changes how it is written. LayoutFootprint reuses MarkStudentCard on
 * 30 synthetic cards to collect every cell a card could mark. PointMarksForScore gathers what each
 * point mark is worth and passes the search to PointMarksFor.
 */
#include "tools/cardgen/student_card_marks.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <vector>

#include "core/card_limits.h"
#include "core/layout_items.h"
#include "tools/cardgen/point_marks.h"

namespace tallyo::cardgen {
namespace {

namespace items = student_items;

class CardWriter {
 public:
  // The layout and the card are held by reference, so both must outlive the writer;
  // MarkStudentCard uses it only as a temporary.
  CardWriter(const LayoutRecord& layout, const StudentCardContent& card)
      : layout_(layout),
        card_(card),
        writer_(layout.Item(kCardColumnsItem),
                SignsOfTimingMarks(layout.Setting(items::kTimingMarkSetting))) {}

  Sheet Write() {
    WriteAbsence();
    WriteIdentification();
    WriteAnswers();
    WriteScore(DigitField::kWrittenScore, items::kWrittenScore, card_.written_score);
    WriteScore(DigitField::kOtherScore, items::kOtherScore, card_.other_score);
    WritePointMarks(true);
    WritePointMarks(false);
    for (const CellPosition& cell : card_.stray_marks) Mark(cell.column, cell.line);
    return writer_.sheet();
  }

 private:
  // Combines the layout's placement of a field with a reading direction chosen by the caller.
  DigitRun RunAt(const FieldItems& field, bool along_line) const {
    FieldPlace place = layout_.Field(field);
    return {place.column, place.line, place.skip_column, place.skip_line, along_line};
  }

  // Writes one digit of `positions` cells with its mark at `value`, unless
  // a fault says otherwise. `digit_index` names the digit for the faults,
  // `run_digit` places it within the run.
  void WriteDigit(DigitField field, int digit_index, const DigitRun& run, int run_digit,
                  int positions, int value) {
    // The loop does not stop at the first match, so when several faults name the same field and
    // digit, the last one decides.
    DigitMark how = DigitMark::kRight;
    for (const DigitFault& fault : card_.digit_faults) {
      if (fault.field != field || fault.digit != digit_index) continue;
      how = fault.kind == DigitFault::Kind::kBlank ? DigitMark::kBlank : DigitMark::kTwoMarks;
    }
    writer_.WriteDigit(run, run_digit, positions, value, how);
  }

  void WriteAbsence() {
    for (const auto& mark : items::kAbsenceMarks) {
      int column = layout_.Item(mark.cell.column);
      // Marks every absence cell whose code equals the card's absence and whose column is set;
      // unmatched codes mark nothing.
      if (card_.absence == mark.absence && column != 0) Mark(column, layout_.Item(mark.cell.line));
    }
  }

  void WriteIdentification() {
    bool id_along_line = layout_.Setting(items::kIdentityDirectionSetting) == 1;
    // Grade 1..3 becomes position 0..2 of three positions; any other grade falls outside them and
    // is left blank.
    WriteDigit(DigitField::kGrade, 0, RunAt(items::kGrade, id_along_line), 0, 3, card_.grade - 1);

    if (layout_.Item(items::kDepartment.column) != 0) {
      DigitRun run = RunAt(items::kDepartment, id_along_line);
      // Card kind 1 writes the department as two digits 0..99, so 12 marks 1 then 2. Otherwise it
      // is one mark among kDepartmentCount positions at department-1, so 12 marks position 11.
      if (layout_.Setting(items::kCardKindSetting) == 1) {
        WriteDigit(DigitField::kDepartment, 0, run, 0, 10, card_.department / 10);
        WriteDigit(DigitField::kDepartment, 1, run, 1, 10, card_.department % 10);
      } else {
        WriteDigit(DigitField::kDepartment, 0, run, 0, layout_.Item(items::kDepartmentCount),
                   card_.department - 1);
      }
    }

    if (layout_.Item(items::kSubject.column) != 0) {
      // The subject's direction comes from its own setting rather than the identification
      // direction.
      DigitRun run = RunAt(items::kSubject, layout_.Setting(items::kSubjectDirectionSetting) == 1);
      WriteDigit(DigitField::kSubject, 0, run, 0, 10, card_.subject / 10);
      WriteDigit(DigitField::kSubject, 1, run, 1, 10, card_.subject % 10);
    }

    DigitRun class_run = RunAt(items::kClass, id_along_line);
    int first_positions = layout_.Item(items::kClassFirstDigitMarks);
    // A one-digit class marks its number directly, so class 7 marks position 7 of the first digit.
    // Two digits split it: class 23 marks 2 among the first digit's positions and 3 among ten.
    if (layout_.Item(items::kClassDigits) == 1) {
      WriteDigit(DigitField::kClass, 0, class_run, 0, first_positions, card_.class_number);
    } else {
      WriteDigit(DigitField::kClass, 0, class_run, 0, first_positions, card_.class_number / 10);
      WriteDigit(DigitField::kClass, 1, class_run, 1, 10, card_.class_number % 10);
    }

    DigitRun number_run = RunAt(items::kNumber, id_along_line);
    // Two decimal digits, so 100 or more has a tens value of at least 10, which has no position
    // and stays blank.
    WriteDigit(DigitField::kNumber, 0, number_run, 0, 10, card_.number / 10);
    WriteDigit(DigitField::kNumber, 1, number_run, 1, 10, card_.number % 10);
  }

  void WriteAnswers() {
    // Questions are capped at kMostQuestions; the options setting 0 gives 4 options and any other
    // value gives 5.
    int question_count = std::min(layout_.Item(items::kQuestionCount), kMostQuestions);
    int options = layout_.Setting(items::kOptionCountSetting) == 0 ? 4 : 5;
    int option_column_step =
        (layout_.Item(items::kQuestionSkipColumn) + 1) * writer_.signs().column;
    int option_line_step = (layout_.Item(items::kQuestionSkipLine) + 1) * writer_.signs().line;
    bool options_along_line = layout_.Setting(items::kAnswerArrangementSetting) == 0;
    int q = 0;
    for (const CellItems& block : items::kAnswerBlocks) {
      if (q >= question_count) break;
      int column = layout_.Item(block.column);
      int line = layout_.Item(block.line);
      if (column == 0 || line == 0) continue;
      for (int i = 0; i < layout_.Item(items::kQuestionsPerBlock) && q < question_count; ++i) {
        // Bit k of the answer set is option k+1; MarkRun reads only the first `options` bits, so
        // higher bits mark nothing.
        uint64_t answer_set = static_cast<unsigned>(card_.answers[static_cast<size_t>(q)]);
        ++q;
        if (options_along_line) {
          writer_.MarkRun(column, line, answer_set, options, option_column_step, 0);
        } else {
          writer_.MarkRun(column, line, answer_set, options, 0, option_line_step);
        }
        if (options_along_line) {
          line += option_line_step;
        } else {
          column += option_column_step;
        }
      }
    }
  }

  // A score in tenths: tens and units in the integer part, tenths in the
  // decimal part.
  void WriteScore(DigitField field, const ScoreFieldItems& digits, int tenths) {
    // A negative score writes nothing. Otherwise 855 tenths gives tens 8 and units 5 in the
    // integer run, and 5 in the decimal run.
    if (tenths < 0 || layout_.Item(digits.integer.column) == 0) return;
    bool along_line = layout_.Setting(items::kScoreDirectionSetting) == 1;
    DigitRun integer_run = RunAt(digits.integer, along_line);
    WriteDigit(field, 0, integer_run, 0, 10, tenths / 100 % 10);
    WriteDigit(field, 1, integer_run, 1, 10, tenths / 10 % 10);
    // Without a decimal field on the layout, the tenths digit is not written.
    if (layout_.Item(digits.decimal.column) != 0) {
      WriteDigit(field, 2, RunAt(digits.decimal, along_line), 0, 10, tenths % 10);
    }
  }

  // Each question's marks are drawn as rows by MarkRows, and the next question is one field step
  // further along the row axis. After each block the position returns to the block's start and
  // moves by the layout's block offsets. Blocks left over once all questions are placed mark
  // nothing.
  void WritePointMarks(bool integer_part) {
    const PointMarkItems& point_items =
        integer_part ? items::kIntegerPointMarks : items::kDecimalPointMarks;
    FieldPlace start = layout_.Field(point_items.start);
    if (start.column == 0) return;
    int question_count = std::min(layout_.Item(items::kScoredQuestionCount), kMostWrittenQuestions);
    int skip_column = start.skip_column;
    int skip_line = start.skip_line;
    int rows = layout_.Item(point_items.rows);
    int per_row = layout_.Item(point_items.per_row);
    bool rows_along_line = layout_.Setting(items::kScoredArrangementSetting) == 0;
    const Signs& signs = writer_.signs();
    const auto& marks = integer_part ? card_.integer_point_marks : card_.decimal_point_marks;

    int column = start.column;
    int line = start.line;
    int q = 0;
    for (int block = 0; block < layout_.Item(items::kScoredBlockCount); ++block) {
      int block_column = column;
      int block_line = line;
      for (int i = 0; i < layout_.Item(items::kScoredQuestionsPerBlock) && q < question_count;
           ++i) {
        writer_.MarkRows(column, line, marks[static_cast<size_t>(q)], rows, per_row, skip_column,
                         skip_line, rows_along_line);
        ++q;
        if (rows_along_line) {
          line += (skip_line + 1) * signs.line;
        } else {
          column += (skip_column + 1) * signs.column;
        }
      }
      // The offset is applied from where the block began, so a column move of 5 with column sign
      // -1 starts the next block 5 columns lower.
      column = block_column + layout_.Item(items::kScoredBlockColumnMove) * signs.column;
      line = block_line + layout_.Item(items::kScoredBlockLineMove) * signs.line;
    }
  }

  void Mark(int column, int line) { writer_.Mark(column, line); }

  const LayoutRecord& layout_;
  const StudentCardContent& card_;
  SheetWriter writer_;
};

}  // namespace

Sheet MarkStudentCard(const LayoutRecord& layout, const StudentCardContent& card) {
  return CardWriter(layout, card).Write();
}

Sheet LayoutFootprint(const LayoutRecord& layout) {
  // Starts from the default card, whose fields get their default marks.
  Sheet footprint = MarkStudentCard(layout, StudentCardContent{});
  // 30 cards between them mark every position of every digit (a one-digit
  // class may have up to 30 positions).
  for (int v = 0; v < 30; ++v) {
    StudentCardContent card;
    // For v = 3, 11*digit gives 33 and 111*digit gives 333, marking position 3 of every two- and
    // three-digit field. The thirty values of v cover positions 0..9 of each digit and, for a
    // one-digit class or a one-mark department, positions 0..29.
    int digit = v % 10;
    card.grade = v + 1;
    card.department = layout.Setting(items::kCardKindSetting) == 1 ? 11 * digit : v + 1;
    card.subject = 11 * digit;
    card.class_number = layout.Item(items::kClassDigits) == 1 ? v : 11 * digit;
    card.number = 11 * digit;
    // Cycles through the absence marks so each is marked on some card.
    card.absence = items::kAbsenceMarks[v % std::size(items::kAbsenceMarks)].absence;
    // 31 sets bits 0..4, every option of a five-option layout, and all-ones sets every point mark.
    card.answers.fill(31);
    card.written_score = 111 * digit;
    card.other_score = 111 * digit;
    card.integer_point_marks.fill(~uint64_t{0});
    card.decimal_point_marks.fill(~uint64_t{0});
    Sheet sheet = MarkStudentCard(layout, card);
    // The union is taken cell by cell over the whole sheet, not only the layout's columns.
    for (int column = 1; column <= kSheetColumns; ++column) {
      for (int line = 1; line <= kSheetLines; ++line) {
        if (sheet.IsMarked(column, line)) footprint.Mark(column, line);
      }
    }
  }
  return footprint;
}

int PointMarkTenths(const LayoutRecord& layout, bool integer_part, int m) {
  // Integer items give whole points, so an item of 3 is worth 30 tenths; indices outside
  // 0..kMostPointMarks-1 are worth 0.
  if (m < 0 || m >= kMostPointMarks) return 0;
  const size_t mark = static_cast<size_t>(m);
  return integer_part ? 10 * layout.Item(items::kIntegerPointMarks.points[mark])
                      : layout.Item(items::kDecimalPointMarks.points[mark]);
}

namespace {

// What the marks of one part are worth; none where the part is not on the card.
std::vector<int> PartValues(const LayoutRecord& layout, bool integer_part) {
  const PointMarkItems& point_items =
      integer_part ? items::kIntegerPointMarks : items::kDecimalPointMarks;
  std::vector<int> values;
  // The part's total is clamped to 0..kMostPointMarks, and a part with no start column contributes
  // no values.
  if (layout.Item(point_items.start.column) == 0) return values;
  const int marks = std::clamp(layout.Item(point_items.total), 0, kMostPointMarks);
  for (int m = 0; m < marks; ++m) values.push_back(PointMarkTenths(layout, integer_part, m));
  return values;
}

}  // namespace

std::optional<std::pair<uint64_t, uint64_t>> PointMarksForScore(const LayoutRecord& layout,
                                                                int tenths) {
  PointMarkValues values;
  values.integer = PartValues(layout, true);
  values.decimal = PartValues(layout, false);
  // Setting 1 means the layout adds several marks of one part together.
  values.summed = layout.Setting(items::kPointMarksSetting) == 1;
  return PointMarksFor(values, tenths, INT_MAX);
}

}  // namespace tallyo::cardgen
