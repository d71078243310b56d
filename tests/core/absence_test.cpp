#include "core/absence.h"

#include <gtest/gtest.h>

#include <string>

#include "core/answer_values.h"
#include "core/layout_items.h"

namespace tallyo {
namespace {

// Every absence kind with everything that names it: the score value, the
// word grids show, the letter a typed text names it by, the 결시 code of the
// student answers file and the student card mark that carries it (none for
// 사고). The helpers of score values must agree with the table.
TEST(Absence, KindsAndTheirCodes) {
  struct Row {
    int code;
    const char* word;
    const char* letter;
    int upload_code;
    int mark;  // position among the student card's absence marks, -1 none
  } expected[] = {
      {-2, "공결", "공", 1, 0},  {-3, "병결", "병", 2, 1}, {-4, "무단", "무", 5, 3},
      {-5, "사고", "사", 3, -1}, {-6, "기타", "기", 6, 4}, {-7, "상고", "상", 4, 2},
  };
  ASSERT_EQ(AbsenceKinds().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const Row& row = expected[i];
    const AbsenceKind& kind = AbsenceKinds()[i];
    SCOPED_TRACE(row.code);
    EXPECT_EQ(kind.code, row.code);
    EXPECT_STREQ(kind.word, row.word);
    EXPECT_STREQ(kind.letter, row.letter);
    EXPECT_EQ(kind.upload_code, row.upload_code);
    EXPECT_EQ(FindAbsenceKind(row.code), &kind);
    EXPECT_EQ(AbsenceUploadCode(row.code), row.upload_code);
    EXPECT_EQ(ScoreToText(row.code), row.word);
    EXPECT_EQ(ScoreTenthsToText(row.code), row.word);
    EXPECT_EQ(ScoreCodeFromText(row.word), row.code);
    EXPECT_EQ(ScoreCodeFromText(row.letter), row.code);
    int mark = -1;
    for (size_t m = 0; m < std::size(student_items::kAbsenceMarks); ++m) {
      if (student_items::kAbsenceMarks[m].absence == row.code) mark = static_cast<int>(m);
    }
    EXPECT_EQ(mark, row.mark);
  }
  for (int code : {kNoAbsence, -1, -8, 1, 1234}) {
    EXPECT_EQ(FindAbsenceKind(code), nullptr) << code;
    EXPECT_EQ(AbsenceUploadCode(code), 0) << code;
  }
  // A typed text naming two kinds gives the one first in code order.
  EXPECT_EQ(AbsenceKindNamedIn("상공")->code, -2);
  EXPECT_EQ(AbsenceKindNamedIn("12"), nullptr);
}

}  // namespace
}  // namespace tallyo
