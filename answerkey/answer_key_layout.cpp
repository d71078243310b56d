#include "answerkey/answer_key_layout.h"

#include <algorithm>

#include "core/card_limits.h"
#include "core/layout_items.h"

namespace tallyo {
namespace {

constexpr int kAcross = 1;  // "가로방향"

}  // namespace

AnswerKeySettings AnswerKeySettingsOf(const LayoutRecord& layout) {
  AnswerKeySettings settings;
  settings.department_code = layout.Setting(0) == 1;
  settings.timing_marks_on_top = layout.Setting(1) == 1;
  settings.identity_across = layout.Setting(2) == kAcross;
  settings.subject_across = layout.Setting(3) == kAcross;
  settings.questions_across = layout.Setting(4) == kAcross;
  settings.options = layout.Setting(5) == 1 ? 5 : 4;
  settings.written_items_across = layout.Setting(6) == kAcross;
  settings.one_point_mark = layout.Setting(7) == 0;
  settings.full_marks_across = layout.Setting(8) == kAcross;
  return settings;
}

int AnswerKeyQuestionCount(const LayoutRecord& layout) {
  return std::min(layout.Item(answer_key_items::kQuestionCount), kMostQuestions);
}

int AnswerKeyWrittenItemCount(const LayoutRecord& layout) {
  return std::min(layout.Item(answer_key_items::kWrittenItemCount), kMostWrittenQuestions);
}

}  // namespace tallyo
