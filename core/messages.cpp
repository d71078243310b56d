/*
 * Puts the installed dialogs service behind the program's standard message boxes, fixing their
 * captions, icons and wording. The reader warning and RejectCard build on these calls.
 */
#include "core/messages.h"

#include "core/user_dialogs.h"

namespace tallyo {

void ShowNotice(const std::string& text) {
  Dialogs().ShowMessage(text, "알림", MessageIcon::kNone);
}

void ShowWarning(const std::string& text, const std::string& caption) {
  Dialogs().ShowMessage(text, caption, MessageIcon::kWarning);
}

bool AskQuestion(const std::string& text, const std::string& caption) {
  return Dialogs().AskYesNo(text, caption, MessageIcon::kQuestion);
}

void WarnReaderSettings() {
  ShowWarning(
      "판독기 설정값과 케이블 연결 상태를 정확히 확인하세요!\n\n통신포트, 속도, 패리티, 데이터, "
      "스톱 비트 값이 판독기와 일치해야 합니다.",
      "리더에서 문자읽기 오류");
}

bool AskContinueReading(const std::string& text) {
  return Dialogs().AskYesNo(text + "\n\n카드를 계속 읽을까요?", "알림", MessageIcon::kNone);
}

// Yes gives 0 and No gives -1, the value a decoder returns to the read loop, where -1 ends
// reading.
int RejectCard() {
  return AskContinueReading("방금 읽은 카드는 입력되지 않았습니다") ? 0 : -1;
}

}  // namespace tallyo
