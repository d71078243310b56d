// An answer-key layout's settings by name, and its counts as the reading
// screen handles them.
#pragma once

#include "core/layout_record.h"

namespace tallyo {

// The selectors of the answer-key layout (bytes 0..8). "Across" is the
// position "가로방향", otherwise "세로방향".
struct AnswerKeySettings {
  bool department_code = false;  // "카드종류": "학과코드 2자리 (0~9)", else one mark each
  bool timing_marks_on_top = false;  // "타이밍마크위치": "카드위쪽", else "카드아래쪽"
  bool identity_across = false;      // "학과/학년 표기방향(0~9)"
  bool subject_across = false;       // "과목코드 표기방향(0~9)"
  bool questions_across = false;     // "선다형 문항배열"
  int options = 4;                   // "선다형문제": 5 for "5지선다형", else 4
  bool written_items_across = false;  // "서답형 문항배열"
  bool one_point_mark = true;         // JungdapSheetCombo8: "한개 점수만 표기", else summed
  bool full_marks_across = false;     // "서답형/기타 표기방향(0~9)"

  // +1 when lines are counted down the card from the timing marks on top,
  // -1 from the bottom; columns run the other way.
  int LineSign() const { return timing_marks_on_top ? 1 : -1; }
  int ColumnSign() const { return -LineSign(); }
};

AnswerKeySettings AnswerKeySettingsOf(const LayoutRecord& layout);

// N, the questions (item "[선다형 정답] 문항수"), and WN, the written items
// ("[서답형 점수표기] 문항수"), at most 60 and 20 whatever the layout holds.
int AnswerKeyQuestionCount(const LayoutRecord& layout);
int AnswerKeyWrittenItemCount(const LayoutRecord& layout);

}  // namespace tallyo
