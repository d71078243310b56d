/*
 * Decodes the marks of the sheet just read into a DecodedStudentCard. StudentCardReader pairs the
 * layout with the sheet marks and fixes the line sign once from the timing-mark setting.
 * DecodeStudentCard drives it in a fixed order: absence, grade, department, subject, class,
 * number, answers, then the scores. Absence comes first because the answer and score steps branch
 * on it. Each field it reads first notes its column on the marks.
 */
#include "student/student_card_decoder.h"

#include <algorithm>
#include <climits>

#include "core/answer_values.h"
#include "core/digit_field_reader.h"
#include "core/layout_items.h"
#include "core/text_helpers.h"

namespace tallyo {
namespace {

namespace items = student_items;

// Point values exist for marks 1..10 only (항목1 .. 항목10 점수). A layout may
// claim more marks per part (전체 항목갯수 up to 255) or more rows x marks than
// a question can hold: marks beyond the tenth are ignored, rows past it are
// not read, and no flag array is kept, so nothing indexes past an item.
struct PointPass {
  const PointMarkItems& items;
  int factor;  // tenths per point of an item
};

// The fields of one sheet, read from the layout's places.
class StudentCardReader {
 public:
  // line_sign_ is taken once per sheet; every column move below uses its negation and every line
  // move uses it as it is, so one setting turns the whole layout around.
  StudentCardReader(const LayoutRecord& layout, SheetMarks& marks)
      : layout_(layout),
        marks_(marks),
        line_sign_(LineSign(layout.Setting(items::kTimingMarkSetting))) {}

  // A kind whose column item is 0 is not on the layout and is skipped. A kind counts as marked
  // when PosLin over its single cell reports position 0. Kinds are tried in kAbsenceMarks order.
  int ReadAbsence() {
    // The first marked kind wins.
    for (const items::AbsenceMarkItems& mark : items::kAbsenceMarks) {
      int column = layout_.Item(mark.cell.column);
      if (column == 0) continue;
      marks_.NoteField(mark.cell.column);
      if (marks_.PosLin(column, layout_.Item(mark.cell.line), 1, 1) == 0) return mark.absence;
    }
    return kNoAbsence;
  }

  // A field of digits in the direction of a layout setting.
  DigitFieldReader Field(LayoutSetting direction_setting, const FieldItems& field) {
    marks_.NoteField(field.column);
    return DigitFieldReader(marks_, layout_.Setting(direction_setting), layout_.Field(field),
                            line_sign_);
  }

  std::string ReadClass() {
    DigitFieldReader reader = Field(items::kIdentityDirectionSetting, items::kClass);
    return ReadClassText(reader, layout_.Item(items::kClassDigits) == 1,
                         layout_.Item(items::kClassFirstDigitMarks));
  }

  void ReadAnswers(int question_count, DecodedStudentCard& card) {
    // Setting 0 means four options per question; any other value means five.
    int options = layout_.Setting(items::kOptionCountSetting) == 0 ? 4 : 5;
    // Steps are the layout's skip count plus one cell. For example, skips of 0 with line_sign_ 1
    // give column_step -1 and line_step 1.
    int column_step = (layout_.Item(items::kQuestionSkipColumn) + 1) * -line_sign_;
    int line_step = (layout_.Item(items::kQuestionSkipLine) + 1) * line_sign_;
    int per_block = layout_.Item(items::kQuestionsPerBlock);
    bool vertical = layout_.Setting(items::kAnswerArrangementSetting) == kVertical;
    int q = 0;
    // A block whose column or line item is 0 is skipped without using question numbers, so
    // numbering carries on in the next block that is present.
    for (const CellItems& block : items::kAnswerBlocks) {
      if (q >= question_count) break;
      int column = layout_.Item(block.column);
      int line = layout_.Item(block.line);
      if (column == 0 || line == 0) continue;
      marks_.NoteField(block.column);
      for (int i = 0; i < per_block && q < question_count; ++i) {
        ++q;
        int answer_set;
        // Vertical sheets sum each question's options with SumCol and move down one line step per
        // question. Horizontal sheets use SumLin and move one column step instead.
        if (vertical) {
          answer_set = marks_.SumCol(column, line, options, column_step);
          line += line_step;
        } else {
          answer_set = marks_.SumLin(column, line, options, line_step);
          column += column_step;
        }
        // An unmarked question leaves its answer at 0 and does not raise last_marked_question.
        if (answer_set == 0) continue;
        card.last_marked_question = q;
        // An absent card only counts its marked questions; its answers array stays all zero.
        if (card.IsAbsent()) {
          ++card.marked_question_count;
        } else {
          card.answers[static_cast<size_t>(q - 1)] = answer_set;
        }
      }
    }
  }

