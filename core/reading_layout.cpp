#include "core/reading_layout.h"

#include <algorithm>

namespace tallyo {
namespace {

constexpr int kMostChoiceQuestions = 60;
constexpr int kMostWrittenQuestions = 20;
constexpr int kMostStudentsPerScoreCard = 75;

// Student layout items.
constexpr int kStudentChoiceQuestions = 35;   // "[선다형] 문항수"
constexpr int kStudentWrittenQuestions = 79;  // "[서답형 문항별 점수표기] 문항수"
// Answer-key layout items.
constexpr int kAnswerKeyChoiceQuestions = 17;   // "[선다형 정답] 문항수"
constexpr int kAnswerKeyWrittenQuestions = 76;  // "[서답형 점수표기] 문항수"
// Score layout items: "[점수] 카드당 학생수", then "[점수 블록k] 학생수" every
// 7 items from block 1 to block 10.
constexpr int kScoreStudentsPerCard = 37;
constexpr int kScoreBlock1Students = 42;
constexpr int kScoreBlockItemStep = 7;
constexpr int kScoreBlockCount = 10;

void LowerItem(LayoutRecord& layout, int n, int bound) {
  layout.SetItem(n, std::min(layout.Item(n), bound));
}

}  // namespace

void ClampForReading(LayoutRecord& layout, CardKindId kind) {
  switch (kind) {
    case CardKindId::kStudent:
      LowerItem(layout, kStudentChoiceQuestions, kMostChoiceQuestions);
      LowerItem(layout, kStudentWrittenQuestions, kMostWrittenQuestions);
      break;
    case CardKindId::kAnswerKey:
      LowerItem(layout, kAnswerKeyChoiceQuestions, kMostChoiceQuestions);
      LowerItem(layout, kAnswerKeyWrittenQuestions, kMostWrittenQuestions);
      break;
    case CardKindId::kScore:
      LowerItem(layout, kScoreStudentsPerCard, kMostStudentsPerScoreCard);
      for (int block = 0; block < kScoreBlockCount; ++block) {
        LowerItem(layout, kScoreBlock1Students + block * kScoreBlockItemStep,
                  kMostStudentsPerScoreCard);
      }
      break;
  }
}

LayoutRecord LoadForReading(CardKindId kind) {
  LayoutRecord layout = LayoutRecord::Load(CardKindOf(kind).record);
  ClampForReading(layout, kind);
  return layout;
}

}  // namespace tallyo
