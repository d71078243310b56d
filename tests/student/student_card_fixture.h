// A small student layout and the marks of a card on it, for the decoder and
// acceptance tests. Timing marks below the card: a field's positions run
// down the lines from its start line, its digits along the columns.
//
//   absence 공결..기타결   columns 2..6, line 40
//   grade                   column 10, lines 30..28
//   class, number, subject  columns 12/13, 14/15, 16/17, lines 30..21
//   answers                 n = 10, blocks of 5 at (20, 40) and (30, 40):
//                           question i of a block on line 40 - i, option k at column + k - 1
//   written-answer score    tens 40, units 41, tenths 42, lines 30..21
//   other score             tens 44, units 45, tenths 46
//   per-question scores     k = 3, question q on line 40 - 2(q - 1); integer marks at
//                           columns 50..54 worth 1..5 points, decimal marks at 60..64
//                           worth 1..5 tenths
#pragma once

#include <initializer_list>
#include <vector>

#include "core/layout_items.h"
#include "core/layout_record.h"
#include "mark_grid.h"

namespace tallyo::testing {

inline LayoutRecord SmallStudentLayout() {
  namespace items = student_items;
  LayoutRecord layout;
  layout.SetItem(kCardColumnsItem, 70);
  int column = 2;
  for (const auto& mark : items::kAbsenceMarks) {
    layout.SetItem(mark.cell.column, column++);
    layout.SetItem(mark.cell.line, 40);
  }
  auto field = [&layout](const auto& items, int column, int line) {
    layout.SetItem(items.column, column);
    layout.SetItem(items.line, line);
  };
  field(items::kGrade, 10, 30);
  field(items::kClass, 12, 30);
  layout.SetItem(items::kClassDigits, 2);
  layout.SetItem(items::kClassFirstDigitMarks, 10);
  field(items::kNumber, 14, 30);
  field(items::kSubject, 16, 30);
  layout.SetItem(items::kQuestionCount, 10);
  layout.SetItem(items::kQuestionsPerBlock, 5);
  field(items::kAnswerBlocks[0], 20, 40);
  field(items::kAnswerBlocks[1], 30, 40);
  field(items::kWrittenScore.integer, 40, 30);
  field(items::kWrittenScore.decimal, 42, 30);
  field(items::kOtherScore.integer, 44, 30);
  field(items::kOtherScore.decimal, 46, 30);
  layout.SetItem(items::kScoredQuestionCount, 3);
  layout.SetItem(items::kScoredBlockCount, 1);
  layout.SetItem(items::kScoredQuestionsPerBlock, 3);
  for (const PointMarkItems* marks : {&items::kIntegerPointMarks, &items::kDecimalPointMarks}) {
    field(marks->start, marks == &items::kIntegerPointMarks ? 50 : 60, 40);
    layout.SetItem(marks->start.skip_line, 1);
    layout.SetItem(marks->total, 5);
    layout.SetItem(marks->rows, 1);
    layout.SetItem(marks->per_row, 5);
    for (int m = 0; m < 5; ++m) layout.SetItem(marks->points[static_cast<size_t>(m)], m + 1);
  }
  layout.bytes[5] = 1;  // five options per question
  layout.bytes[7] = 1;  // point marks are added up
  return layout;
}

// Marks a digit: position p of the field starting at (column, 30).
inline void MarkDigit(int column, int position) {
  SetMark(column, 30 - position);
}

// A negative value leaves the field blank.
inline void MarkTwoDigits(int column, int value) {
  if (value < 0) return;
  MarkDigit(column, value / 10);
  MarkDigit(column + 1, value % 10);
}

inline void MarkAnswer(int question, const std::vector<int>& options) {
  int column = question <= 5 ? 20 : 30;
  int line = 40 - (question - 1) % 5;
  for (int option : options) SetMark(column + option - 1, line);
}

// A score "tens units . tenths" on the written-answer (40) or other (44) field.
inline void MarkScore(int column, int tenths_of_points) {
  if (tenths_of_points < 0) return;
  MarkTwoDigits(column, tenths_of_points / 10);
  MarkDigit(column + 2, tenths_of_points % 10);
}

// Point marks (0-based, worth mark + 1) of question q's integer or decimal part.
inline void MarkPoints(int question, bool integer, std::initializer_list<int> marks) {
  for (int mark : marks) SetMark((integer ? 50 : 60) + mark, 40 - 2 * (question - 1));
}

struct CardFace {
  int grade = 2;
  int class_no = 3;
  int number = 15;
  int subject = 9;                        // -1 (or any negative field) stays blank
  std::vector<std::vector<int>> answers;  // options of questions 1..
  int written_tenths = 0;
  int other_tenths = 0;
};

inline void MarkCard(const CardFace& face) {
  if (face.grade >= 1) MarkDigit(10, face.grade - 1);
  MarkTwoDigits(12, face.class_no);
  MarkTwoDigits(14, face.number);
  MarkTwoDigits(16, face.subject);
  for (size_t q = 0; q < face.answers.size(); ++q) {
    MarkAnswer(static_cast<int>(q) + 1, face.answers[q]);
  }
  MarkScore(40, face.written_tenths);
  MarkScore(44, face.other_tenths);
}

}  // namespace tallyo::testing
