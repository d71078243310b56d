/*
 * Reads the marks of an answer-key sheet into texts and point parts, then checks them, has the
 * user repair them and builds the card that goes to the list. SheetReader holds the sheet's marks,
 * the layout and the settings taken from the layout. Each of its readers notes its field in the
 * marks and then walks cells with column and line signs, so one reader serves fields that run
 * across or down the card. ReadAnswerKeySheet calls the readers in a fixed order and asks the user
 * nothing. DecodeAnswerKeyCard then settles grade, department, subject and full marks through
 * dialogs and turns the point parts into tenths, recording any faults in a fault string. It then
 * either reports those faults or enters the card.
 */
#include "answerkey/answer_key_card_decoder.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "answerkey/answer_key_layout.h"
#include "core/answer_values.h"
#include "core/correction_dialogs.h"
#include "core/digit_field_reader.h"
#include "core/layout_items.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/user_dialogs.h"

namespace tallyo {
namespace {

namespace items = answer_key_items;

// A second point mark where only one may be used makes its part worth this
// (in tenths), more than any question may carry.
constexpr int kSecondIntegerMark = 1000;
// 100 is above kMostDecimalPart, so PointsOf records a decimal-part fault for it. 1000 alone
// passes kMostPoints, so it records a sum fault. Either way a card with a second mark cannot be
// entered.
constexpr int kSecondDecimalMark = 100;
// Points of a question or written item: at most 25.5, a decimal part of at
// most .9.
constexpr int kMostPoints = 255;
constexpr int kMostDecimalPart = 9;
// The most departments a bit set can name.
constexpr int kMostDepartments = 30;

// Gives the direction value that DigitFieldReader takes: 1 across, kVertical down.
int DirectionOf(bool across) {
  return across ? 1 : kVertical;
}

// The bit of department d (1..30) in a department set; 0 for any other d.
int DepartmentBit(int department) {
  // Example: department 3 gives 1 << 2 = 4. Department 31 gives 0, so the `& selected_bit` test in
  // DecodeAnswerKeyCard finds no match for it.
  return department >= 1 && department <= kMostDepartments ? 1 << (department - 1) : 0;
}

// What the marked marks of a part are worth, in tenths: the sum of their
// points, or `second_mark` once a second one is met where one mark only is
// allowed. Marks past the tenth have no points and are ignored.
int PartValue(uint64_t marked, const LayoutRecord& layout,
              const std::array<LayoutItem, kMostPointMarks>& points, int count, int factor,
              bool one_mark_only, int second_mark) {
  int value = 0;
  // Bit f of `marked` is the f-th mark of the part. Example: bits 0 and 2 set, their marks worth 2
  // and 5, factor 10: the result is 20 + 50 = 70 tenths, that is 7.0.
  for (int f = 0; f < std::min(count, kMostPointMarks); ++f) {
    if ((marked & (uint64_t{1} << f)) == 0) continue;
    if (one_mark_only && value > 0) return second_mark;
    value += factor * layout.Item(points[static_cast<size_t>(f)]);
  }
  return value;
}

class SheetReader {
 public:
  // The settings are taken from the layout once. The marks and the layout are held by reference,
  // so both must outlive the reader.
  SheetReader(SheetMarks& marks, const LayoutRecord& layout)
      : marks_(marks), layout_(layout), settings_(AnswerKeySettingsOf(layout)) {}

  std::string Digits(const FieldItems& field, bool across, int count, int positions, char first,
                     bool blank_is_zero = false) {
    // The field is noted in the marks before any of its cells is read.
    marks_.NoteField(field.column);
    DigitFieldReader reader(marks_, DirectionOf(across), layout_.Field(field),
                            settings_.LineSign());
    std::string text;
    for (int i = 0; i < count; ++i) {
      // Each digit is one mark chosen among `positions` cells. A position of -1 becomes '0' only
      // when blank_is_zero is set; otherwise DigitChar gives the character.
      const int position = reader.Next(positions);
      text += blank_is_zero && position == -1 ? '0' : DigitChar(position, first);
    }
    return text;
  }

