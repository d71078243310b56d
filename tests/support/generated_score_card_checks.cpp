/*
 * Derives the characters a score card reading must hold from generated score card content and its
 * layout, then compares the header fields and each student slot. For a digit, a fault on that
 * exact field, digit and slot gives the blank character or '*'. Without one, the written digit is
 * expected when it can be marked and the blank character when it cannot. A slot's text is tens,
 * units, '.', tenths and an 'H' for a hundred mark, and digits in slots no block with a start
 * column reaches stay spaces.
 */
#include "support/generated_card_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "core/layout_items.h"
#include "tools/cardgen/score_card_marks.h"

namespace tallyo::testing {
namespace {

namespace items = score_items;
using Block = items::ScoreBlockItems;
using cardgen::ScoreCardContent;
using cardgen::ScoreDigitField;

// The character a digit of the card should read as: `right` as written,
// `blank` without a mark, '*' with two.
char Expected(const ScoreCardContent& card, ScoreDigitField field, int digit, int slot,
              bool markable, char right, char blank) {
  // A fault of any other marking does not decide the character, and later faults are still
  // checked.
  for (const cardgen::ScoreDigitFault& fault : card.digit_faults) {
    if (fault.field != field || fault.digit != digit || fault.slot != slot) continue;
    if (fault.marking == cardgen::DigitMark::kBlank) return blank;
    if (fault.marking == cardgen::DigitMark::kTwoMarks) return '*';
  }
  return markable ? right : blank;
}

char Header(const ScoreCardContent& card, ScoreDigitField field, int digit, int value,
            int positions, char first = '0') {
  // A value is markable only in 0..positions-1. Example: grade 2 passes value 1 with first '1' and
  // reads '2', while a value past the marks reads 'B'.
  return Expected(card, field, digit, 0, value >= 0 && value < positions,
                  static_cast<char>(first + value), 'B');
}

// Slots a pass reaches: the students of the blocks that have a start
// column for it.
int SlotsReached(const LayoutRecord& layout, CellItems Block::*start) {
  // The pointer to member picks which start column a block must have. Its students then count
  // toward the slots that pass reaches.
  int slots = 0;
  for (const Block& block : items::kScoreBlocks) {
    if (layout.Item((block.*start).column) != 0) slots += layout.Item(block.students);
  }
  return slots;
}

std::string SlotText(const LayoutRecord& layout, const ScoreCardContent& card, int slot) {
  cardgen::ScoreMarking marking;
  int score = card.scores[static_cast<size_t>(slot - 1)];
  // A negative score, or a score with no marking, leaves the default marking.
  if (score >= 0) marking = cardgen::ScoreMarkingFor(layout, score).value_or(marking);
  // Slots past those reached by blocks with a hundred column cannot carry the hundred mark.
  if (slot > SlotsReached(layout, &Block::hundred)) marking.hundred = false;
  auto digit = [&](int d, int value) {
    // Digits no block places stay blank, faults and all.
    if (slot > SlotsReached(layout, d < 2 ? &Block::integer : &Block::decimal)) return ' ';
    // A negative digit value means the digit is unmarked, so it reads as a space.
    return Expected(card, ScoreDigitField::kScore, d, slot, value >= 0,
                    static_cast<char>('0' + value), ' ');
  };
  std::string text = {digit(0, marking.tens), digit(1, marking.units), '.',
                      digit(2, marking.tenths)};
  return marking.hundred ? text + "H" : text;
}

std::string SlotText(const ScoreSlotMarks& slot) {
  std::string text = {slot.integer[0], slot.integer[1], '.', slot.decimal};
  return slot.hundred ? text + "H" : text;
}

}  // namespace

void ExpectScoreCardAsWritten(const LayoutRecord& layout, const ScoreCardContent& card,
                              const ScoreCardReading& read, int school_kind) {
  using Field = ScoreDigitField;
  EXPECT_EQ(read.grade, std::string(1, Header(card, Field::kGrade, 0, card.grade - 1, 3, '1')));
  std::string department = "1";
  // The department is read only for school kind 1 and a layout with a department column; otherwise
  // "1" is expected.
  if (school_kind == 1 && layout.Item(items::kDepartment.column) != 0) {
    // With codes, department 12 expects '1' and '2'; otherwise department 3 is mark value 2, read
    // as '3'.
    department = layout.Setting(items::kCardKindSetting) == 1
                     ? std::string{Header(card, Field::kDepartment, 0, card.department / 10, 10),
                                   Header(card, Field::kDepartment, 1, card.department % 10, 10)}
                     : std::string(1, Header(card, Field::kDepartment, 0, card.department - 1,
                                             layout.Item(items::kDepartmentCount), '1'));
  }
  EXPECT_EQ(read.department, department);
  EXPECT_EQ(read.subject, std::string({Header(card, Field::kSubject, 0, card.subject / 10,
                                              layout.Item(items::kSubjectFirstDigitMarks)),
                                       Header(card, Field::kSubject, 1, card.subject % 10, 10)}));
  std::string class_text;
  if (layout.Item(items::kClassDigits) == 1) {
    char digit = Header(card, Field::kClass, 0, card.class_number,
                        layout.Item(items::kClassFirstDigitMarks));
    // A clean single digit below 10, or a blank or doubled one, is padded with '0': class 7
    // expects "07". A clean class of 10 or more expects its full number, such as "12".
    class_text = digit == 'B' || digit == '*' || card.class_number < 10
                     ? std::string{'0', digit}
                     : std::to_string(card.class_number);
  } else {
    class_text = {Header(card, Field::kClass, 0, card.class_number / 10,
                         layout.Item(items::kClassFirstDigitMarks)),
                  Header(card, Field::kClass, 1, card.class_number % 10, 10)};
  }
  EXPECT_EQ(read.class_text, class_text);
  EXPECT_EQ(read.number_group,
            std::string(1, Header(card, Field::kNumberGroup, 0, card.number_group,
                                  layout.Item(items::kNumberGroupMarks))));
  // Each slot the layout places on the card is compared, and the slot number is printed on
  // failure.
  for (int slot = 1; slot <= ScoreStudentsPerCard(layout); ++slot) {
    EXPECT_EQ(SlotText(read.slot_marks[static_cast<size_t>(slot - 1)]),
              SlotText(layout, card, slot))
        << "slot " << slot;
  }
}

}  // namespace tallyo::testing