  // The written-answer or the other score.
  DecodedScore ReadScore(const ScoreFieldItems& field, const StudentReadingOptions& options) {
    // The text is a fixed four-character frame; only positions 0, 1 and 3 are overwritten.
    DecodedScore score;
    score.read = true;
    score.text = "  . ";
    DigitFieldReader integer = Field(items::kScoreDirectionSetting, field.integer);
    score.text[0] = DigitChar(integer.Next(10), '0');
    score.text[1] = DigitChar(integer.Next(10), '0');
    // A layout without a decimal field, or a decimal field that reports -1, gives a tenths digit
    // of '0'.
    if (layout_.Item(field.decimal.column) == 0) {
      score.text[3] = '0';
    } else {
      int position = Field(items::kScoreDirectionSetting, field.decimal).Next(10);
      score.text[3] = position == -1 ? '0' : DigitChar(position, '0');
    }
    // With the option on, "00" in the integer digits is read as 100 points, which is 10000
    // hundredths, whatever the tenths digit is.
    if (options.double_zero_is_hundred && score.text.compare(0, 2, "00") == 0) {
      score.value = 10000;
    } else {
      // Two blank integer digits become "00". With front_blank_is_zero, "B5" becomes "05" and "0B"
      // becomes "00". "5B" is left unchanged and stays faulty.
      if (score.text.compare(0, 2, "BB") == 0) score.text.replace(0, 2, "00");
      if (options.front_blank_is_zero) {
        if (score.text[0] == 'B') score.text[0] = '0';
        if (score.text.compare(0, 2, "0B") == 0) score.text[1] = '0';
      }
      score.value = ScoreFromText(score.text);
    }
    // This is tested after the rewrites above, so only the marks that are still blank or multiple
    // count as faults.
    score.faulty = score.text.find_first_of("*B") != std::string::npos;
    return score;
  }

  // The integer and decimal passes each start at their own field. A pass whose column is 0 is
  // skipped, and its parts stay 0.
  void ReadPerQuestionScores(int score_count, DecodedStudentCard& card) {
    const PointPass integer_pass = {items::kIntegerPointMarks, 10};
    const PointPass decimal_pass = {items::kDecimalPointMarks, 1};
    bool vertical = layout_.Setting(items::kScoredArrangementSetting) == kVertical;
    int blocks = layout_.Item(items::kScoredBlockCount);
    int per_block = layout_.Item(items::kScoredQuestionsPerBlock);
    int block_column_move = layout_.Item(items::kScoredBlockColumnMove) * -line_sign_;
    int block_line_move = layout_.Item(items::kScoredBlockLineMove) * line_sign_;
    for (const PointPass* pass : {&integer_pass, &decimal_pass}) {
      FieldPlace start = layout_.Field(pass->items.start);
      int column = start.column;
      int line = start.line;
      if (column == 0) continue;
      marks_.NoteField(pass->items.start.column);
      int question_column_move = (start.skip_column + 1) * -line_sign_;
      int question_line_move = (start.skip_line + 1) * line_sign_;
      auto& parts = pass == &integer_pass ? card.integer_parts : card.decimal_parts;
      int q = 0;
      // Questions move within a block; each new block starts from the previous block's start plus
      // the block move. For example, vertical with per_block 5, skip 0, line_sign_ 1 and a column
      // move of 3: questions 1 to 5 sit at lines L to L+4, and question 6 sits at column C-3, line
      // L.
      for (int block = 0; block < blocks && q < score_count; ++block) {
        int block_column = column;
        int block_line = line;
        for (int i = 0; i < per_block && q < score_count; ++i) {
          ++q;
          parts[static_cast<size_t>(q - 1)] = ReadPointPart(*pass, column, line);
          if (vertical) {
            line += question_line_move;
          } else {
            column += question_column_move;
          }
        }
        column = block_column + block_column_move;
        line = block_line + block_line_move;
      }
    }
  }

 private:
  // One part (integer or decimal) of one per-question score, in tenths.
  int ReadPointPart(const PointPass& pass, int column, int line) {
    // A part is read row by row. A new row moves one whole line (vertical) or one column
    // (horizontal). Cells within a row are spaced by the skip steps.
    int rows = layout_.Item(pass.items.rows);
    int per_row = layout_.Item(pass.items.per_row);
    int mark_count = std::min(layout_.Item(pass.items.total), kMostPointMarks);
    bool single = layout_.Setting(items::kPointMarksSetting) == 0;
    bool vertical = layout_.Setting(items::kScoredArrangementSetting) == kVertical;
    int column_step = (layout_.Item(pass.items.start.skip_column) + 1) * -line_sign_;
    int line_step = (layout_.Item(pass.items.start.skip_line) + 1) * line_sign_;
    int part = 0;
    bool marked = false;
    // Rows stop as soon as the marks they would start at reach mark_count, even if rows is larger.
    for (int row = 0; row < rows && row * per_row < mark_count; ++row) {
      int bits;
      if (vertical) {
        bits = marks_.SumCol(column, line, per_row, column_step);
        line += line_sign_;
      } else {
        bits = marks_.SumLin(column, line, per_row, line_step);
        column += -line_sign_;
      }
      // A run reports at most 32 cells as bits.
      for (int j = 0; j < per_row && j < 32; ++j) {
        int mark = row * per_row + j;
        if (mark >= mark_count) break;
        if ((static_cast<unsigned>(bits) >> j & 1u) == 0) continue;
        // When only one mark is allowed (setting 0), a second marked cell ends the part at once
        // with kPerQuestionMultipleMarks.
        if (single && marked) return kPerQuestionMultipleMarks;
        marked = true;
        // Points are scaled into tenths. An integer mark worth 2 adds 20, and a decimal mark worth
        // 5 adds 5, so the two together give 2.5 points.
        part += pass.factor * layout_.Item(pass.items.points[static_cast<size_t>(mark)]);
      }
    }
    return part;
  }

