#include "tools/cardgen/student_card_marks.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/card_limits.h"
#include "core/digit_field_reader.h"
#include "core/layout_items.h"

namespace tallyo::cardgen {
namespace {

namespace items = student_items;

// Reading directions follow the timing marks: with the marks at the top of
// the card lines count up and columns down, at the bottom the reverse.
struct Signs {
  int line;
  int column;
};

// Where the digits of a field lie: its first cell, the skips between
// positions and whether a digit's positions run along a line ("가로방향")
// or along a column ("세로방향").
struct DigitRun {
  int column;
  int line;
  int skip_column;
  int skip_line;
  bool along_line;
};

// A cell off the sheet is left out: the reader could not see it either.
void MarkOnSheet(Sheet& sheet, int column, int line) {
  if (column >= 1 && column <= kSheetColumns && line >= 1 && line <= kSheetLines) {
    sheet.Mark(column, line);
  }
}

class CardWriter {
 public:
  CardWriter(const LayoutRecord& layout, const StudentCardContent& card)
      : layout_(layout), card_(card) {
    signs_.line = LineSign(layout.Setting(items::kTimingMarkSetting));
    signs_.column = -signs_.line;
    sheet_.columns = std::clamp(layout.Item(kCardColumnsItem), 1, kSheetColumns);
  }

  Sheet Write() {
    WriteAbsence();
    WriteIdentification();
    WriteAnswers();
    WriteScore(DigitField::kWrittenScore, items::kWrittenScore, card_.written_score);
    WriteScore(DigitField::kOtherScore, items::kOtherScore, card_.other_score);
    WritePointMarks(true);
    WritePointMarks(false);
    for (const CellPosition& cell : card_.stray_marks) Mark(cell.column, cell.line);
    return sheet_;
  }

 private:
  DigitRun RunAt(const FieldItems& field, bool along_line) const {
    FieldPlace place = layout_.Field(field);
    return {place.column, place.line, place.skip_column, place.skip_line, along_line};
  }

  // Digit `digit` of the run with the mark at 0-based `position`.
  void MarkDigit(const DigitRun& run, int digit, int position) {
    int column = run.column;
    int line = run.line;
    int column_step = (run.skip_column + 1) * signs_.column;
    int line_step = (run.skip_line + 1) * signs_.line;
    if (run.along_line) {
      column += position * column_step;
      line += digit * line_step;
    } else {
      column += digit * column_step;
      line += position * line_step;
    }
    Mark(column, line);
  }

  // Writes one digit of `positions` cells with its mark at `value`, unless
  // a fault says otherwise. `digit_index` names the digit for the faults,
  // `run_digit` places it within the run.
  void WriteDigit(DigitField field, int digit_index, const DigitRun& run, int run_digit,
                  int positions, int value) {
    const DigitFault* fault = nullptr;
    for (const DigitFault& f : card_.digit_faults) {
      if (f.field == field && f.digit == digit_index) fault = &f;
    }
    if (fault && fault->kind == DigitFault::Kind::kBlank) return;
    bool markable = value >= 0 && value < positions;
    if (!fault) {
      if (markable) MarkDigit(run, run_digit, value);
      return;
    }
    // Two marks: the right one and its neighbour (the first two positions
    // when the value has no position of its own).
    if (positions < 2) return;
    int first = markable ? value : 0;
    MarkDigit(run, run_digit, first);
    MarkDigit(run, run_digit, (first + 1) % positions);
  }

  void WriteAbsence() {
    for (const auto& mark : items::kAbsenceMarks) {
      int column = layout_.Item(mark.cell.column);
      if (card_.absence == mark.absence && column != 0) Mark(column, layout_.Item(mark.cell.line));
    }
  }

