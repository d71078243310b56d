#include "tools/demo/demo_program_folder.h"

#include <algorithm>
#include <iterator>

#include "core/card_kinds.h"
#include "core/files.h"
#include "core/layout_items.h"
#include "core/messages.h"
#include "core/record_file.h"
#include "tools/layout_builder/layout_builder.h"

namespace tallyo {

LayoutRecord DemoReaderSettings() {
  LayoutRecord record;
  const uint8_t bytes[] = {7, 0, 2, 0, 1, 0, 5};
  std::copy(std::begin(bytes), std::end(bytes), record.bytes.begin());
  return record;
}

LayoutRecord DemoStudentLayout() {
  namespace items = student_items;
  // 일반카드, timing marks at the bottom, digits and questions 세로방향,
  // 5 options, one point mark per part. Lines count down from the top row
  // (48) because the timing marks are at the bottom.
  LayoutBuilder layout({0, 0, 0, 0, 0, 1, 0, 0, 0});
  layout.Set(kCardColumnsItem, 45);
  // Absence marks 공결, 병결, 상고결, 무단결, 기타결 in column 10.
  int line = 48;
  for (const auto& mark : items::kAbsenceMarks) layout.At(mark.cell, 10, line--);
  // Department: one mark of 4 in column 9.
  layout.At(items::kDepartment, 9, 48).Set(items::kDepartmentCount, 4);
  // Grade column 2; class columns 3-4 (tens 0..2); number 5-6; subject 7-8.
  layout.At(items::kGrade, 2, 48);
  layout.At(items::kClass, 3, 48).Set(items::kClassDigits, 2).Set(items::kClassFirstDigitMarks, 3);
  layout.At(items::kNumber, 5, 48);
  layout.At(items::kSubject, 7, 48);
  // 60 questions, blocks of 20 at columns 2, 8 and 14 from line 36 down.
  layout.Set(items::kQuestionCount, 60).Set(items::kQuestionsPerBlock, 20);
  layout.At(items::kAnswerBlocks[0], 2, 36);
  layout.At(items::kAnswerBlocks[1], 8, 36);
  layout.At(items::kAnswerBlocks[2], 14, 36);
  // Written-answer score columns 12-13 . 14; other score 16-17 . 18.
  layout.At(items::kWrittenScore.integer, 12, 48).At(items::kWrittenScore.decimal, 14, 48);
  layout.At(items::kOtherScore.integer, 16, 48).At(items::kOtherScore.decimal, 18, 48);
  // Per-question scores: 5 questions, two blocks of 10 lines; integer marks
  // worth 0..9 points, decimal marks worth .0 and .5.
  layout.Set(items::kScoredQuestionCount, 5)
      .Set(items::kScoredBlockCount, 2)
      .Set(items::kScoredQuestionsPerBlock, 10)
      .Set(items::kScoredBlockLineMove, 10);
  layout.PointMarksInOneRow(items::kIntegerPointMarks, 21, 36, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  layout.PointMarksInOneRow(items::kDecimalPointMarks, 32, 36, {0, 5});
  return layout.Build();
}

LayoutRecord DemoAnswerKeyLayout() {
  namespace items = answer_key_items;
  // 일반카드, timing marks at the bottom, 세로방향 everywhere, 5 options,
  // one point mark per part.
  LayoutBuilder layout({0, 0, 0, 0, 0, 1, 0, 0, 0});
  layout.Set(kCardColumnsItem, 53);
  // Grade column 2, subject code columns 7-8, one mark for each of 4
  // departments in column 10.
  layout.At(items::kGrade, 2, 48).At(items::kSubject, 7, 48);
  layout.At(items::kDepartment, 10, 48).Set(items::kDepartmentCount, 4);
  // Written full marks columns 12-13 . 14, other full marks 16-17 . 18.
  layout.At(items::kWrittenFullMarks.integer, 12, 48).At(items::kWrittenFullMarks.decimal, 14, 48);
  layout.At(items::kOtherFullMarks.integer, 16, 48).At(items::kOtherFullMarks.decimal, 18, 48);
  // 3 blocks of 20 questions (one group each), 17 columns apart, from line
  // 36 down. In a block: the answers from column 2, 5 point marks worth
  // 1..5 points from column 8, 2 marks worth .5 and .3 from column 14 and
  // the 'OR' mark in column 17.
  layout.At(items::kAnswers, 2, 36).Set(items::kQuestionCount, 60);
  layout.Set(items::kBlockCount, 3).Set(items::kQuestionsPerBlock, 20);
  layout.Set(items::kBlockColumnMove, 17);
  layout.Set(items::kGroupsPerBlock, 1).Set(items::kQuestionsPerGroup, 20);
  layout.QuestionPointMarks(items::kIntegerPoints, 8, 36, {1, 2, 3, 4, 5});
  layout.QuestionPointMarks(items::kDecimalPoints, 14, 36, {5, 3});
  layout.At(items::kOrMarks, 17, 36);
  // Written items 1..5 on lines 48..44: marks worth 1..10 points, then .0 and .5.
  layout.Set(items::kWrittenItemCount, 5)
      .Set(items::kWrittenBlockCount, 1)
      .Set(items::kWrittenItemsPerBlock, 5);
  layout.PointMarksInOneRow(items::kWrittenIntegerPointMarks, 21, 48,
                            {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  layout.PointMarksInOneRow(items::kWrittenDecimalPointMarks, 32, 48, {0, 5});
  return layout.Build();
}

LayoutRecord DemoScoreLayout() {
  namespace items = score_items;
  // 일반카드, timing marks at the bottom, 세로방향, 100 in its own mark, a
  // single 0 is zero.
  LayoutBuilder layout({0, 0, 0, 0, 0, 0, 0, 0});
  layout.Set(kCardColumnsItem, 45);
  // Grade column 2, class columns 3-4 (tens 0..2), subject code 7-8
  // (tens 0..9), number group column 10.
  layout.At(items::kGrade, 2, 48);
  layout.At(items::kClass, 3, 48).Set(items::kClassDigits, 2).Set(items::kClassFirstDigitMarks, 3);
  layout.At(items::kSubject, 7, 48).Set(items::kSubjectFirstDigitMarks, 10);
  layout.At(items::kNumberGroup, 10, 48).Set(items::kNumberGroupMarks, 5);
  // 20 students, 4 columns apart: tens, units, tenths, hundred mark; two
  // blocks of 10 from lines 36 and 24.
  layout.Set(items::kStudentsPerCard, 20).Set(items::kStudentColumnMove, 4);
  int block_line = 36;
  for (int b = 0; b < 2; ++b, block_line -= 12) {
    const items::ScoreBlockItems& block = items::kScoreBlocks[static_cast<size_t>(b)];
    layout.At(block.integer, 3, block_line).Set(block.students, 10);
    layout.At(block.decimal, 5, block_line).At(block.hundred, 6, block_line);
  }
  return layout.Build();
}

namespace {

bool MakeFolder(const FilePath& folder) {
  if (CreateFolder(folder)) return true;
  ShowWarning(folder.UserText() + " 폴더를 만들 수 없습니다");
  return false;
}

bool WriteRecords(const FilePath& path) {
  const LayoutRecord records[] = {DemoReaderSettings(), DemoAnswerKeyLayout(), DemoStudentLayout(),
                                  DemoScoreLayout()};
  const int numbers[] = {kReaderSettingsRecord, CardKindOf(CardKindId::kAnswerKey).record,
                         CardKindOf(CardKindId::kStudent).record,
                         CardKindOf(CardKindId::kScore).record};
  LayoutRecord buffer;
  RecordFile file(path, kRecordSize, buffer.bytes.data());
  file.Open();
  if (!file.is_open()) return false;
  bool ok = true;
  for (int i = 0; i < 4 && ok; ++i) {
    buffer = records[i];
    ok = file.WriteRecord(numbers[i]) == 1;
  }
  file.Close();
  if (!ok) ShowWarning(path.UserText() + " 파일을 쓸 수 없습니다");
  return ok;
}

}  // namespace

bool PrepareDemoProgramFolder(const FilePath& folder, int school_kind) {
  if (!MakeFolder(folder)) return false;
  const FilePath school_file = folder + "varnel.cfg";
  if (!IsFilePresent(school_file) &&
      !WriteTextFile(school_file, std::string(1, static_cast<char>('0' + school_kind)) + "\n")) {
    return false;
  }
  const FilePath card_file = folder + "CARD.CFG";
  return IsFilePresent(card_file) || WriteRecords(card_file);
}

}  // namespace tallyo
