/*
 * Reads a score card's header fields and each student's score marks from a sheet, at the places
 * the layout gives. ScoreCardReader wraps the layout and the sheet marks with a line sign taken
 * from the timing mark setting; each field read notes its column on the marks and reads digits
 * through DigitFieldReader. ReadScoreCard takes any field the layout lacks, or the school kind
 * rules out, from the screen's selection. It fills up to ScoreStudentsPerCard slots in three
 * passes.
 */
#include "scores/score_card_reading.h"

#include <algorithm>

#include "core/digit_field_reader.h"
#include "core/layout_items.h"
#include "core/text_helpers.h"

namespace tallyo {
namespace {

namespace items = score_items;
using Block = items::ScoreBlockItems;

// A score digit: ' ' without a mark, '*' with several.
char ScoreChar(int position) {
  // -1 means no mark; every other position goes to DigitChar with '0' as the base digit.
  return position == -1 ? ' ' : DigitChar(position, '0');
}

// The fields of one sheet, read from the layout's places.
class ScoreCardReader {
 public:
  ScoreCardReader(const LayoutRecord& layout, SheetMarks& marks)
      : layout_(layout),
        marks_(marks),
        line_sign_(LineSign(layout.Setting(items::kTimingMarkSetting))) {}

  // A field of digits in the direction of a layout setting.
  DigitFieldReader Field(LayoutSetting direction_setting, const FieldItems& field) {
    marks_.NoteField(field.column);
    return DigitFieldReader(marks_, layout_.Setting(direction_setting), layout_.Field(field),
                            line_sign_);
  }

  std::string Grade() {
    // The grade field has three positions, with '1' rather than '0' as the base digit.
    return std::string(
        1, DigitChar(Field(items::kIdentityDirectionSetting, items::kGrade).Next(3), '1'));
  }

  std::string Department() {
    DigitFieldReader reader = Field(items::kIdentityDirectionSetting, items::kDepartment);
    // Card kind setting 1 and the layout's department count decide how the department digits are
    // read.
    return ReadDepartmentText(reader, layout_.Setting(items::kCardKindSetting) == 1,
                              layout_.Item(items::kDepartmentCount));
  }

  std::string Subject() {
    DigitFieldReader reader = Field(items::kSubjectDirectionSetting, items::kSubject);
    // The tens digit has as many marks as the layout gives; the units digit always has ten.
    const char tens = DigitChar(reader.Next(layout_.Item(items::kSubjectFirstDigitMarks)), '0');
    return {tens, DigitChar(reader.Next(10), '0')};
  }

  std::string Class() {
    DigitFieldReader reader = Field(items::kIdentityDirectionSetting, items::kClass);
    return ReadClassText(reader, layout_.Item(items::kClassDigits) == 1,
                         layout_.Item(items::kClassFirstDigitMarks));
  }

  std::string NumberGroup() {
    DigitFieldReader reader = Field(items::kIdentityDirectionSetting, items::kNumberGroup);
    // The number group field's mark count comes from the layout.
    return std::string(1, DigitChar(reader.Next(layout_.Item(items::kNumberGroupMarks)), '0'));
  }

  // The three passes over the blocks: integer digits, decimal digit, hundred mark.
  void Scores(int per_card, std::array<ScoreSlotMarks, kMaxScoreSlots>& slots) {
    // Only the skips are set here; Digits fills in each student's column and line.
    const FieldPlace integer_skips{0, 0, layout_.Item(items::kIntegerSkipColumn),
                                   layout_.Item(items::kIntegerSkipLine)};
    const FieldPlace decimal_skips{0, 0, layout_.Item(items::kDecimalSkipColumn),
                                   layout_.Item(items::kDecimalSkipLine)};
    Pass(
        &Block::integer, per_card,
        [&](int column, int line, ScoreSlotMarks& slot) {
          DigitFieldReader reader = Digits(column, line, integer_skips);
          // Both integer digits come from one reader, read one after the other in the score
          // direction.
          slot.integer[0] = ScoreChar(reader.Next(10));
          slot.integer[1] = ScoreChar(reader.Next(10));
        },
        slots);
    Pass(
        &Block::decimal, per_card,
        [&](int column, int line, ScoreSlotMarks& slot) {
          slot.decimal = ScoreChar(Digits(column, line, decimal_skips).Next(10));
        },
        slots);
    Pass(
        &Block::hundred, per_card,
        [&](int column, int line, ScoreSlotMarks& slot) {
          // Position 0 of this one-position field means the hundred mark is set; any other result,
          // such as -1 for no mark, means it is not.
          slot.hundred = Digits(column, line, {}).Next(1) == 0;
        },
        slots);
  }

