#include "scores/score_card_reading.h"

#include <algorithm>

#include "core/layout_items.h"
#include "core/text_helpers.h"
#include "varnel.h"

namespace tallyo {
namespace {

// Score layout settings.
constexpr int kCardKindSetting = 0;           // 1: two-digit department code
constexpr int kTimingMarkSetting = 1;         // 0 below the card, 1 above it
constexpr int kIdentityDirectionSetting = 2;  // department, grade, class, number group
constexpr int kSubjectDirectionSetting = 3;
constexpr int kScoreDirectionSetting = 5;
constexpr int kVertical = 0;  // "세로방향"

namespace items = score_items;

// Where a field's digits are read and how the reading moves on.
class DigitReader {
 public:
  DigitReader(bool vertical, int column, int line, int skip_column, int skip_line, int line_sign)
      : vertical_(vertical),
        column_(column),
        line_(line),
        column_step_((skip_column + 1) * -line_sign),
        line_step_((skip_line + 1) * line_sign) {}

  // Mark position of the next digit of `count` positions: 0-based, -1 none, -2 several.
  int Next(int count) {
    int position;
    if (vertical_) {
      position = OmrPosLin(column_, line_, count, line_step_);
      column_ += column_step_;
    } else {
      position = OmrPosCol(column_, line_, count, column_step_);
      line_ += line_step_;
    }
    return position;
  }

 private:
  bool vertical_;
  int column_;
  int line_;
  int column_step_;
  int line_step_;
};

// Header character of a mark position counted from `first`; a position past
// '9' has no digit and counts as several marks.
char HeaderChar(int position, char first) {
  if (position == -1) return 'B';
  if (position < 0 || position > '9' - first) return '*';
  return static_cast<char>(first + position);
}

char ScoreChar(int position) {
  if (position == -1) return ' ';
  return position >= 0 && position <= 9 ? static_cast<char>('0' + position) : '*';
}

class ScoreCardReader {
 public:
  explicit ScoreCardReader(const LayoutRecord& layout)
      : layout_(layout), line_sign_(layout.Setting(kTimingMarkSetting) == 1 ? 1 : -1) {}

  DigitReader Field(const FieldItems& items, int direction_setting) const {
    FieldPlace field = layout_.Field(items);
    return Digits(direction_setting, field.column, field.line, field.skip_column, field.skip_line);
  }
  DigitReader Digits(int direction_setting, int column, int line, int skip_column,
                     int skip_line) const {
    return DigitReader(layout_.Setting(direction_setting) == kVertical, column, line, skip_column,
                       skip_line, line_sign_);
  }

  std::string Grade() const {
    return std::string(1, HeaderChar(Field(items::kGrade, kIdentityDirectionSetting).Next(3), '1'));
  }

  std::string Department() const {
    DigitReader reader = Field(items::kDepartment, kIdentityDirectionSetting);
    if (layout_.Setting(kCardKindSetting) == 1) {
      std::string text(1, HeaderChar(reader.Next(10), '0'));
      text += HeaderChar(reader.Next(10), '0');
      return text;
    }
    return std::string(1, HeaderChar(reader.Next(layout_.Item(items::kDepartmentCount)), '1'));
  }

  std::string Subject() const {
    DigitReader reader = Field(items::kSubject, kSubjectDirectionSetting);
    std::string text(1, HeaderChar(reader.Next(layout_.Item(items::kSubjectFirstDigitMarks)), '0'));
    text += HeaderChar(reader.Next(10), '0');
    return text;
  }

  std::string Class() const {
    DigitReader reader = Field(items::kClass, kIdentityDirectionSetting);
    int first_count = layout_.Item(items::kClassFirstDigitMarks);
    if (layout_.Item(items::kClassDigits) == 1) {
      // One digit: the tens are always 0, and a position of 10 or more is the class itself.
      int position = reader.Next(first_count);
      if (position >= 10) return position <= 99 ? FormatText("%02d", position) : "**";
      return std::string("0") + HeaderChar(position, '0');
    }
    std::string text(1, HeaderChar(reader.Next(first_count), '0'));
    text += HeaderChar(reader.Next(10), '0');
    return text;
  }