  void WriteIdentification() {
    bool id_along_line = layout_.Setting(items::kIdentityDirectionSetting) == 1;
    WriteDigit(DigitField::kGrade, 0, RunAt(items::kGrade, id_along_line), 0, 3, card_.grade - 1);

    if (layout_.Item(items::kDepartment.column) != 0) {
      DigitRun run = RunAt(items::kDepartment, id_along_line);
      if (layout_.Setting(items::kCardKindSetting) == 1) {
        WriteDigit(DigitField::kDepartment, 0, run, 0, 10, card_.department / 10);
        WriteDigit(DigitField::kDepartment, 1, run, 1, 10, card_.department % 10);
      } else {
        WriteDigit(DigitField::kDepartment, 0, run, 0, layout_.Item(items::kDepartmentCount),
                   card_.department - 1);
      }
    }

    if (layout_.Item(items::kSubject.column) != 0) {
      DigitRun run = RunAt(items::kSubject, layout_.Setting(items::kSubjectDirectionSetting) == 1);
      WriteDigit(DigitField::kSubject, 0, run, 0, 10, card_.subject / 10);
      WriteDigit(DigitField::kSubject, 1, run, 1, 10, card_.subject % 10);
    }

    DigitRun class_run = RunAt(items::kClass, id_along_line);
    int first_positions = layout_.Item(items::kClassFirstDigitMarks);
    if (layout_.Item(items::kClassDigits) == 1) {
      WriteDigit(DigitField::kClass, 0, class_run, 0, first_positions, card_.class_number);
    } else {
      WriteDigit(DigitField::kClass, 0, class_run, 0, first_positions, card_.class_number / 10);
      WriteDigit(DigitField::kClass, 1, class_run, 1, 10, card_.class_number % 10);
    }

    DigitRun number_run = RunAt(items::kNumber, id_along_line);
    WriteDigit(DigitField::kNumber, 0, number_run, 0, 10, card_.number / 10);
    WriteDigit(DigitField::kNumber, 1, number_run, 1, 10, card_.number % 10);
  }