 private:
  // One student's digits at (column, line) with the skips of `skips`.
  DigitFieldReader Digits(int column, int line, FieldPlace skips) {
    skips.column = column;
    skips.line = line;
    return DigitFieldReader(marks_, layout_.Setting(items::kScoreDirectionSetting), skips,
                            line_sign_);
  }

  // One pass over the blocks, which runs only when block 1 has a start
  // column for it: `start` picks the pass's start cell of a block. Every pass
  // hands out its own slots; a block without a start column for the pass
  // takes none.
  template <typename ReadStudent>
  void Pass(CellItems Block::*start, int per_card, ReadStudent read_student,
            std::array<ScoreSlotMarks, kMaxScoreSlots>& slots) {
    if (layout_.Item((items::kScoreBlocks[0].*start).column) == 0) return;
    // Each student moves by the layout's column and line steps, and the column step takes the
    // opposite sign to the line step.
    const int column_move = layout_.Item(items::kStudentColumnMove) * -line_sign_;
    const int line_move = layout_.Item(items::kStudentLineMove) * line_sign_;
    int slot = 0;
    for (const Block& block : items::kScoreBlocks) {
      int column = layout_.Item((block.*start).column);
      if (column == 0) continue;
      marks_.NoteField((block.*start).column);
      int line = layout_.Item((block.*start).line);
      const int students = layout_.Item(block.students);
      for (int student = 0; student < students; ++student) {
        // Slots are handed out in block order until per_card is reached. With blocks of 20
        // students and per_card 30, block 2 gives slots 21..30 and the rest of its students are
        // not read.
        if (++slot > per_card) return;
        read_student(column, line, slots[static_cast<size_t>(slot - 1)]);
        column += column_move;
        line += line_move;
      }
    }
  }

  const LayoutRecord& layout_;
  SheetMarks& marks_;
  int line_sign_;
};

}  // namespace

int ScoreStudentsPerCard(const LayoutRecord& layout) {
  // Layout counts outside 0..kMaxScoreSlots are clamped, as the list also does.
  return std::clamp(layout.Item(items::kStudentsPerCard), 0, kMaxScoreSlots);
}

ScoreCardReading ReadScoreCard(SheetMarks& marks, const LayoutRecord& layout,
                               const CardSelection& selection, int school_kind,
                               bool force_department_one) {
  ScoreCardReader reader(layout, marks);
  ScoreCardReading card;
  card.grade = reader.Grade();
  // The selection's department is used when there are no departments (school kind 0), when the
  // layout has no department field, or when the department is forced to one.
  if (school_kind == 0 || layout.Item(items::kDepartment.column) == 0 || force_department_one) {
    card.department = std::to_string(selection.department);
  } else {
    card.department = reader.Department();
  }
  // Without a subject field, the subject comes from the selection in two digits, so 7 becomes
  // "07".
  card.subject = layout.Item(items::kSubject.column) == 0 ? FormatText("%02d", selection.subject)
                                                          : reader.Subject();
  card.class_text = reader.Class();
  // Without a number group field, the card counts as group 0 and so starts at number 1.
  card.number_group = layout.Item(items::kNumberGroup.column) == 0 ? "0" : reader.NumberGroup();
  reader.Scores(ScoreStudentsPerCard(layout), card.slot_marks);
  return card;
}

}  // namespace tallyo
