/*
 * Puts a score card's contents on a sheet where the layout's items and settings place them.
 * MarkScoreCard builds a ScoreCardWriter. Its Write marks the header fields first, then the
 * scores, and returns the SheetWriter's sheet. Each digit's marking comes from MarkingOf, so a
 * fault listed on the card replaces the right marking of just that digit. ScoreMarkingFor turns a
 * score in tenths into the digits and hundred mark that the layout can show.
 */
#include "tools/cardgen/score_card_marks.h"

#include <algorithm>

#include "core/layout_items.h"

namespace tallyo::cardgen {
namespace {

constexpr int kAcross = 1;  // "가로방향"

namespace items = score_items;
using Block = items::ScoreBlockItems;

class ScoreCardWriter {
 public:
  ScoreCardWriter(const LayoutRecord& layout, const ScoreCardContent& card)
      : layout_(layout),
        card_(card),
        writer_(layout.Item(kCardColumnsItem),
                SignsOfTimingMarks(layout.Setting(items::kTimingMarkSetting))) {}

  Sheet Write() {
    WriteHeader();
    WriteScores();
    return writer_.sheet();
  }

 private:
  // When several faults match, the last one wins. Header fields look for slot 0, so a header fault
  // must carry slot 0.
  DigitMark MarkingOf(ScoreDigitField field, int digit, int slot = 0) const {
    DigitMark marking = DigitMark::kRight;
    for (const ScoreDigitFault& fault : card_.digit_faults) {
      if (fault.field == field && fault.digit == digit && fault.slot == slot) {
        marking = fault.marking;
      }
    }
    return marking;
  }

  // The run goes across only when the direction setting equals kAcross; any other value gives the
  // other direction.
  DigitRun FieldRun(const FieldItems& field_items, LayoutSetting direction_setting) const {
    FieldPlace field = layout_.Field(field_items);
    return {field.column, field.line, field.skip_column, field.skip_line,
            layout_.Setting(direction_setting) == kAcross};
  }

  void Digit(ScoreDigitField field, const DigitRun& run, int digit, int positions, int value) {
    writer_.WriteDigit(run, digit, positions, value, MarkingOf(field, digit));
  }

  void WriteHeader() {
    using Field = ScoreDigitField;
    // Grades 1..3 sit on positions 0..2, hence the minus one.
    Digit(Field::kGrade, FieldRun(items::kGrade, items::kIdentityDirectionSetting), 0, 3,
          card_.grade - 1);

    // A column item of 0 means the layout has no such field, and nothing is written for it.
    if (layout_.Item(items::kDepartment.column) != 0) {
      DigitRun run = FieldRun(items::kDepartment, items::kIdentityDirectionSetting);
      // Card kind 1 writes the department as two digits, so 37 gives 3 and 7. Otherwise the
      // department is one mark among kDepartmentCount positions, with department 1 on position 0.
      if (layout_.Setting(items::kCardKindSetting) == 1) {
        Digit(Field::kDepartment, run, 0, 10, card_.department / 10);
        Digit(Field::kDepartment, run, 1, 10, card_.department % 10);
      } else {
        Digit(Field::kDepartment, run, 0, layout_.Item(items::kDepartmentCount),
              card_.department - 1);
      }
    }

    if (layout_.Item(items::kSubject.column) != 0) {
      DigitRun run = FieldRun(items::kSubject, items::kSubjectDirectionSetting);
      // The first digit has as many positions as the layout gives it; subject 25 gives 2 and then
      // 5.
      Digit(Field::kSubject, run, 0, layout_.Item(items::kSubjectFirstDigitMarks),
            card_.subject / 10);
      Digit(Field::kSubject, run, 1, 10, card_.subject % 10);
    }

    DigitRun class_run = FieldRun(items::kClass, items::kIdentityDirectionSetting);
    const int first_positions = layout_.Item(items::kClassFirstDigitMarks);
    // A one-digit class is marked on its own value's position, so class 0 still has a position. In
    // two digits, class 12 gives 1 and then 2.
    if (layout_.Item(items::kClassDigits) == 1) {
      Digit(Field::kClass, class_run, 0, first_positions, card_.class_number);
    } else {
      Digit(Field::kClass, class_run, 0, first_positions, card_.class_number / 10);
      Digit(Field::kClass, class_run, 1, 10, card_.class_number % 10);
    }

    if (layout_.Item(items::kNumberGroup.column) != 0) {
      Digit(Field::kNumberGroup, FieldRun(items::kNumberGroup, items::kIdentityDirectionSetting), 0,
            layout_.Item(items::kNumberGroupMarks), card_.number_group);
    }
  }

