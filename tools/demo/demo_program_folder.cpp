#include "tools/demo/demo_program_folder.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "core/files.h"
#include "core/messages.h"
#include "core/record_file.h"

namespace tallyo {
namespace {

// A record whose first bytes are `leading` (the settings) and whose items
// are given as (item, value) pairs; everything else is 0.
template <size_t N>
LayoutRecord MakeRecord(std::initializer_list<uint8_t> leading, const int (&items)[N][2]) {
  LayoutRecord record;
  std::copy(leading.begin(), leading.end(), record.bytes.begin());
  for (const auto& [item, value] : items) record.SetItem(item, value);
  return record;
}

}  // namespace

LayoutRecord DemoReaderSettings() {
  LayoutRecord record;
  const uint8_t bytes[] = {7, 0, 2, 0, 1, 0, 5};
  std::copy(std::begin(bytes), std::end(bytes), record.bytes.begin());
  return record;
}

LayoutRecord DemoStudentLayout() {
  // 일반카드, timing marks at the bottom, digits and questions 세로방향,
  // 5 options, one point mark per part.
  const std::initializer_list<uint8_t> settings = {0, 0, 0, 0, 0, 1, 0, 0, 0};

  // Item number and value, in item order. Lines count down from the top
  // row (48) because the timing marks are at the bottom.
  // clang-format off
  const int items[][2] = {
      {1, 45},
      // Absence marks 공결, 병결, 상고결, 무단결, 기타결 in column 10.
      {2, 10}, {3, 48}, {4, 10}, {5, 47}, {6, 10}, {7, 46}, {8, 10}, {9, 45}, {10, 10}, {11, 44},
      // Department: one mark of 4 in column 9.
      {12, 9}, {13, 48}, {14, 4},
      // Grade column 2; class columns 3-4 (tens 0..2); number 5-6; subject 7-8.
      {17, 2}, {18, 48}, {21, 3}, {22, 48}, {25, 2}, {26, 3}, {27, 5}, {28, 48}, {31, 7}, {32, 48},
      // 60 questions, blocks of 20 at columns 2, 8 and 14 from line 36 down.
      {35, 60}, {38, 20}, {39, 2}, {40, 36}, {41, 8}, {42, 36}, {43, 14}, {44, 36},
      // Written-answer score columns 12-13 . 14; other score 16-17 . 18.
      {63, 12}, {64, 48}, {67, 14}, {68, 48}, {71, 16}, {72, 48}, {75, 18}, {76, 48},
      // Per-question scores: 5 questions, two blocks of 10 lines.
      {79, 5}, {80, 2}, {81, 10}, {83, 10}, {84, 21}, {85, 36}, {88, 10}, {89, 1}, {90, 10},
      {91, 0}, {92, 1}, {93, 2}, {94, 3}, {95, 4}, {96, 5}, {97, 6}, {98, 7}, {99, 8}, {100, 9},
      {101, 32}, {102, 36}, {105, 2}, {106, 1}, {107, 2}, {108, 0}, {109, 5},
  };
  // clang-format on
  return MakeRecord(settings, items);
}

LayoutRecord DemoAnswerKeyLayout() {
  // 일반카드, timing marks at the bottom, 세로방향 everywhere, 5 options,
  // one point mark per part.
  const std::initializer_list<uint8_t> settings = {0, 0, 0, 0, 0, 1, 0, 0, 0};
  // clang-format off
  const int items[][2] = {
      {1, 45},
      // Grade column 2, subject code columns 7-8.
      {7, 2}, {8, 48}, {11, 7}, {12, 48},
      // Answers: 3 blocks of 20 (one group each) from column 2, 6 columns apart.
      {15, 2}, {16, 36}, {17, 60}, {20, 3}, {21, 20}, {22, 6}, {24, 1}, {25, 20},
      // Written full marks columns 12-13 . 14, other full marks 16-17 . 18.
      {28, 12}, {29, 48}, {32, 14}, {33, 48}, {36, 16}, {37, 48}, {40, 18}, {41, 48},
      // Point marks of each question: 5 marks worth 1..5 points from column 20.
      {44, 20}, {45, 36}, {48, 5}, {49, 1}, {50, 2}, {51, 3}, {52, 4}, {53, 5},
      // Written items 1..5 on lines 48..44: marks worth 1..10 points, then .0 and .5.
      {76, 5}, {77, 1}, {78, 5}, {81, 21}, {82, 48}, {85, 10}, {86, 1}, {87, 10}, {88, 1}, {89, 2},
      {90, 3}, {91, 4}, {92, 5}, {93, 6}, {94, 7}, {95, 8}, {96, 9}, {97, 10}, {98, 32}, {99, 48},
      {102, 2}, {103, 1}, {104, 2}, {105, 0}, {106, 5},
  };
  // clang-format on
  return MakeRecord(settings, items);
}

LayoutRecord DemoScoreLayout() {
  // 일반카드, timing marks at the bottom, 세로방향, 100 in its own mark, a
  // single 0 is zero.
  const std::initializer_list<uint8_t> settings = {0, 0, 0, 0, 0, 0, 0, 0};
  // clang-format off
  const int items[][2] = {
      {1, 45},
      // Grade column 2, class columns 3-4 (tens 0..2), subject code 7-8
      // (tens 0..9), number group column 10.
      {7, 2}, {8, 48}, {11, 3}, {12, 48}, {15, 2}, {16, 3}, {17, 7}, {18, 48}, {21, 10}, {32, 10},
      {33, 48}, {36, 4},
      // 20 students, 4 columns apart: tens, units, tenths, hundred mark.
      {37, 20}, {38, 4}, {40, 3}, {41, 36}, {42, 10}, {43, 5}, {44, 36}, {45, 6}, {46, 36}, {47, 3},
      {48, 24}, {49, 10}, {50, 5}, {51, 24}, {52, 6}, {53, 24},
  };
  // clang-format on
  return MakeRecord(settings, items);
}

namespace {

bool MakeFolder(const std::string& folder) {
  if (CreateFolder(folder)) return true;
  ShowWarning(folder + " 폴더를 만들 수 없습니다");
  return false;
}

bool WriteRecords(const std::string& path) {
  const LayoutRecord records[] = {DemoReaderSettings(), DemoAnswerKeyLayout(), DemoStudentLayout(),
                                  DemoScoreLayout()};
  const int numbers[] = {kReaderSettingsRecord, kAnswerKeyLayoutRecord, kStudentLayoutRecord,
                         kScoreLayoutRecord};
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
  if (!ok) ShowWarning(path + " 파일을 쓸 수 없습니다");
  return ok;
}

}  // namespace

bool PrepareDemoProgramFolder(const std::string& folder, int school_kind) {
  if (!MakeFolder(folder)) return false;
  const std::string school_file = folder + "varnel.cfg";
  if (!IsFilePresent(school_file) &&
      !WriteTextFile(school_file, std::string(1, static_cast<char>('0' + school_kind)) + "\n")) {
    return false;
  }
  const std::string card_file = folder + "CARD.CFG";
  return IsFilePresent(card_file) || WriteRecords(card_file);
}

}  // namespace tallyo
