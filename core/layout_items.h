// The items of the three card layouts: their labels and remarks as the
// settings screen shows them, and the names the decoders, the card generator
// and the reading screens use for them and for the layout settings. Item
// numbers are written here and in layout_items.cpp only.
#pragma once

#include <array>

#include "core/absence.h"
#include "core/card_limits.h"
#include "core/layout_item.h"

namespace tallyo {

// One row of a layout's table on the settings screen.
struct LayoutItemText {
  const char* label;   // column "항목"
  const char* remark;  // column "비고"
};

// Element N - 1 is layout item N.
extern const LayoutItemText kStudentLayoutItems[117];
extern const LayoutItemText kAnswerKeyLayoutItems[114];
extern const LayoutItemText kScoreLayoutItems[113];

// A score written as digits: the integer part's two digits and the decimal
// part's one.
struct ScoreFieldItems {
  FieldItems integer;
  FieldItems decimal;
};

// Points written as point marks of one question: where the marks of the
// first question start, how many there are in all, in how many rows of how
// many marks, and the points of marks 1..10.
struct PointMarkItems {
  FieldItems start;
  LayoutItem total;
  LayoutItem rows;
  LayoutItem per_row;
  std::array<LayoutItem, kMostPointMarks> points;
};

// The student card (학생카드).
namespace student_items {

// Settings (HaksaengCardCombo1..9).
inline constexpr LayoutSetting kCardKindSetting{0};    // "카드종류"; 1: two-digit department
inline constexpr LayoutSetting kTimingMarkSetting{1};  // "타이밍마크"
inline constexpr LayoutSetting kIdentityDirectionSetting{2};  // department, grade, class, number
inline constexpr LayoutSetting kSubjectDirectionSetting{3};   // "과목코드 표기방향(0~9)"
inline constexpr LayoutSetting kAnswerArrangementSetting{4};  // "선다형 문항배열"
inline constexpr LayoutSetting kOptionCountSetting{5};  // "선다형문제": 0 four, 1 five options
inline constexpr LayoutSetting kScoredArrangementSetting{6};  // "서답형 문항배열"
inline constexpr LayoutSetting kPointMarksSetting{7};         // 0 one point mark, 1 marks added up
inline constexpr LayoutSetting kScoreDirectionSetting{8};  // "서답형/기타 점수 표기방향(0~9)"

// One absence mark and the absence kind it stands for (its score value).
struct AbsenceMarkItems {
  CellItems cell;
  int absence;
};

// "[공결]", "[병결]", "[상고결]", "[무단결]", "[기타결]": in the order the
// decoder examines them.
inline constexpr AbsenceMarkItems kAbsenceMarks[] = {
    {{{2}, {3}}, kAbsenceOfficial},    {{{4}, {5}}, kAbsenceIllness},
    {{{6}, {7}}, kAbsenceBereavement}, {{{8}, {9}}, kAbsenceUnexcused},
    {{{10}, {11}}, kAbsenceOther},
};

inline constexpr FieldItems kDepartment{{12}, {13}, {15}, {16}};
inline constexpr LayoutItem kDepartmentCount{14};  // "[학과] 학과수"
inline constexpr FieldItems kGrade = FieldFrom({17});
inline constexpr FieldItems kClass = FieldFrom({21});
inline constexpr LayoutItem kClassDigits{25};           // "[반] 자리수"
inline constexpr LayoutItem kClassFirstDigitMarks{26};  // "[반] 첫째자리 마크갯수"
inline constexpr FieldItems kNumber = FieldFrom({27});
inline constexpr FieldItems kSubject = FieldFrom({31});

// "[선다형]": the multiple-choice answers.
inline constexpr LayoutItem kQuestionCount{35};
inline constexpr LayoutItem kQuestionSkipColumn{36};
inline constexpr LayoutItem kQuestionSkipLine{37};
inline constexpr LayoutItem kQuestionsPerBlock{38};
inline constexpr auto kAnswerBlocks = CellRun<12>({39});  // "블록1" .. "블록12" 시작칼럼/라인

inline constexpr ScoreFieldItems kWrittenScore{FieldFrom({63}),
                                               FieldFrom({67})};  // "[서답형 점수]"
inline constexpr ScoreFieldItems kOtherScore{FieldFrom({71}), FieldFrom({75})};  // "[기타 점수]"

// "[서답형 문항별 점수표기]": per-question written-answer scores.
inline constexpr LayoutItem kScoredQuestionCount{79};
inline constexpr LayoutItem kScoredBlockCount{80};
inline constexpr LayoutItem kScoredQuestionsPerBlock{81};
inline constexpr LayoutItem kScoredBlockColumnMove{82};
inline constexpr LayoutItem kScoredBlockLineMove{83};
inline constexpr PointMarkItems kIntegerPointMarks{
    FieldFrom({84}), {88}, {89}, {90}, ItemRun<kMostPointMarks>({91})};
inline constexpr PointMarkItems kDecimalPointMarks{
    FieldFrom({101}), {105}, {106}, {107}, ItemRun<kMostPointMarks>({108})};

}  // namespace student_items

// The answer-key card (정답카드).
namespace answer_key_items {

// Settings (JungdapSheetCombo1..9).
inline constexpr LayoutSetting kCardKindSetting{0};    // "카드종류"; 1: two-digit department
inline constexpr LayoutSetting kTimingMarkSetting{1};  // "타이밍마크위치"
inline constexpr LayoutSetting kIdentityDirectionSetting{2};  // "학과/학년 표기방향(0~9)"
inline constexpr LayoutSetting kSubjectDirectionSetting{3};   // "과목코드 표기방향(0~9)"
inline constexpr LayoutSetting kAnswerArrangementSetting{4};  // "선다형 문항배열"
inline constexpr LayoutSetting kOptionCountSetting{5};  // "선다형문제": 0 four, 1 five options
inline constexpr LayoutSetting kWrittenArrangementSetting{6};  // "서답형 문항배열"
inline constexpr LayoutSetting kPointMarksSetting{7};          // 0 one point mark, 1 marks added up
inline constexpr LayoutSetting kFullMarksDirectionSetting{8};  // "서답형/기타 표기방향(0~9)"

inline constexpr FieldItems kDepartment{{2}, {3}, {5}, {6}};
inline constexpr LayoutItem kDepartmentCount{4};  // "[학과] 학과수"
inline constexpr FieldItems kGrade = FieldFrom({7});
inline constexpr FieldItems kSubject = FieldFrom({11});

// "[선다형 정답]": the correct answers and how the questions are arranged;
// the points and the 'OR' marks follow the same arrangement.
inline constexpr CellItems kAnswers{{15}, {16}};
inline constexpr LayoutItem kQuestionCount{17};
inline constexpr LayoutItem kQuestionSkipColumn{18};
inline constexpr LayoutItem kQuestionSkipLine{19};
inline constexpr LayoutItem kBlockCount{20};
inline constexpr LayoutItem kQuestionsPerBlock{21};
inline constexpr LayoutItem kBlockColumnMove{22};
inline constexpr LayoutItem kBlockLineMove{23};
inline constexpr LayoutItem kGroupsPerBlock{24};
inline constexpr LayoutItem kQuestionsPerGroup{25};
inline constexpr LayoutItem kGroupColumnMove{26};
inline constexpr LayoutItem kGroupLineMove{27};

inline constexpr ScoreFieldItems kWrittenFullMarks{FieldFrom({28}),
                                                   FieldFrom({32})};  // "[서답형 만점]"
inline constexpr ScoreFieldItems kOtherFullMarks{FieldFrom({36}),
                                                 FieldFrom({40})};  // "[기타 만점]"

// "[선다형 배점]": points of each question as point marks in one run.
struct QuestionPointItems {
  FieldItems start;
  LayoutItem count;
  std::array<LayoutItem, kMostPointMarks> points;
};
inline constexpr QuestionPointItems kIntegerPoints{
    FieldFrom({44}), {48}, ItemRun<kMostPointMarks>({49})};
inline constexpr QuestionPointItems kDecimalPoints{
    FieldFrom({59}), {63}, ItemRun<kMostPointMarks>({64})};

inline constexpr CellItems kOrMarks{{74}, {75}};  // "[선다형 채점유형] 'OR 연산'"

// "[서답형 점수표기]": points of the written-answer items.
inline constexpr LayoutItem kWrittenItemCount{76};
inline constexpr LayoutItem kWrittenBlockCount{77};
inline constexpr LayoutItem kWrittenItemsPerBlock{78};
inline constexpr LayoutItem kWrittenBlockColumnMove{79};
inline constexpr LayoutItem kWrittenBlockLineMove{80};
inline constexpr PointMarkItems kWrittenIntegerPointMarks{
    FieldFrom({81}), {85}, {86}, {87}, ItemRun<kMostPointMarks>({88})};
inline constexpr PointMarkItems kWrittenDecimalPointMarks{
    FieldFrom({98}), {102}, {103}, {104}, ItemRun<kMostPointMarks>({105})};

}  // namespace answer_key_items

// The score card (점수카드).
namespace score_items {

// Settings (SilgiSheetCombo1..8).
inline constexpr LayoutSetting kCardKindSetting{0};    // "카드종류"; 1: two-digit department
inline constexpr LayoutSetting kTimingMarkSetting{1};  // "타이밍마크위치"
inline constexpr LayoutSetting kIdentityDirectionSetting{2};  // "학과/학년/반 표기방향(0~9)"
inline constexpr LayoutSetting kSubjectDirectionSetting{3};  // "과목코드 표기방향(0~9)"
inline constexpr LayoutSetting kNumberOrderSetting{4};  // "학생 번호 배열"; no decoder reads it
inline constexpr LayoutSetting kScoreDirectionSetting{5};  // "점수 표기방향(0~9)"
inline constexpr LayoutSetting kHundredMarkingSetting{6};  // "백점 표기 방법"
inline constexpr LayoutSetting kZeroMarkingSetting{7};     // "0점 표기 방법"

inline constexpr FieldItems kDepartment{{2}, {3}, {5}, {6}};
inline constexpr LayoutItem kDepartmentCount{4};  // "[학과] 학과수"
inline constexpr FieldItems kGrade = FieldFrom({7});
inline constexpr FieldItems kClass = FieldFrom({11});
inline constexpr LayoutItem kClassDigits{15};           // "[반] 자리수"
inline constexpr LayoutItem kClassFirstDigitMarks{16};  // "[반] 첫째자리 마크갯수"
inline constexpr FieldItems kSubject = FieldFrom({17});
inline constexpr LayoutItem kSubjectFirstDigitMarks{21};  // "[과목코드] 첫째자리 마크갯수"

// "[점수입력구분 : 선다형]", "서답형", "실기", "서답형+", "실기+": kept in the
// layout, read by no decoder.
inline constexpr auto kScoreKindMarks = CellRun<5>({22});

inline constexpr FieldItems kNumberGroup = FieldFrom({32});  // "[번호구분]"
inline constexpr LayoutItem kNumberGroupMarks{36};           // "[번호구분] 마크갯수"

// "[점수]": the students of one card.
inline constexpr LayoutItem kStudentsPerCard{37};
inline constexpr LayoutItem kStudentColumnMove{38};
inline constexpr LayoutItem kStudentLineMove{39};

// "[점수 블록1]" .. "[점수 블록10]": seven items each.
struct ScoreBlockItems {
  CellItems integer;
  LayoutItem students;
  CellItems decimal;
  CellItems hundred;
};
constexpr int kScoreBlockCount = 10;
constexpr std::array<ScoreBlockItems, kScoreBlockCount> ScoreBlocks() {
  std::array<ScoreBlockItems, kScoreBlockCount> blocks{};
  for (int b = 0; b < kScoreBlockCount; ++b) {
    const LayoutItem first{40 + 7 * b};
    blocks[static_cast<size_t>(b)] = {{first, ItemAfter(first, 1)},
                                      ItemAfter(first, 2),
                                      {ItemAfter(first, 3), ItemAfter(first, 4)},
                                      {ItemAfter(first, 5), ItemAfter(first, 6)}};
  }
  return blocks;
}
inline constexpr auto kScoreBlocks = ScoreBlocks();

// "[점수표기]": spacing of the score digits.
inline constexpr LayoutItem kIntegerSkipColumn{110};
inline constexpr LayoutItem kIntegerSkipLine{111};
inline constexpr LayoutItem kDecimalSkipColumn{112};
inline constexpr LayoutItem kDecimalSkipLine{113};

}  // namespace score_items

}  // namespace tallyo