  // Where slot n's part of one pass starts, as the blocks hand out slots:
  // `start` picks the pass's start cell of a block, and a block without a
  // start column for the pass takes none.
  template <typename WriteSlot>
  void EachSlot(CellItems Block::*start, WriteSlot write_slot) const {
    // The first block's start column decides whether the layout has this pass at all.
    if (layout_.Item((items::kScoreBlocks[0].*start).column) == 0) return;
    // Slots are numbered on through the blocks until the card's student count is reached. With 30
    // per card and blocks of 25, slots 1..25 fall in the first block and 26..30 in the second.
    // Each student moves the cell by the layout's moves times the sheet's signs.
    const int per_card = std::min(layout_.Item(items::kStudentsPerCard), kScoreCardSlots);
    int slot = 0;
    for (const Block& block : items::kScoreBlocks) {
      int column = layout_.Item((block.*start).column);
      if (column == 0) continue;
      int line = layout_.Item((block.*start).line);
      for (int student = 0; student < layout_.Item(block.students); ++student) {
        if (++slot > per_card) return;
        write_slot(slot, column, line);
        column += layout_.Item(items::kStudentColumnMove) * writer_.signs().column;
        line += layout_.Item(items::kStudentLineMove) * writer_.signs().line;
      }
    }
  }

  void WriteScores() {
    // A default ScoreMarking has every digit at -1 and no hundred mark. Empty slots and scores the
    // layout cannot write therefore stay blank.
    std::array<ScoreMarking, kScoreCardSlots> markings{};
    for (int slot = 1; slot <= kScoreCardSlots; ++slot) {
      int score = card_.scores[static_cast<size_t>(slot - 1)];
      if (score < 0) continue;
      markings[static_cast<size_t>(slot - 1)] =
          ScoreMarkingFor(layout_, score).value_or(ScoreMarking{});
    }
    const bool across = layout_.Setting(items::kScoreDirectionSetting) == kAcross;
    using Field = ScoreDigitField;
    EachSlot(&Block::integer, [&](int slot, int column, int line) {
      const ScoreMarking& marking = markings[static_cast<size_t>(slot - 1)];
      DigitRun run{column, line, layout_.Item(items::kIntegerSkipColumn),
                   layout_.Item(items::kIntegerSkipLine), across};
      // Tens and units share one run as digits 0 and 1, and the tenths pass uses fault digit 2.
      // This matches the digit numbering of ScoreDigitFault.
      writer_.WriteDigit(run, 0, 10, marking.tens, MarkingOf(Field::kScore, 0, slot));
      writer_.WriteDigit(run, 1, 10, marking.units, MarkingOf(Field::kScore, 1, slot));
    });
    EachSlot(&Block::decimal, [&](int slot, int column, int line) {
      const ScoreMarking& marking = markings[static_cast<size_t>(slot - 1)];
      DigitRun run{column, line, layout_.Item(items::kDecimalSkipColumn),
                   layout_.Item(items::kDecimalSkipLine), across};
      writer_.WriteDigit(run, 0, 10, marking.tenths, MarkingOf(Field::kScore, 2, slot));
    });
    EachSlot(&Block::hundred, [&](int slot, int column, int line) {
      // The hundred mark is one mark on the slot's start cell.
      if (markings[static_cast<size_t>(slot - 1)].hundred) writer_.Mark(column, line);
    });
  }

  const LayoutRecord& layout_;
  const ScoreCardContent& card_;
  SheetWriter writer_;
};

}  // namespace

std::optional<ScoreMarking> ScoreMarkingFor(const LayoutRecord& layout, int tenths) {
  const Block& first_block = items::kScoreBlocks[0];
  const bool has_integer = layout.Item(first_block.integer.column) != 0;
  const bool has_decimal = layout.Item(first_block.decimal.column) != 0;
  const bool has_hundred = layout.Item(first_block.hundred.column) != 0;
  const bool double_zero_is_hundred = layout.Setting(items::kHundredMarkingSetting) == 1;
  const bool zero_is_double_zero = layout.Setting(items::kZeroMarkingSetting) == 1;
  // Only 0..1000 tenths can be written.
  if (tenths < 0 || tenths > 1000) return std::nullopt;
  ScoreMarking marking;
  // 100 points goes on the hundred mark, or, where "00" means 100, as 0 and 0 in the integer
  // digits.
  if (tenths == 1000) {
    if (!double_zero_is_hundred) {
      if (!has_hundred) return std::nullopt;
      marking.hundred = true;
    } else {
      if (!has_integer) return std::nullopt;
      marking.tens = marking.units = 0;
    }
    return marking;
  }
  const int points = tenths / 10;
  // A fraction needs the decimal field. For example, 125 tenths gives a tenths digit of 5 and 12
  // points, which become tens 1 and units 2.
  if (tenths % 10 != 0) {
    if (!has_decimal) return std::nullopt;
    marking.tenths = tenths % 10;
  }
  // The integer part is marked even for 0.5 points, so a layout without it writes no score below
  // 100.
  if (!has_integer) return std::nullopt;
  if (points == 0) {
    // A zero is a single 0 in the units, with tens blank, unless the layout writes zero as "00".
    if (!zero_is_double_zero) {
      marking.units = 0;
    } else if (double_zero_is_hundred) {
      return std::nullopt;  // "00" is 100: a zero cannot be marked
    } else {
      marking.tens = marking.units = 0;
    }
    return marking;
  }
  // Below 10 points the tens digit stays -1, so 7 points marks only units 7.
  if (points >= 10) marking.tens = points / 10;
  marking.units = points % 10;
  return marking;
}

Sheet MarkScoreCard(const LayoutRecord& layout, const ScoreCardContent& card) {
  return ScoreCardWriter(layout, card).Write();
}

}  // namespace tallyo::cardgen