  std::string Department(const AnswerKeySelection& selection, int school_kind,
                         bool force_department_one) {
    const FieldPlace place = layout_.Field(items::kDepartment);
    // The selected department's bit is used without reading when the school kind is not 1, the
    // layout has no department field, or department one is forced. Example: department 3 yields
    // "4".
    if (school_kind != 1 || place.column == 0 || force_department_one) {
      return std::to_string(DepartmentBit(selection.department));
    }
    const bool across = settings_.identity_across;
    if (settings_.department_code) {
      const std::string digits = Digits(items::kDepartment, across, 2, 10, '0');
      // Both characters must be digits, so a code with a blank or a multiply marked digit is never
      // taken as a number.
      const int code = std::isdigit(static_cast<unsigned char>(digits[0])) &&
                               std::isdigit(static_cast<unsigned char>(digits[1]))
                           ? LeadingNumber(digits)
                           : 0;
      if (code >= 1 && code <= kMostCodedDepartments) return std::to_string(DepartmentBit(code));
      // A code that names no department is handed on as its two raw digits.
      return digits;
    }
    marks_.NoteField(items::kDepartment.column);
    const int count = layout_.Item(items::kDepartmentCount);
    // Without codes, the marks of `count` department cells are summed in the direction the
    // identity fields run, each step skipping `skip` cells. The sum is written as the department
    // bit set in decimal.
    const int marked = across ? marks_.SumCol(place.column, place.line, count,
                                              (place.skip_column + 1) * settings_.ColumnSign())
                              : marks_.SumLin(place.column, place.line, count,
                                              (place.skip_line + 1) * settings_.LineSign());
    return std::to_string(marked);
  }

  std::string Grade() {
    // One mark among three positions, read like a digit from '1'.
    return Digits(items::kGrade, settings_.identity_across, 1, 3, '1');
  }

  std::string Subject() { return Digits(items::kSubject, settings_.subject_across, 2, 10, '0'); }

  std::string FullMarks(const ScoreFieldItems& field) {
    // The template holds tens, units, the point and tenths. It stays blank when the layout has no
    // integer column for this field.
    std::string text = "  . ";
    if (layout_.Item(field.integer.column) == 0) return text;
    const std::string integer = Digits(field.integer, settings_.full_marks_across, 2, 10, '0');
    text[0] = integer[0];
    text[1] = integer[1];
    // A blank tenths digit reads as '0', and so does a layout without a decimal column. Example:
    // marks 1, 2 and 5 give "12.5".
    text[3] = layout_.Item(field.decimal.column) != 0
                  ? Digits(field.decimal, settings_.full_marks_across, 1, 10, '0', true)[0]
                  : '0';
    // A field left wholly unmarked reads as zero full marks rather than as a fault.
    if (text == "BB.0") text = "00.0";
    return text;
  }

  // Calls read(q, column, line) for questions q = 0.. of the field starting
  // at `start`, walking blocks of groups of questions; `skip_column` and
  // `skip_line` space the questions (and the marks of one question).
  template <typename Read>
  void WalkQuestions(const CellItems& start, int skip_column, int skip_line, Read read) {
    const int column_sign = settings_.ColumnSign();
    const int line_sign = settings_.LineSign();
    // `q` counts questions over the whole field and `p` over one block. Example: 3 blocks of 4
    // groups of 5 with 60 questions: block 0 reads questions 1..20 and block 1 reads 21..40.
    const int question_count = AnswerKeyQuestionCount(layout_);
    const int per_block = layout_.Item(items::kQuestionsPerBlock);
    const int per_group = layout_.Item(items::kQuestionsPerGroup);
    int column = layout_.Item(start.column);
    int line = layout_.Item(start.line);
    int q = 0;
    for (int block = 0; block < layout_.Item(items::kBlockCount); ++block) {
      const int block_column = column;
      const int block_line = line;
      int p = 0;
      for (int group = 0; group < layout_.Item(items::kGroupsPerBlock); ++group) {
        const int group_column = column;
        const int group_line = line;
        for (int i = 0; i < per_group; ++i) {
          // These breaks only leave the group. The loops run on without reading, because `p` and
          // `q` only grow.
          if (++p > per_block) break;
          if (++q > question_count) break;
          read(q - 1, column, line);
          if (settings_.questions_across) {
            column += (skip_column + 1) * column_sign;
          } else {
            line += (skip_line + 1) * line_sign;
          }
        }
        // Each group starts from the previous group's first cell plus the group move, not from
        // where its last question ended. Blocks do the same with the block move.
        column = group_column + layout_.Item(items::kGroupColumnMove) * column_sign;
        line = group_line + layout_.Item(items::kGroupLineMove) * line_sign;
      }
      column = block_column + layout_.Item(items::kBlockColumnMove) * column_sign;
      line = block_line + layout_.Item(items::kBlockLineMove) * line_sign;
    }
  }

  // The marks of one question of a field: `count` cells along the line for
  // questions arranged down the card, along the column for questions
  // arranged across it.
  int QuestionMarks(int column, int line, int count, int skip_column, int skip_line) {
    return settings_.questions_across
               ? marks_.SumLin(column, line, count, (skip_line + 1) * settings_.LineSign())
               : marks_.SumCol(column, line, count, (skip_column + 1) * settings_.ColumnSign());
  }

