// Hostile layouts and random sheets: any byte in any layout position and any
// pattern of marks decodes, is accepted or refused, and becomes a well-formed
// file line without crashing (the suite runs under ASan and UBSan).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/correction_dialogs.h"
#include "core/settings.h"
#include "core/user_dialogs.h"
#include "student/student_answers_file.h"
#include "student/student_card_acceptance.h"
#include "student/student_card_decoder.h"
#include "student_card_fixture.h"

namespace tallyo {
namespace {

using testing::ClearMarks;
using testing::SetMark;
using testing::TestSheet;

// Any byte, but mostly values a layout can point with: small counts and
// skips, and column and line numbers on the sheet.
int LayoutByte(std::mt19937& random) {
  // Each case is drawn one time in four: 0..3, 1..48, 1..140, or any byte 0..255. The 48 and 140
  // match the line and column bounds that MarkRandomSheet marks, so most bytes point inside the
  // sheet, and a quarter can still point anywhere.
  switch (random() % 4) {
    case 0:
      return static_cast<int>(random() % 4);
    case 1:
      return 1 + static_cast<int>(random() % 48);
    case 2:
      return 1 + static_cast<int>(random() % 140);
    default:
      return static_cast<int>(random() % 256);
  }
}

LayoutRecord RandomLayout(std::mt19937& random) {
  LayoutRecord layout;
  // Every byte of the record is drawn first, so bytes past the settings can also hold out-of-range
  // values.
  for (auto& byte : layout.bytes) byte = static_cast<uint8_t>(LayoutByte(random));
  // Settings are mostly 0 or 1, sometimes anything.
  for (int i = 0; i < 9; ++i) {
    // Three draws in four keep only the low bit of each of the first nine bytes, so 37 becomes 1
    // and 48 becomes 0. The fourth draw leaves the byte as drawn.
    if (random() % 4 != 0) layout.bytes[static_cast<size_t>(i)] &= 1;
  }
  return layout;
}

void MarkRandomSheet(std::mt19937& random) {
  // Clearing first keeps marks from the previous round off this sheet.
  ClearMarks();
  // The density is 0..59. A density of 0 leaves a blank sheet, and 59 marks roughly 59 of every
  // 100 cells.
  int density = static_cast<int>(random() % 60);  // marks per hundred cells
  for (int column = 1; column <= 140; ++column) {
    for (int line = 1; line <= 48; ++line) {
      if (static_cast<int>(random() % 100) < density) SetMark(column, line);
    }
  }
}

// Answers every question at random; cancels now and then, so every loop of
// questions ends.
class RandomDialogs : public UserDialogs, public CorrectionDialogs {
 public:
  // The constructor installs this object as both the user dialogs and the correction dialogs, and
  // the destructor removes them in reverse order. The object must therefore outlive every
  // acceptance call that can ask a question.
  explicit RandomDialogs(unsigned seed) : random_(seed) {
    InstallDialogs(this);
    InstallCorrections(this);
  }
  ~RandomDialogs() override {
    InstallCorrections(nullptr);
    InstallDialogs(nullptr);
  }

  void ShowMessage(const std::string&, const std::string&, MessageIcon) override {}
  bool AskYesNo(const std::string&, const std::string&, MessageIcon) override {
    // Answers yes three times in four.
    return random_() % 4 != 0;
  }
  std::optional<std::string> AskCardEdit(const std::string&, const std::string&) override {
    // The texts mix plain numbers, a letter, a decimal, words, a number too long for an int, and a
    // leading star, so the edit checks meet both good and bad input.
    static const char* const kTexts[] = {"7", "31", "0", "B", "12.5", "abc", "99999999999", "*3"};
    // One draw in five cancels the edit.
    if (random_() % 5 == 0) return std::nullopt;
    return kTexts[random_() % std::size(kTexts)];
  }
  std::optional<ClassAndNumber> AskCardChange(const std::string&) override {
    if (random_() % 5 == 0) return std::nullopt;
    // Class is 1..30 and number is 1..75.
    return ClassAndNumber{1 + static_cast<int>(random_() % 30),
                          1 + static_cast<int>(random_() % 75)};
  }
  bool AskCardModify(const std::string&, std::span<const int>, std::span<int> answers) override {
    // Writes a bit pattern 0..31 into every answer, whatever the shown questions are, then
    // confirms two times in three.
    for (int& answer : answers) answer = static_cast<int>(random_() % 32);
    return random_() % 3 != 0;
  }
  std::optional<std::string> InputBox(const std::string&, const std::string&,
                                      const std::string&) override {
    // Never supplies text, as if the user always cancelled.
    return std::nullopt;
  }
  std::optional<FilePath> AskOpenFile(const FileDialogRequest&) override { return {}; }
  std::optional<FilePath> AskSaveFile(const FileDialogRequest&) override { return {}; }

