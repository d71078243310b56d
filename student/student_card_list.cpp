#include "student/student_card_list.h"

#include <algorithm>
#include <cstring>

#include "core/answer_values.h"
#include "core/messages.h"
#include "core/text_helpers.h"
#include "core/user_dialogs.h"

namespace tallyo {
namespace {

// Keys are class * 100 + number with both parts below 100.
constexpr int kKeySlots = 100 * 100;

bool IsKeySlot(int key) {
  return key >= 0 && key < kKeySlots;
}

std::string Decimal(int value) {
  return std::to_string(value);
}

std::string AnswerCellText(int answer_set) {
  std::string text = AnswerSetToDigits(answer_set);
  RemoveChar(text, ' ');
  return text;
}

}  // namespace

StudentCardList::StudentCardList(int question_count, int score_count)
    : rows_(new Row[kMaxStudentCards]), key_counts_(kKeySlots, 0) {
  Reset(question_count, score_count);
}

StudentCardList::~StudentCardList() = default;

int StudentCardList::Key(int row) const {
  return row >= 1 && row <= count_ ? rows_[row - 1].key : 0;
}

int StudentCardList::LastAnsweredColumn(int row) const {
  return row >= 1 && row <= count_ ? rows_[row - 1].last_answered_column : 0;
}

std::string_view StudentCardList::CellText(int row, int column) const {
  if (row < 1 || row > count_ || column < 0 || column >= ColumnCount()) return {};
  return rows_[row - 1].cells[static_cast<size_t>(column)].data();
}

std::string StudentCardList::ColumnHeader(int column) const {
  static const char* const kFixed[] = {"순번", "반", "번", "결시", "서답", "기타", "문항"};
  if (column < 0 || column >= ColumnCount()) return {};
  if (column < kFirstAnswerColumn) return kFixed[column];
  if (column < kFirstAnswerColumn + question_count_) {
    return Decimal(column - kFirstAnswerColumn + 1);
  }
  int j = column - kFirstAnswerColumn - question_count_ + 1;
  return j <= 9 ? "주" + Decimal(j) : Decimal(j);
}

std::string StudentCardList::CellHint(int row, int column) const {
  static const char* const kFixed[] = {
      "순번", "반", "번호", "결시", "서답형 점수", "기타 점수", "선다형 응답 문항수"};
  if (column < 0 || column >= ColumnCount()) return {};
  if (column < kFirstAnswerColumn) return kFixed[column];
  if (row < 1 || row > count_) return {};
  bool answer = column < kFirstAnswerColumn + question_count_;
  int number =
      answer ? column - kFirstAnswerColumn + 1 : column - kFirstAnswerColumn - question_count_ + 1;
  std::string hint;
  hint.append(CellText(row, kStudentClassColumn)).append("반 ");
  hint.append(CellText(row, kStudentNumberColumn)).append("번 ");
  hint.append(answer ? "선다형 " : "서답형 ").append(Decimal(number)).append("번 ");
  hint.append(CellText(row, column));
  return hint;
}

AnswerCellMark StudentCardList::AnswerMark(int row, int column) const {
  if (row < 1 || row > count_ || column < kFirstAnswerColumn ||
      column >= kFirstAnswerColumn + question_count_) {
    return AnswerCellMark::kNone;
  }
  std::string_view text = CellText(row, column);
  if (text.size() > 1) return AnswerCellMark::kSeveralOptions;
  if (text.empty() && column <= LastAnsweredColumn(row)) return AnswerCellMark::kBlank;
  return AnswerCellMark::kNone;
}

void StudentCardList::Reset() {
  Reset(question_count_, score_count_);
}

void StudentCardList::Reset(int question_count, int score_count) {
  question_count_ = std::clamp(question_count, 0, kMostQuestions);
  score_count_ = std::clamp(score_count, 0, kMostWrittenQuestions);
  for (int row = 0; row < count_; ++row) {
    int key = rows_[row].key;
    if (IsKeySlot(key)) key_counts_[static_cast<size_t>(key)] = 0;
  }
  count_ = 0;
  summary_.Clear();
  Changed();
  if (observer_ != nullptr) observer_->CardsReset();
}

void StudentCardList::SetCell(Row& row, int column, std::string_view text) {
  auto& cell = row.cells[static_cast<size_t>(column)];
  size_t length = std::min(text.size(), cell.size() - 1);
  std::memcpy(cell.data(), text.data(), length);
  cell[length] = '\0';
}

void StudentCardList::Tell(ClassSummaryChange change) {
  if (change.column != 0 && observer_ != nullptr) {
    observer_->ClassSummaryChanged(change.column, change.added);
  }
}

bool StudentCardList::EnterStudentCard(const StudentCardEntry& card) {
  if (IsFull()) return false;
  Row& row = rows_[count_];
  int row_number = count_ + 1;
  row.key = card.class_no * 100 + card.number;
  int last_question = card.last_marked_question;
  if (card.absence != kNoAbsence) {
    row.last_answered_column = 0;
  } else if (last_question >= 1) {
    row.last_answered_column = kFirstAnswerColumn + last_question - 1;
  } else {
    row.last_answered_column = kFirstAnswerColumn + question_count_ - 1;
  }
  for (int column = 0; column < ColumnCount(); ++column)
    row.cells[static_cast<size_t>(column)][0] = '\0';
  SetCell(row, 0, Decimal(row_number));
  SetCell(row, kStudentClassColumn, FormatText("%02d", card.class_no));
  SetCell(row, kStudentNumberColumn, FormatText("%02d", card.number));
  if (card.absence != kNoAbsence) {
    SetCell(row, kStudentAbsenceColumn, ScoreToText(card.absence));
  } else {
    if (card.written_total) SetCell(row, kStudentWrittenColumn, ScoreToText(*card.written_total));
    if (card.other_score) SetCell(row, kStudentOtherColumn, ScoreToText(*card.other_score));
    SetCell(row, kStudentAnsweredColumn, Decimal(card.answered_count));
    for (int i = 0; i < question_count_ && i < static_cast<int>(card.answers.size()); ++i) {
      SetCell(row, kFirstAnswerColumn + i, AnswerCellText(card.answers[static_cast<size_t>(i)]));
    }
    for (int j = 0; j < score_count_ && j < static_cast<int>(card.per_question_scores.size());
         ++j) {
      SetCell(row, kFirstAnswerColumn + question_count_ + j,
              ScoreToText(10 * card.per_question_scores[static_cast<size_t>(j)]));
    }
  }
  if (IsKeySlot(row.key)) ++key_counts_[static_cast<size_t>(row.key)];
  count_ = row_number;
  Changed();
  if (observer_ != nullptr) observer_->CardAppended(row_number);
  Tell(summary_.Add(card.class_no));
  return true;
}

void StudentCardList::ChangeCardClassNumber(int row_number, int old_class, int new_class,
                                            int new_number) {
  if (row_number < 1 || row_number > count_) return;
  Row& row = rows_[row_number - 1];
  if (IsKeySlot(row.key)) --key_counts_[static_cast<size_t>(row.key)];
  row.key = new_class * 100 + new_number;
  if (IsKeySlot(row.key)) ++key_counts_[static_cast<size_t>(row.key)];
  SetCell(row, kStudentClassColumn, FormatText("%02d", new_class));
  SetCell(row, kStudentNumberColumn, FormatText("%02d", new_number));
  Changed();
  if (observer_ != nullptr) observer_->CardChanged(row_number);
  Tell(summary_.Remove(old_class));
  Tell(summary_.Add(new_class));
}

int StudentCardList::FindCardRow(int class_no, int number) const {
  int key = class_no * 100 + number;
  if (IsKeySlot(key) && key_counts_[static_cast<size_t>(key)] == 0) return 0;
  for (int row = 0; row < count_; ++row) {
    if (rows_[row].key == key) return row + 1;
  }
  return 0;
}

void StudentCardList::DeleteRow(int row_number) {
  if (row_number < 1 || row_number > count_) return;
  int key = rows_[row_number - 1].key;
  if (IsKeySlot(key)) --key_counts_[static_cast<size_t>(key)];
  for (int row = row_number - 1; row < count_ - 1; ++row) {
    rows_[row] = rows_[row + 1];
    SetCell(rows_[row], 0, Decimal(row + 1));
  }
  --count_;
  Changed();
  if (observer_ != nullptr) observer_->CardRemoved(row_number);
  Tell(summary_.Remove(key / 100));
}

bool AskDeleteStudentCard(StudentCardList& list, int row) {
  if (row < 1 || row > list.Count()) return false;
  std::string text = FormatText("< 순번 %s >  %02d 반 %s 번 카드를 삭제할까요?",
                                std::string(list.CellText(row, 0)).c_str(),
                                LeadingNumber(list.CellText(row, kStudentClassColumn)),
                                std::string(list.CellText(row, kStudentNumberColumn)).c_str());
  if (!Dialogs().AskYesNo(text, "삭제 확인", MessageIcon::kNone)) return false;
  list.DeleteRow(row);
  return true;
}

void ShowStudentListFull() {
  ShowWarning("카드는 " + Decimal(kMaxStudentCards) +
              " 장까지만 입력할 수 있습니다\n\n방금 읽은 카드는 입력되지 "
              "않았습니다\n\n지금까지 읽은 카드를 파일로 저장한 후 나머지 카드를 읽으세요");
}

}  // namespace tallyo