  const LayoutRecord& layout_;
  SheetMarks& marks_;
  int line_sign_;
};

}  // namespace

// All 20 slots are checked, not only the k read. Unread slots hold 0, so they never count as
// faults.
bool DecodedStudentCard::PerQuestionFaulty() const {
  for (int q = 0; q < kMostWrittenQuestions; ++q) {
    if (integer_parts[static_cast<size_t>(q)] < 0 || decimal_parts[static_cast<size_t>(q)] < 0) {
      return true;
    }
  }
  return false;
}

// Per-question tenths are summed, then multiplied by 10 into hundredths. For example, a written
// value of 1250 with questions worth 30 and 5 tenths gives 1250 + 350 = 1600.
int DecodedStudentCard::WrittenTotal(int written_value) const {
  long long tenths = 0;
  for (int q = 1; q <= kMostWrittenQuestions; ++q) tenths += PerQuestionScore(q);
  // A typed written-answer score may be as large as an int holds; the total
  // stays at that bound instead of wrapping round to a negative absence code.
  return static_cast<int>(std::min<long long>(written_value + 10 * tenths, INT_MAX));
}

int StudentQuestionCount(const LayoutRecord& layout) {
  return std::min(layout.Item(items::kQuestionCount), kMostQuestions);
}

int StudentScoreCount(const LayoutRecord& layout) {
  return std::min(layout.Item(items::kScoredQuestionCount), kMostWrittenQuestions);
}

DecodedStudentCard DecodeStudentCard(SheetMarks& marks, const LayoutRecord& layout,
                                     const StudentSelection& selection, int school_kind,
                                     bool force_department_one,
                                     const StudentReadingOptions& options) {
  StudentCardReader reader(layout, marks);
  DecodedStudentCard card;
  // This is read before everything else, since ReadAnswers and the score steps below test
  // IsAbsent.
  card.absence = reader.ReadAbsence();

  DigitFieldReader grade = reader.Field(items::kIdentityDirectionSetting, items::kGrade);
  // The grade field has three positions, shown as '1' to '3'.
  card.grade_text = DigitChar(grade.Next(3), '1');

  // The screen's department is used when school_kind is 0, when the layout has no department
  // field, or when forced.
  if (school_kind == 0 || layout.Item(items::kDepartment.column) == 0 || force_department_one) {
    card.department_text = std::to_string(selection.department);
  } else {
    DigitFieldReader department =
        reader.Field(items::kIdentityDirectionSetting, items::kDepartment);
    card.department_text =
        ReadDepartmentText(department, layout.Setting(items::kCardKindSetting) == 1,
                           layout.Item(items::kDepartmentCount));
  }

  // A skipped subject field takes the screen's subject in two digits; subject 7 gives "07".
  if (options.ignore_subject_code || layout.Item(items::kSubject.column) == 0) {
    card.subject_text = FormatText("%02d", selection.subject);
  } else {
    DigitFieldReader subject = reader.Field(items::kSubjectDirectionSetting, items::kSubject);
    card.subject_text += DigitChar(subject.Next(10), '0');
    card.subject_text += DigitChar(subject.Next(10), '0');
  }

  card.class_text = reader.ReadClass();

  DigitFieldReader number = reader.Field(items::kIdentityDirectionSetting, items::kNumber);
  card.number_text += DigitChar(number.Next(10), '0');
  card.number_text += DigitChar(number.Next(10), '0');

  reader.ReadAnswers(StudentQuestionCount(layout), card);

  // This flag gates the written score and the per-question scores. The other score is tested
  // separately against its own option, so ignoring written scores does not drop the other score.
  bool scores_apply = !card.IsAbsent() && !options.ignore_written_score;
  if (scores_apply && layout.Item(items::kWrittenScore.integer.column) != 0) {
    card.written = reader.ReadScore(items::kWrittenScore, options);
  }
  if (!card.IsAbsent() && !options.ignore_other_score &&
      layout.Item(items::kOtherScore.integer.column) != 0) {
    card.other = reader.ReadScore(items::kOtherScore, options);
  }
  int score_count = StudentScoreCount(layout);
  // per_question_read is set only when the layout asks for at least one per-question score and
  // scores apply.
  if (scores_apply && score_count >= 1) {
    card.per_question_read = true;
    reader.ReadPerQuestionScores(score_count, card);
  }
  return card;
}

}  // namespace tallyo