 private:
  std::mt19937 random_;
};

// Fields of a file line; a comma inside double quotes belongs to its field.
int FieldCount(const std::string& line) {
  // The count starts at 1 because n separating commas make n+1 fields. For `a,"1,3",b` the result
  // is 3, and an empty line counts as 1.
  int fields = 1;
  bool quoted = false;
  for (char c : line) {
    // Each quote flips the state, so a doubled quote leaves it as it was.
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) ++fields;
  }
  return fields;
}

TEST(StudentCardRobustnessTest, RandomLayoutsAndSheetsDecodeSafely) {
  // A fixed seed makes every run draw the same layouts, sheets and options.
  std::mt19937 random(20261212);
  for (int round = 0; round < 3000; ++round) {
    LayoutRecord layout = RandomLayout(random);
    MarkRandomSheet(random);
    // Grade is 1..3, and class and number are each 1..99.
    StudentSelection selection{1 + static_cast<int>(random() % 3),
                               1 + static_cast<int>(random() % 99),
                               1 + static_cast<int>(random() % 99), "1"};
    StudentReadingOptions options;
    options.ignore_subject_code = random() % 2;
    options.ignore_written_score = random() % 2;
    options.ignore_other_score = random() % 2;
    options.front_blank_is_zero = random() % 2;
    options.double_zero_is_hundred = random() % 2;
    DecodedStudentCard card = DecodeStudentCard(
        TestSheet(), layout, selection, static_cast<int>(random() % 2), random() % 2 != 0, options);

    // Every failure message names the round it came from.
    SCOPED_TRACE(round);
    // n and k bound which answer slots and written parts may be nonzero.
    int n = StudentQuestionCount(layout);
    int k = StudentScoreCount(layout);
    // These texts keep fixed widths whatever the layout bytes or marks were.
    EXPECT_EQ(card.grade_text.size(), 1u);
    EXPECT_EQ(card.subject_text.size(), 2u);
    EXPECT_EQ(card.class_text.size(), 2u);
    EXPECT_EQ(card.number_text.size(), 2u);
    EXPECT_FALSE(card.department_text.empty());
    EXPECT_LE(card.last_marked_question, n);
    for (int q = 0; q < kAnswerSlots; ++q) {
      int answer = card.answers[static_cast<size_t>(q)];
      // An answer must fit in five bits, and slots at or past the question count must stay 0.
      EXPECT_TRUE(answer >= 0 && answer < 32 && (q < n || answer == 0)) << q;
      // An absent card must carry no answers at all.
      if (card.IsAbsent()) {
        EXPECT_EQ(answer, 0);
      }
    }
    for (int q = 0; q < kMostWrittenQuestions; ++q) {
      for (int part : {card.integer_parts[static_cast<size_t>(q)],
                       card.decimal_parts[static_cast<size_t>(q)]}) {
        // Each part is either the multiple-marks marker or nonnegative, and it is 0 beyond the k
        // written questions.
        EXPECT_TRUE(part == kPerQuestionMultipleMarks || (part >= 0 && (q < k || part == 0)));
      }
    }
    for (const DecodedScore* score : {&card.written, &card.other}) {
      // Unread scores are skipped. A read score must have a four-character text with its dot
      // third, in the shape of 08.5.
      if (!score->read) continue;
      ASSERT_EQ(score->text.size(), 4u);
      EXPECT_EQ(score->text[2], '.');
      EXPECT_GE(score->value, 0);
    }
  }
}

// Random cards through the checks into the list and out as file lines: every
// line keeps its field count whatever was marked or typed.
TEST(StudentCardRobustnessTest, RandomCardsBecomeWellFormedLines) {
  // Sheets and layouts draw from this generator, and the dialog answers draw from their own seed
  // in the object below.
  std::mt19937 random(4242);
  // The dialogs stay installed for the whole test, across both school kinds.
  RandomDialogs dialogs(99);
  for (int school_kind : {0, 1}) {
    // SchoolKind is global state, and it is set back to 0 after the loops.
    SchoolKind = school_kind;
    for (int round = 0; round < 150; ++round) {
      LayoutRecord layout = RandomLayout(random);
      // The list is sized from the same layout the cards are checked against.
      StudentCardList list(StudentQuestionCount(layout), StudentScoreCount(layout));
      StudentSelection selection{1, 1, 9, "01"};
      StudentReadingOptions reading;
      reading.ignore_written_score = random() % 4 == 0;
      reading.double_zero_is_hundred = random() % 2;
      StudentCheckingOptions checking;
      checking.stop_on_blanks = random() % 2;
      checking.stop_on_multiple_marks = random() % 2;
      // multiple_marks takes a value from 0 to 3.
      checking.multiple_marks = static_cast<int>(random() % 4);
      for (int sheet = 0; sheet < 8; ++sheet) {
        MarkRandomSheet(random);
        int result = AcceptStudentCard(TestSheet(), list, selection, reading, checking, layout);
        // Acceptance must return 0 or -1 whatever the marks or the typed corrections were.
        ASSERT_TRUE(result == 0 || result == -1);
      }
      // A line has 73 fields, plus one more for school kind 1, plus one field per score, with at
      // least one. With 0 scores and kind 1 that gives 75. With 3 scores and kind 0 it gives 76.
      int expected_fields = 73 + school_kind + std::max(list.ScoreCount(), 1);
      // Rows are numbered from 1.
      for (int row = 1; row <= list.Count(); ++row) {
        std::string line = StudentAnswersLine(list, row, selection, school_kind);
        EXPECT_EQ(FieldCount(line), expected_fields) << line;
      }
    }
  }
  // Restores the default school kind for the tests that follow.
  SchoolKind = 0;
}

}  // namespace
}  // namespace tallyo
