#include "student/student_card_decoder.h"

#include <algorithm>
#include <climits>

#include "core/answer_values.h"
#include "core/text_helpers.h"
#include "varnel.h"

namespace tallyo {
namespace {

// Layout setting bytes of the student layout.
constexpr int kCardKindSetting = 0;           // 1: two-digit department code
constexpr int kTimingMarkSetting = 1;         // 0 below the card, 1 above it
constexpr int kIdentityDirectionSetting = 2;  // department, grade, class, number
constexpr int kSubjectDirectionSetting = 3;
constexpr int kAnswerArrangementSetting = 4;
constexpr int kOptionCountSetting = 5;  // 0: 4 options, 1: 5 options
constexpr int kPerQuestionArrangementSetting = 6;
constexpr int kPointMarksSetting = 7;  // 0: one mark only, 1: marks are added
constexpr int kScoreDirectionSetting = 8;

constexpr int kVertical = 0;  // "세로방향"

// Point values exist for marks 1..10 only (items 91-100 and 108-117). A layout
// may claim more marks per part (items 88/105 up to 255) or more rows x marks
// than a question can hold: marks beyond the tenth are ignored, rows past it
// are not read, and no flag array is kept, so nothing indexes past an item.
constexpr int kMaxPointMarks = 10;

// Where a field's digits are read and how the reading moves on.
class DigitReader {
 public:
  DigitReader(int direction, int column, int line, int skip_column, int skip_line, int line_sign)
      : direction_(direction),
        column_(column),
        line_(line),
        column_step_((skip_column + 1) * -line_sign),
        line_step_((skip_line + 1) * line_sign) {}

  // Mark position of the next digit of `count` positions: 0-based, -1 none, -2 several.
  int Next(int count) {
    int position;
    if (direction_ == kVertical) {
      position = OmrPosLin(column_, line_, count, line_step_);
      column_ += column_step_;
    } else {
      position = OmrPosCol(column_, line_, count, column_step_);
      line_ += line_step_;
    }
    return position;
  }