  void Questions(AnswerKeySheetReading& reading) {
    const int skip_column = layout_.Item(items::kQuestionSkipColumn);
    const int skip_line = layout_.Item(items::kQuestionSkipLine);
    if (layout_.Item(items::kAnswers.column) != 0) {
      marks_.NoteField(items::kAnswers.column);
      WalkQuestions(items::kAnswers, skip_column, skip_line, [&](int q, int column, int line) {
        // Each answer is the marks of `options` cells, one per option.
        reading.answers[q] = QuestionMarks(column, line, settings_.options, skip_column, skip_line);
      });
    }
    // Integer-part marks are worth whole points, and the factor of 10 turns them into tenths.
    // Decimal-part marks are already tenths. Example: marks worth 3 and 5 give 30 and 5, so
    // PointsOf makes 35, that is 3.5.
    QuestionPoints(items::kIntegerPoints, 10, kSecondIntegerMark, reading.integer_parts);
    QuestionPoints(items::kDecimalPoints, 1, kSecondDecimalMark, reading.decimal_parts);
    if (layout_.Item(items::kOrMarks.column) != 0) {
      marks_.NoteField(items::kOrMarks.column);
      WalkQuestions(items::kOrMarks, skip_column, skip_line, [&](int q, int column, int line) {
        // The 'OR' field has one cell per question.
        reading.or_marks[q] = QuestionMarks(column, line, 1, skip_column, skip_line);
      });
    }
  }

  void QuestionPoints(const items::QuestionPointItems& part, int factor, int second_mark,
                      std::array<int, kMostQuestions>& values) {
    const FieldPlace place = layout_.Field(part.start);
    if (place.column == 0) return;
    marks_.NoteField(part.start.column);
    const int count = layout_.Item(part.count);
    // Point fields use their own skips from the field place, not the question skips the answer
    // field uses.
    WalkQuestions(StartOf(part.start), place.skip_column, place.skip_line,
                  [&](int q, int column, int line) {
                    const int marked = QuestionMarks(column, line, std::min(count, kMostPointMarks),
                                                     place.skip_column, place.skip_line);
                    values[q] = PartValue(static_cast<unsigned>(marked), layout_, part.points,
                                          count, factor, settings_.one_point_mark, second_mark);
                  });
  }

  void WrittenItems(const PointMarkItems& part, int factor, int second_mark,
                    std::array<int, kMostWrittenQuestions>& values) {
    const FieldPlace place = layout_.Field(part.start);
    if (place.column == 0) return;
    marks_.NoteField(part.start.column);
    const int column_sign = settings_.ColumnSign();
    const int line_sign = settings_.LineSign();
    const bool across = settings_.written_items_across;
    const int item_count = AnswerKeyWrittenItemCount(layout_);
    // Marks past the tenth carry no points, so neither the total nor the rows read reach beyond
    // them.
    const int total = std::min(layout_.Item(part.total), kMostPointMarks);
    const int per_row = layout_.Item(part.per_row);
    // Only the rows that hold marks with points are read.
    const int rows =
        per_row > 0 ? std::min(layout_.Item(part.rows), (total + per_row - 1) / per_row) : 0;
    int column = place.column;
    int line = place.line;
    int g = 0;
    for (int block = 0; block < layout_.Item(items::kWrittenBlockCount); ++block) {
      const int block_column = column;
      const int block_line = line;
      for (int i = 0; i < layout_.Item(items::kWrittenItemsPerBlock); ++i) {
        if (++g > item_count) break;
        uint64_t marked = 0;
        int row_column = column;
        int row_line = line;
        for (int row = 0; row < rows; ++row) {
          const int row_marks = across ? marks_.SumLin(row_column, row_line, per_row,
                                                       (place.skip_line + 1) * line_sign)
                                       : marks_.SumCol(row_column, row_line, per_row,
                                                       (place.skip_column + 1) * column_sign);
          if (row * per_row < 64) {
            // Row `row` fills bits row*per_row onward, so mark index f matches part.points[f].
            // Example: per_row 5, row 1, cell 2 gives bit 7. A row starting at bit 64 or later is
            // dropped, since such a shift is undefined.
            marked |= static_cast<uint64_t>(static_cast<unsigned>(row_marks)) << (row * per_row);
          }
          if (across) {
            // Rows of one item lie one cell apart, while items lie skip + 1 cells apart.
            row_column += column_sign;
          } else {
            row_line += line_sign;
          }
        }
        values[static_cast<size_t>(g - 1)] = PartValue(marked, layout_, part.points, total, factor,
                                                       settings_.one_point_mark, second_mark);
        if (across) {
          column += (place.skip_column + 1) * column_sign;
        } else {
          line += (place.skip_line + 1) * line_sign;
        }
      }
      column = block_column + layout_.Item(items::kWrittenBlockColumnMove) * column_sign;
      line = block_line + layout_.Item(items::kWrittenBlockLineMove) * line_sign;
    }
  }

