// The demo answer-key layout: every field on the card, no two fields sharing
// a cell, so the demo stacks read back as they were written.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/layout_items.h"
#include "tools/cardgen/answer_key_card_marks.h"
#include "tools/demo/demo_program_folder.h"

namespace tallyo {
namespace {

using cardgen::AnswerKeyCardContent;

// One card per value of a field, so that all its positions are marked; the
// other fields stay without marks.
Sheet FieldFootprint(const LayoutRecord& layout,
                     void (*fill)(AnswerKeyCardContent& card, int value)) {
  Sheet footprint;
  for (int value = 0; value < 10; ++value) {
    AnswerKeyCardContent card;
    card.grade = 0;
    card.department = 0;
    for (int digit : {0, 1}) {
      card.digit_faults.push_back(
          {cardgen::AnswerKeyDigitField::kSubject, digit, cardgen::DigitMark::kBlank});
    }
    fill(card, value);
    const Sheet sheet = cardgen::MarkAnswerKeyCard(layout, card);
    for (int column = 1; column <= kSheetColumns; ++column) {
      for (int line = 1; line <= kSheetLines; ++line) {
        if (sheet.IsMarked(column, line)) footprint.Mark(column, line);
      }
    }
  }
  return footprint;
}

TEST(DemoAnswerKeyLayout, EveryFieldLiesOnTheCardApartFromTheOthers) {
  const LayoutRecord layout = DemoAnswerKeyLayout();
  using Fill = void (*)(AnswerKeyCardContent&, int);
  const std::pair<const char*, Fill> fields[] = {
      {"department", [](AnswerKeyCardContent& c, int) { c.department = 0b1111; }},
      {"grade", [](AnswerKeyCardContent& c, int v) { c.grade = 1 + v % 3; }},
      {"subject",
       [](AnswerKeyCardContent& c, int v) {
         c.digit_faults.clear();
         c.subject = 11 * v;
       }},
      {"written full marks",
       [](AnswerKeyCardContent& c, int v) { c.written_full_marks = 111 * v; }},
      {"other full marks", [](AnswerKeyCardContent& c, int v) { c.other_full_marks = 111 * v; }},
      {"answers", [](AnswerKeyCardContent& c, int) { c.answers.fill(31); }},
      {"integer points", [](AnswerKeyCardContent& c, int) { c.integer_point_marks.fill(~0ull); }},
      {"decimal points", [](AnswerKeyCardContent& c, int) { c.decimal_point_marks.fill(~0ull); }},
      {"'OR' marks", [](AnswerKeyCardContent& c, int) { c.or_marks.fill(true); }},
      {"written integer points",
       [](AnswerKeyCardContent& c, int) { c.written_integer_marks.fill(~0ull); }},
      {"written decimal points",
       [](AnswerKeyCardContent& c, int) { c.written_decimal_marks.fill(~0ull); }},
  };
  // Cells per field: 4 departments, 3 grades, 20 subject and 30 full-marks
  // positions each, 60 questions of 5 options, 5 and 2 point marks and one
  // 'OR' mark, 5 written items of 10 and 2 point marks.
  const int expected_cells[] = {4, 3, 20, 30, 30, 300, 300, 120, 60, 50, 10};
  std::vector<std::vector<bool>> owner(kSheetColumns, std::vector<bool>(kSheetLines, false));
  for (size_t f = 0; f < std::size(fields); ++f) {
    const Sheet footprint = FieldFootprint(layout, fields[f].second);
    int cells = 0;
    for (int column = 1; column <= kSheetColumns; ++column) {
      for (int line = 1; line <= kSheetLines; ++line) {
        if (!footprint.IsMarked(column, line)) continue;
        ++cells;
        EXPECT_LE(column, layout.Item(kCardColumnsItem)) << fields[f].first << " line " << line;
        EXPECT_FALSE(owner[column - 1][line - 1])
            << fields[f].first << " shares column " << column << " line " << line;
        owner[column - 1][line - 1] = true;
      }
    }
    EXPECT_EQ(cells, expected_cells[f]) << fields[f].first;
  }
}

}  // namespace
}  // namespace tallyo