 private:
  int direction_;
  int column_;
  int line_;
  int column_step_;
  int line_step_;
};

// Character of a mark position counted from `first`; a position past '9'
// has no digit and counts as a multiple mark.
char DigitChar(int position, char first) {
  if (position == -1) return 'B';
  if (position < 0 || position > '9' - first) return '*';
  return static_cast<char>(first + position);
}

struct FieldItems {
  int column, line, skip_column, skip_line;
};

FieldItems Field(const LayoutRecord& layout, int first_item) {
  return {layout.Item(first_item), layout.Item(first_item + 1), layout.Item(first_item + 2),
          layout.Item(first_item + 3)};
}

DigitReader Reader(const LayoutRecord& layout, int direction_setting, const FieldItems& field,
                   int line_sign) {
  return DigitReader(layout.Setting(direction_setting), field.column, field.line, field.skip_column,
                     field.skip_line, line_sign);
}

int ReadAbsence(const LayoutRecord& layout) {
  struct Kind {
    int column_item;
    int score;
  };
  // 공결, 병결, 상고결, 무단결, 기타결: the first marked one wins.
  constexpr Kind kKinds[] = {{2, -2}, {4, -3}, {6, -7}, {8, -4}, {10, -6}};
  for (const Kind& kind : kKinds) {
    int column = layout.Item(kind.column_item);
    if (column == 0) continue;
    if (OmrPosLin(column, layout.Item(kind.column_item + 1), 1, 1) == 0) return kind.score;
  }
  return kAbsenceNone;
}

std::string ReadClass(const LayoutRecord& layout, int line_sign) {
  DigitReader reader = Reader(layout, kIdentityDirectionSetting, Field(layout, 21), line_sign);
  int first_count = layout.Item(26);
  std::string text;
  if (layout.Item(25) == 1) {
    // One digit: the tens are always 0, and a position of 10 or more is the class itself.
    int position = reader.Next(first_count);
    if (position >= 10) return position <= 99 ? FormatText("%02d", position) : "**";
    text += '0';
    text += DigitChar(position, '0');
    return text;
  }
  text += DigitChar(reader.Next(first_count), '0');
  text += DigitChar(reader.Next(10), '0');
  return text;
}

void ReadAnswers(const LayoutRecord& layout, int question_count, int line_sign,
                 DecodedStudentCard& card) {
  int options = layout.Setting(kOptionCountSetting) == 0 ? 4 : 5;
  int column_step = (layout.Item(36) + 1) * -line_sign;
  int line_step = (layout.Item(37) + 1) * line_sign;
  int per_block = layout.Item(38);
  bool vertical = layout.Setting(kAnswerArrangementSetting) == kVertical;
  int q = 0;
  for (int block = 0; block < 12 && q < question_count; ++block) {
    int column = layout.Item(39 + 2 * block);
    int line = layout.Item(40 + 2 * block);
    if (column == 0 || line == 0) continue;
    for (int i = 0; i < per_block && q < question_count; ++i) {
      ++q;
      int answer_set;
      if (vertical) {
        answer_set = OmrSumCol(column, line, options, column_step);
        line += line_step;
      } else {
        answer_set = OmrSumLin(column, line, options, line_step);
        column += column_step;
      }
      if (answer_set == 0) continue;
      card.last_marked_question = q;
      if (card.IsAbsent()) {
        ++card.marked_question_count;
      } else {
        card.answers[static_cast<size_t>(q - 1)] = answer_set;
      }
    }
  }
}

// Written-answer score (items 63-70) or other score (items 71-78).
DecodedScore ReadScore(const LayoutRecord& layout, int first_item, int line_sign,
                       const StudentReadingOptions& options) {
  DecodedScore score;
  score.read = true;
  score.text = "  . ";
  DigitReader integer =
      Reader(layout, kScoreDirectionSetting, Field(layout, first_item), line_sign);
  score.text[0] = DigitChar(integer.Next(10), '0');
  score.text[1] = DigitChar(integer.Next(10), '0');
  FieldItems decimal_field = Field(layout, first_item + 4);
  if (decimal_field.column == 0) {
    score.text[3] = '0';
  } else {
    int position = Reader(layout, kScoreDirectionSetting, decimal_field, line_sign).Next(10);
    score.text[3] = position == -1 ? '0' : DigitChar(position, '0');
  }
  if (options.double_zero_is_hundred && score.text.compare(0, 2, "00") == 0) {
    score.value = 10000;
  } else {
    if (score.text.compare(0, 2, "BB") == 0) score.text.replace(0, 2, "00");
    if (options.front_blank_is_zero) {
      if (score.text[0] == 'B') score.text[0] = '0';
      if (score.text.compare(0, 2, "0B") == 0) score.text[1] = '0';
    }
    score.value = ScoreFromText(score.text);
  }
  score.faulty = score.text.find_first_of("*B") != std::string::npos;
  return score;
}

struct PointPass {
  int first_item;        // start column; line, skip column and skip line follow
  int total_item;        // point marks in all; rows and marks per row follow
  int first_point_item;  // points of mark 1; marks 2..10 follow
  int factor;            // tenths per point of an item
};

// One part (integer or decimal) of one per-question score, in tenths.
int ReadPointPart(const LayoutRecord& layout, const PointPass& pass, int column, int line,
                  int line_sign) {
  int rows = layout.Item(pass.total_item + 1);
  int per_row = layout.Item(pass.total_item + 2);
  int marks = std::min(layout.Item(pass.total_item), kMaxPointMarks);
  bool single = layout.Setting(kPointMarksSetting) == 0;
  bool vertical = layout.Setting(kPerQuestionArrangementSetting) == kVertical;
  int column_step = (layout.Item(pass.first_item + 2) + 1) * -line_sign;
  int line_step = (layout.Item(pass.first_item + 3) + 1) * line_sign;
  int part = 0;
  bool marked = false;
  for (int row = 0; row < rows && row * per_row < marks; ++row) {
    int bits;
    if (vertical) {
      bits = OmrSumCol(column, line, per_row, column_step);
      line += line_sign;
    } else {
      bits = OmrSumLin(column, line, per_row, line_step);
      column += -line_sign;
    }
    // A run reports at most 32 cells as bits.
    for (int j = 0; j < per_row && j < 32; ++j) {
      int mark = row * per_row + j;
      if (mark >= marks) break;
      if ((static_cast<unsigned>(bits) >> j & 1u) == 0) continue;
      if (single && marked) return kPerQuestionMultipleMarks;
      marked = true;
      part += pass.factor * layout.Item(pass.first_point_item + mark);
    }
  }
  return part;
}

void ReadPerQuestionScores(const LayoutRecord& layout, int score_count, int line_sign,
                           DecodedStudentCard& card) {
  constexpr PointPass kInteger = {84, 88, 91, 10};
  constexpr PointPass kDecimal = {101, 105, 108, 1};
  bool vertical = layout.Setting(kPerQuestionArrangementSetting) == kVertical;
  int blocks = layout.Item(80);
  int per_block = layout.Item(81);
  int block_column_move = layout.Item(82) * -line_sign;
  int block_line_move = layout.Item(83) * line_sign;
  for (const PointPass& pass : {kInteger, kDecimal}) {
    int column = layout.Item(pass.first_item);
    int line = layout.Item(pass.first_item + 1);
    if (column == 0) continue;
    int question_column_move = (layout.Item(pass.first_item + 2) + 1) * -line_sign;
    int question_line_move = (layout.Item(pass.first_item + 3) + 1) * line_sign;
    auto& parts = pass.first_item == kInteger.first_item ? card.integer_parts : card.decimal_parts;
    int q = 0;
    for (int block = 0; block < blocks && q < score_count; ++block) {
      int block_column = column;
      int block_line = line;
      for (int i = 0; i < per_block && q < score_count; ++i) {
        ++q;
        parts[static_cast<size_t>(q - 1)] = ReadPointPart(layout, pass, column, line, line_sign);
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

}  // namespace

bool DecodedStudentCard::PerQuestionFaulty() const {
  for (int q = 0; q < kMaxPerQuestionScores; ++q) {
    if (integer_parts[static_cast<size_t>(q)] < 0 || decimal_parts[static_cast<size_t>(q)] < 0) {
      return true;
    }
  }
  return false;
}

int DecodedStudentCard::WrittenTotal(int written_value) const {
  long long tenths = 0;
  for (int q = 1; q <= kMaxPerQuestionScores; ++q) tenths += PerQuestionScore(q);
  // A typed written-answer score may be as large as an int holds; the total
  // stays at that bound instead of wrapping round to a negative absence code.
  return static_cast<int>(std::min<long long>(written_value + 10 * tenths, INT_MAX));
}

int StudentQuestionCount(const LayoutRecord& layout) {
  return std::min(layout.Item(35), kMaxQuestions);
}

int StudentScoreCount(const LayoutRecord& layout) {
  return std::min(layout.Item(79), kMaxPerQuestionScores);
}

DecodedStudentCard DecodeStudentCard(const LayoutRecord& layout, const StudentSelection& selection,
                                     int school_kind, bool force_department_one,
                                     const StudentReadingOptions& options) {
  DecodedStudentCard card;
  int line_sign = layout.Setting(kTimingMarkSetting) == 1 ? 1 : -1;

  card.absence = ReadAbsence(layout);

  DigitReader grade = Reader(layout, kIdentityDirectionSetting, Field(layout, 17), line_sign);
  card.grade_text = DigitChar(grade.Next(3), '1');

  if (school_kind == 0 || layout.Item(12) == 0 || force_department_one) {
    card.department_text = std::to_string(selection.department);
  } else {
    DigitReader department(layout.Setting(kIdentityDirectionSetting), layout.Item(12),
                           layout.Item(13), layout.Item(15), layout.Item(16), line_sign);
    if (layout.Setting(kCardKindSetting) == 1) {
      card.department_text += DigitChar(department.Next(10), '0');
      card.department_text += DigitChar(department.Next(10), '0');
    } else {
      card.department_text = DigitChar(department.Next(layout.Item(14)), '1');
    }
  }

  if (options.ignore_subject_code || layout.Item(31) == 0) {
    card.subject_text = FormatText("%02d", selection.subject);
  } else {
    DigitReader subject = Reader(layout, kSubjectDirectionSetting, Field(layout, 31), line_sign);
    card.subject_text += DigitChar(subject.Next(10), '0');
    card.subject_text += DigitChar(subject.Next(10), '0');
  }

  card.class_text = ReadClass(layout, line_sign);

  DigitReader number = Reader(layout, kIdentityDirectionSetting, Field(layout, 27), line_sign);
  card.number_text += DigitChar(number.Next(10), '0');
  card.number_text += DigitChar(number.Next(10), '0');

  ReadAnswers(layout, StudentQuestionCount(layout), line_sign, card);

  bool scores_apply = !card.IsAbsent() && !options.ignore_written_score;
  if (scores_apply && layout.Item(63) != 0)
    card.written = ReadScore(layout, 63, line_sign, options);
  if (!card.IsAbsent() && !options.ignore_other_score && layout.Item(71) != 0) {
    card.other = ReadScore(layout, 71, line_sign, options);
  }
  int score_count = StudentScoreCount(layout);
  if (scores_apply && score_count >= 1) {
    card.per_question_read = true;
    ReadPerQuestionScores(layout, score_count, line_sign, card);
  }
  return card;
}

}  // namespace tallyo