  std::string NumberGroup() const {
    DigitReader reader = Field(items::kNumberGroup, kIdentityDirectionSetting);
    return std::string(1, HeaderChar(reader.Next(layout_.Item(items::kNumberGroupMarks)), '0'));
  }

  // The three passes over the blocks: integer digits, decimal digit, hundred mark.
  void Scores(int per_card, std::array<ScoreSlotMarks, kMaxScoreSlots>& slots) const {
    const items::ScoreBlockItems& first_block = items::kScoreBlocks[0];
    if (layout_.Item(first_block.integer.column) != 0) {
      Pass(&items::ScoreBlockItems::integer, per_card, slots,
           [&](int column, int line, ScoreSlotMarks& slot) {
             DigitReader reader = Digits(kScoreDirectionSetting, column, line,
                                         layout_.Item(items::kIntegerSkipColumn),
                                         layout_.Item(items::kIntegerSkipLine));
             slot.integer[0] = ScoreChar(reader.Next(10));
             slot.integer[1] = ScoreChar(reader.Next(10));
           });
    }
    if (layout_.Item(first_block.decimal.column) != 0) {
      Pass(&items::ScoreBlockItems::decimal, per_card, slots,
           [&](int column, int line, ScoreSlotMarks& slot) {
             DigitReader reader = Digits(kScoreDirectionSetting, column, line,
                                         layout_.Item(items::kDecimalSkipColumn),
                                         layout_.Item(items::kDecimalSkipLine));
             slot.decimal = ScoreChar(reader.Next(10));
           });
    }
    if (layout_.Item(first_block.hundred.column) != 0) {
      Pass(&items::ScoreBlockItems::hundred, per_card, slots,
           [&](int column, int line, ScoreSlotMarks& slot) {
             slot.hundred = Digits(kScoreDirectionSetting, column, line, 0, 0).Next(1) == 0;
           });
    }
  }

 private:
  // One pass over the blocks: `start` picks the pass's start cell of a block.
  // Every pass hands out its own slots; a block without a start column for
  // the pass takes none.
  template <typename ReadStudent>
  void Pass(CellItems items::ScoreBlockItems::*start, int per_card,
            std::array<ScoreSlotMarks, kMaxScoreSlots>& slots, ReadStudent read_student) const {
    const int column_move = layout_.Item(items::kStudentColumnMove) * -line_sign_;
    const int line_move = layout_.Item(items::kStudentLineMove) * line_sign_;
    int slot = 0;
    for (const items::ScoreBlockItems& block : items::kScoreBlocks) {
      int column = layout_.Item((block.*start).column);
      if (column == 0) continue;
      int line = layout_.Item((block.*start).line);
      const int students = layout_.Item(block.students);
      for (int student = 0; student < students; ++student) {
        if (++slot > per_card) return;
        read_student(column, line, slots[static_cast<size_t>(slot - 1)]);
        column += column_move;
        line += line_move;
      }
    }
  }

  const LayoutRecord& layout_;
  int line_sign_;
};

}  // namespace

int ScoreStudentsPerCard(const LayoutRecord& layout) {
  return std::clamp(layout.Item(items::kStudentsPerCard), 0, kMaxScoreSlots);
}

ScoreCardReading ReadScoreCard(const LayoutRecord& layout, const ScoreSelection& selection,
                               int school_kind, bool force_department_one) {
  ScoreCardReader reader(layout);
  ScoreCardReading card;
  card.grade = reader.Grade();
  if (school_kind == 0 || layout.Item(items::kDepartment.column) == 0 || force_department_one) {
    card.department = std::to_string(selection.department);
  } else {
    card.department = reader.Department();
  }
  card.subject = layout.Item(items::kSubject.column) == 0 ? FormatText("%02d", selection.subject)
                                                          : reader.Subject();
  card.class_text = reader.Class();
  card.number_group = layout.Item(items::kNumberGroup.column) == 0 ? "0" : reader.NumberGroup();
  reader.Scores(ScoreStudentsPerCard(layout), card.slots);
  return card;
}

}  // namespace tallyo
