/*
 * Lets a selection through only when its department is at most kMostDepartments; otherwise the
 * user gets a notice and reading is refused.
 */
#include "answerkey/answer_key_selection.h"

#include "core/card_limits.h"
#include "core/messages.h"

namespace tallyo {

bool CheckAnswerKeySelection(const AnswerKeySelection& selection) {
  if (selection.department <= kMostDepartments) return true;
  ShowNotice("'카드 학과코드' 는 1 ~ 30 사이로 입력하세요");
  return false;
}

}  // namespace tallyo
