/*
 * Turns an answer-key layout record into named settings and bounded counts. Each selector byte is
 * compared with one fixed value, and any other value gives the opposite setting.
 */
#include "answerkey/answer_key_layout.h"

#include <algorithm>

#include "core/card_limits.h"
#include "core/layout_items.h"

namespace tallyo {
namespace {

constexpr int kAcross = 1;  // "가로방향"

}  // namespace

AnswerKeySettings AnswerKeySettingsOf(const LayoutRecord& layout) {
  namespace items = answer_key_items;
  AnswerKeySettings settings;
  settings.department_code = layout.Setting(items::kCardKindSetting) == 1;
  settings.timing_marks_on_top = layout.Setting(items::kTimingMarkSetting) == 1;
  settings.identity_across = layout.Setting(items::kIdentityDirectionSetting) == kAcross;
  settings.subject_across = layout.Setting(items::kSubjectDirectionSetting) == kAcross;
  settings.questions_across = layout.Setting(items::kAnswerArrangementSetting) == kAcross;
  // Only value 1 gives five options; every other value, including out-of-range bytes, gives four.
  settings.options = layout.Setting(items::kOptionCountSetting) == 1 ? 5 : 4;
  settings.written_items_across = layout.Setting(items::kWrittenArrangementSetting) == kAcross;
  // Here value 0 turns the flag on, unlike the other selectors, which need 1.
  settings.one_point_mark = layout.Setting(items::kPointMarksSetting) == 0;
  settings.full_marks_across = layout.Setting(items::kFullMarksDirectionSetting) == kAcross;
  return settings;
}

int AnswerKeyQuestionCount(const LayoutRecord& layout) {
  // A layout asking for more questions than the card list holds is read as kMostQuestions.
  return std::min(layout.Item(answer_key_items::kQuestionCount), kMostQuestions);
}

int AnswerKeyWrittenItemCount(const LayoutRecord& layout) {
  return std::min(layout.Item(answer_key_items::kWrittenItemCount), kMostWrittenQuestions);
}

}  // namespace tallyo