 private:
  SheetMarks& marks_;
  const LayoutRecord& layout_;
  AnswerKeySettings settings_;
};

// Faults of the points: position 0 for an answered first question without
// points, q (1..60) for question q, 80 + g for written item g; '1' a decimal
// part past .9, '2' points past 25.5.
constexpr size_t kFaultPositions = 125;
constexpr size_t kWrittenFaultsFrom = 80;
constexpr char kNoFault = ' ';
constexpr char kDecimalFault = '1';
constexpr char kSumFault = '2';

// Points of a part pair in tenths, with its fault at `position`.
int PointsOf(int integer_part, int decimal_part, std::string& faults, size_t position) {
  // A decimal part above 9 is left out of the sum. A sum above 25.5 then overwrites a decimal
  // fault with a sum fault. Example: 250 + 9 = 259 gives '2'.
  int points = integer_part;
  if (decimal_part <= kMostDecimalPart) {
    points += decimal_part;
  } else {
    faults[position] = kDecimalFault;
  }
  if (points > kMostPoints) faults[position] = kSumFault;
  return points;
}

// "%d번(%s)," for every fault of positions first..first + count - 1.
std::string FaultEntries(const std::string& faults, size_t first, int count) {
  std::string entries;
  // Entries are numbered from 1 relative to `first`. Example: faults[81] = '2' with first 81 gives
  // "1번(오류),".
  for (int n = 1; n <= count; ++n) {
    const char fault = faults[first + static_cast<size_t>(n) - 1];
    if (fault == kNoFault) continue;
    entries += FormatText("%d번(%s),", n, fault == kDecimalFault ? "소수부" : "오류");
  }
  return entries;
}

std::string CardFaultText(const std::string& faults, int written_items) {
  // Both headings appear even when they list no entries.
  std::string text = "카드 작성 오류";
  if (faults[0] != kNoFault) text += "\n\n첫번째 정답에 배점이 없음";
  text += "\n\n<선다형 배점 오류 : 소수부 오류시 '소수부', 배점합계 오류시 '오류'\n";
  text += FaultEntries(faults, 1, kMostQuestions);
  text += "\n\n<서답형 배점 오류 : 소수부 오류시 '소수부', 배점합계 오류시 '오류'\n";
  text += FaultEntries(faults, kWrittenFaultsFrom + 1, written_items);
  return text;
}

// Asks for a field's value until it is usable; false when the user cancels.
template <typename Usable>
bool SettleField(std::string& text, const char* caption, const char* prompt, Usable usable) {
  // A usable reading asks nothing. Each typed answer is checked again, and the loop ends only on a
  // usable value or a cancel.
  while (!usable(text)) {
    std::optional<std::string> typed = Corrections().AskCardEdit(caption, prompt);
    if (!typed) return false;
    text = *typed;
  }
  return true;
}

bool HasFaultyDigit(const std::string& text) {
  // 'B' marks a digit without a mark, '*' a digit with several.
  return text.find_first_of("*B") != std::string::npos;
}

}  // namespace

AnswerKeySheetReading ReadAnswerKeySheet(SheetMarks& marks, const LayoutRecord& layout,
                                         const AnswerKeySelection& selection, int school_kind,
                                         bool force_department_one) {
  // The fields are read in this order, each noting its field in the marks. Nothing is asked and no
  // card is built yet.
  SheetReader reader(marks, layout);
  AnswerKeySheetReading reading;
  reading.department_text = reader.Department(selection, school_kind, force_department_one);
  reading.grade_text = reader.Grade();
  reading.subject_text = reader.Subject();
  reading.other_full_marks_text = reader.FullMarks(items::kOtherFullMarks);
  reading.written_full_marks_text = reader.FullMarks(items::kWrittenFullMarks);
  reader.Questions(reading);
  reader.WrittenItems(items::kWrittenIntegerPointMarks, 10, kSecondIntegerMark,
                      reading.written_integer_parts);
  reader.WrittenItems(items::kWrittenDecimalPointMarks, 1, kSecondDecimalMark,
                      reading.written_decimal_parts);
  return reading;
}

int DecodeAnswerKeyCard(SheetMarks& marks, AnswerKeyCardList& list,
                        const AnswerKeySelection& selection, const LayoutRecord& layout) {
  AnswerKeySheetReading reading =
      ReadAnswerKeySheet(marks, layout, selection, SchoolKind, ForceDepartmentOne);
  AnswerKeyCard card;

  // Grade and department as the screen says, or as the user lets them be.
  card.grade = LeadingNumber(reading.grade_text);
  card.departments = LeadingNumber(reading.department_text);
  const int selected_bit = DepartmentBit(selection.department);
  if (card.grade != selection.grade || (card.departments & selected_bit) == 0) {
    const std::string question =
        SchoolKind == 1
            ? FormatText(
                  "화면 선택 : %d학년 %d학과\n\n카드 표기 : %s학년 %s학과\n\n카드 기록을 %d학년 "
                  "%d학과로 수정할까요?",
                  selection.grade, selection.department, reading.grade_text.c_str(),
                  reading.department_text.c_str(), selection.grade, selection.department)
            : FormatText(
                  "화면 선택 : %d학년\n\n카드 표기 : %s학년\n\n카드 기록을 %d학년으로 "
                  "수정할까요?",
                  selection.grade, reading.grade_text.c_str(), selection.grade);
    // Declining refuses the card with whatever RejectCard returns.
    if (!Dialogs().AskYesNo(question, "수정 확인", MessageIcon::kNone)) return RejectCard();
    // Agreeing replaces the grade and keeps only the selected department's bit, dropping any other
    // departments the card named.
    card.grade = selection.grade;
    card.departments = selected_bit;
  }

  const bool subject_settled = SettleField(
      reading.subject_text, "과목코드 오류", "과목코드를 입력하세요", [](const std::string& text) {
        const int subject = LeadingNumber(text);
        // The subject must have no faulty digit and lie in 1..99, the range Append accepts.
        return !HasFaultyDigit(text) && subject >= 1 && subject <= kMostAnswerKeySubjects;
      });
  if (!subject_settled) return RejectCard();
  card.subject = LeadingNumber(reading.subject_text);

  auto usable_full_marks = [](const std::string& text) {
    // Full marks are usable when no digit is faulty and the text gives tenths of zero or more.
    return !HasFaultyDigit(text) && ScoreTenthsFromText(text) >= 0;
  };
  if (!SettleField(reading.other_full_marks_text, "기타 만점 오류", "기타 만점을 입력하세요",
                   usable_full_marks)) {
    return RejectCard();
  }
  card.other_full_marks = ScoreTenthsFromText(reading.other_full_marks_text);
  if (!SettleField(reading.written_full_marks_text, "서술형 만점 오류", "서술형 만점을 입력하세요",
                   usable_full_marks)) {
    return RejectCard();
  }
  card.written_full_marks = ScoreTenthsFromText(reading.written_full_marks_text);

  // Points: a question without point marks takes those of the nearest
  // earlier question that has some.
  std::string faults(kFaultPositions, kNoFault);
  const int question_count = AnswerKeyQuestionCount(layout);
  int last = 0;
  // Only answered questions are copied. Unanswered ones stay 0 and leave `last` unchanged.
  for (int q = 0; q < question_count; ++q) {
    if (reading.answers[q] == 0) continue;
    card.answers[q] = reading.answers[q];
    const int points = PointsOf(reading.integer_parts[q], reading.decimal_parts[q], faults,
                                static_cast<size_t>(q) + 1);
    if (points > 0) {
      last = points;
    } else if (last == 0) {
      // This is set for any answered question met before any question with points, not only
      // question 1. CardFaultText only tests it against a blank.
      faults[0] = kDecimalFault;
    }
    card.points[q] = last;
    // A one-cell sum other than exactly 1 is stored as 0.
    card.or_marks[q] = reading.or_marks[q] == 1 ? 1 : 0;
  }
  const int written_items = AnswerKeyWrittenItemCount(layout);
  for (int g = 0; g < written_items; ++g) {
    // Written items carry no points over from earlier items, and zero points raise no fault.
    card.written_points[g] =
        PointsOf(reading.written_integer_parts[g], reading.written_decimal_parts[g], faults,
                 kWrittenFaultsFrom + static_cast<size_t>(g) + 1);
  }
  // Any fault keeps the card out of the list. The user only chooses between going on (0) and
  // stopping (-1).
  if (faults.find_first_not_of(kNoFault) != std::string::npos) {
    return AskContinueReading(CardFaultText(faults, written_items)) ? 0 : -1;
  }
  // The duplicate-subject check happens there, not here.
  return EnterAnswerKeyCard(list, card);
}

}  // namespace tallyo