  void WriteAnswers() {
    int question_count = std::min(layout_.Item(items::kQuestionCount), kMostQuestions);
    int options = layout_.Setting(items::kOptionCountSetting) == 0 ? 4 : 5;
    int option_column_step = (layout_.Item(items::kQuestionSkipColumn) + 1) * signs_.column;
    int option_line_step = (layout_.Item(items::kQuestionSkipLine) + 1) * signs_.line;
    bool options_along_line = layout_.Setting(items::kAnswerArrangementSetting) == 0;
    int q = 0;
    for (const CellItems& block : items::kAnswerBlocks) {
      if (q >= question_count) break;
      int column = layout_.Item(block.column);
      int line = layout_.Item(block.line);
      if (column == 0 || line == 0) continue;
      for (int i = 0; i < layout_.Item(items::kQuestionsPerBlock) && q < question_count; ++i) {
        int answer_set = card_.answers[static_cast<size_t>(q)];
        ++q;
        for (int option = 0; option < options; ++option) {
          if ((answer_set & (1 << option)) == 0) continue;
          if (options_along_line) {
            Mark(column + option * option_column_step, line);
          } else {
            Mark(column, line + option * option_line_step);
          }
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
    if (tenths < 0 || layout_.Item(digits.integer.column) == 0) return;
    bool along_line = layout_.Setting(items::kScoreDirectionSetting) == 1;
    DigitRun integer_run = RunAt(digits.integer, along_line);
    WriteDigit(field, 0, integer_run, 0, 10, tenths / 100 % 10);
    WriteDigit(field, 1, integer_run, 1, 10, tenths / 10 % 10);
    if (layout_.Item(digits.decimal.column) != 0) {
      WriteDigit(field, 2, RunAt(digits.decimal, along_line), 0, 10, tenths % 10);
    }
  }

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
    const auto& marks = integer_part ? card_.integer_point_marks : card_.decimal_point_marks;

    int column = start.column;
    int line = start.line;
    int q = 0;
    for (int block = 0; block < layout_.Item(items::kScoredBlockCount); ++block) {
      int block_column = column;
      int block_line = line;
      for (int i = 0; i < layout_.Item(items::kScoredQuestionsPerBlock) && q < question_count;
           ++i) {
        uint64_t bits = marks[static_cast<size_t>(q)];
        ++q;
        for (int m = 0; m < rows * per_row && m < 64; ++m) {
          if ((bits & (uint64_t{1} << m)) == 0) continue;
          int row = m / per_row;
          int j = m % per_row;
          if (rows_along_line) {
            Mark(column + j * (skip_column + 1) * signs_.column, line + row * signs_.line);
          } else {
            Mark(column + row * signs_.column, line + j * (skip_line + 1) * signs_.line);
          }
        }
        if (rows_along_line) {
          line += (skip_line + 1) * signs_.line;
        } else {
          column += (skip_column + 1) * signs_.column;
        }
      }
      column = block_column + layout_.Item(items::kScoredBlockColumnMove) * signs_.column;
      line = block_line + layout_.Item(items::kScoredBlockLineMove) * signs_.line;
    }
  }

  void Mark(int column, int line) { MarkOnSheet(sheet_, column, line); }

  const LayoutRecord& layout_;
  const StudentCardContent& card_;
  Signs signs_{};
  Sheet sheet_;
};

}  // namespace

Sheet MarkStudentCard(const LayoutRecord& layout, const StudentCardContent& card) {
  return CardWriter(layout, card).Write();
}

Sheet LayoutFootprint(const LayoutRecord& layout) {
  Sheet footprint = MarkStudentCard(layout, StudentCardContent{});
  // 30 cards between them mark every position of every digit (a one-digit
  // class may have up to 30 positions).
  for (int v = 0; v < 30; ++v) {
    StudentCardContent card;
    int digit = v % 10;
    card.grade = v + 1;
    card.department = layout.Setting(items::kCardKindSetting) == 1 ? 11 * digit : v + 1;
    card.subject = 11 * digit;
    card.class_number = layout.Item(items::kClassDigits) == 1 ? v : 11 * digit;
    card.number = 11 * digit;
    card.absence = items::kAbsenceMarks[v % std::size(items::kAbsenceMarks)].absence;
    card.answers.fill(31);
    card.written_score = 111 * digit;
    card.other_score = 111 * digit;
    card.integer_point_marks.fill(~uint64_t{0});
    card.decimal_point_marks.fill(~uint64_t{0});
    Sheet sheet = MarkStudentCard(layout, card);
    for (int column = 1; column <= kSheetColumns; ++column) {
      for (int line = 1; line <= kSheetLines; ++line) {
        if (sheet.IsMarked(column, line)) footprint.Mark(column, line);
      }
    }
  }
  return footprint;
}

int PointMarkTenths(const LayoutRecord& layout, bool integer_part, int m) {
  if (m < 0 || m >= kMostPointMarks) return 0;
  const size_t mark = static_cast<size_t>(m);
  return integer_part ? 10 * layout.Item(items::kIntegerPointMarks.points[mark])
                      : layout.Item(items::kDecimalPointMarks.points[mark]);
}

namespace {

// Every choice of marks of one part with what it is worth: all subsets where
// marks add up, else no mark or a single one.
std::vector<std::pair<uint64_t, int>> PartChoices(const LayoutRecord& layout, bool integer_part) {
  const PointMarkItems& point_items =
      integer_part ? items::kIntegerPointMarks : items::kDecimalPointMarks;
  const int marks = std::clamp(layout.Item(point_items.total), 0, kMostPointMarks);
  const bool summed = layout.Setting(items::kPointMarksSetting) == 1;
  std::vector<std::pair<uint64_t, int>> choices = {{0, 0}};
  if (layout.Item(point_items.start.column) == 0) return choices;
  if (!summed) {
    for (int m = 0; m < marks; ++m) {
      choices.push_back({uint64_t{1} << m, PointMarkTenths(layout, integer_part, m)});
    }
    return choices;
  }
  for (uint64_t bits = 1; bits < (uint64_t{1} << marks); ++bits) {
    int value = 0;
    for (int m = 0; m < marks; ++m) {
      if (bits & (uint64_t{1} << m)) value += PointMarkTenths(layout, integer_part, m);
    }
    choices.push_back({bits, value});
  }
  return choices;
}

}  // namespace

std::optional<std::pair<uint64_t, uint64_t>> PointMarksForScore(const LayoutRecord& layout,
                                                                int tenths) {
  const auto integer_choices = PartChoices(layout, true);
  const auto decimal_choices = PartChoices(layout, false);
  for (const auto& [integer_marks, integer_value] : integer_choices) {
    for (const auto& [decimal_marks, decimal_value] : decimal_choices) {
      if (integer_value + decimal_value == tenths) return std::pair{integer_marks, decimal_marks};
    }
  }
  return std::nullopt;
}

}  // namespace tallyo::cardgen
