/*
 * Keeps the entered student cards in one fixed-capacity array, in entry order, with rows numbered
 * from 1. It also serves them to a grid view: fixed columns, then question_count_ answer columns,
 * then the per-question score columns. Alongside the rows it keeps key_counts_, a count of cards
 * per class*100+number key, and summary_, a per-class tally. Every append, change, delete and
 * reset updates both, calls Changed, and then tells the observer. FindCardRow uses key_counts_ to
 * answer "not entered" without scanning.
 */
#include "student/student_card_list.h"

#include <algorithm>
#include <bit>

#include "core/answer_values.h"
#include "core/messages.h"
#include "core/text_helpers.h"
#include "core/user_dialogs.h"

namespace tallyo {
namespace {

// Keys are class * 100 + number with both parts below 100.
constexpr int kKeySlots = 100 * 100;

// Keys outside this range are not counted; for them FindCardRow always scans the rows.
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

// The options a cell shows: 1..5.
int ShownOptions(int answer_set) {
  // Bits above the fifth are left out of the shown options.
  return answer_set & 0x1F;
}

}  // namespace

// The row array is allocated once at full capacity. Reset then sets the counts and clears any
// state.
StudentCardList::StudentCardList(int question_count, int score_count)
    : rows_(new StudentCard[kMaxStudentCards]), key_counts_(kKeySlots, 0) {
  Reset(question_count, score_count);
}

StudentCardList::~StudentCardList() = default;

int StudentCardList::Key(int row) const {
  return row >= 1 && row <= count_ ? rows_[row - 1].Key() : 0;
}

int StudentCardList::LastAnsweredColumn(int row) const {
  return row >= 1 && row <= count_ ? rows_[row - 1].last_answered_column : 0;
}

// Row, class, number and absence are shown for every card. Every other column is blank on an
// absent card.
std::string StudentCardList::CellText(int row, int column) const {
  if (row < 1 || row > count_ || column < 0 || column >= ColumnCount()) return {};
  const StudentCard& card = rows_[row - 1];
  switch (column) {
    case 0:
      return Decimal(row);
    case kStudentClassColumn:
      return FormatText("%02d", card.class_no);
    case kStudentNumberColumn:
      return FormatText("%02d", card.number);
    case kStudentAbsenceColumn:
      return card.IsAbsent() ? ScoreToText(card.absence) : std::string();
  }
  if (card.IsAbsent()) return {};
  switch (column) {
    case kStudentWrittenColumn:
      return card.written_total ? ScoreToText(*card.written_total) : std::string();
    case kStudentOtherColumn:
      return card.other_score ? ScoreToText(*card.other_score) : std::string();
    case kStudentAnsweredColumn:
      return Decimal(card.answered_count);
  }
  int question = column - kFirstAnswerColumn;
  if (question < question_count_)
    return AnswerCellText(card.answers[static_cast<size_t>(question)]);
  int scored = question - question_count_;
  if (scored >= card.scored_count) return {};
  // Per-question scores are stored in tenths; multiplying by 10 gives the hundredths ScoreToText
  // takes, so 35 is passed as 350. Score columns past the card's scored_count are blank.
  return ScoreToText(10 * card.per_question_scores[static_cast<size_t>(scored)]);
}

std::string StudentCardList::ColumnHeader(int column) const {
  static const char* const kFixed[] = {"순번", "반", "번", "결시", "서답", "기타", "문항"};
  if (column < 0 || column >= ColumnCount()) return {};
  if (column < kFirstAnswerColumn) return kFixed[column];
  if (column < kFirstAnswerColumn + question_count_) {
    return Decimal(column - kFirstAnswerColumn + 1);
  }
  int j = column - kFirstAnswerColumn - question_count_ + 1;
  // Score columns 1 to 9 carry the "주" prefix; from 10 on, only the number is shown.
  return j <= 9 ? "주" + Decimal(j) : Decimal(j);
}

// Fixed columns return their name even without a valid row. Other cells read, for example, "03반
// 12번 선다형 5번 " followed by that cell's text.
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

// Only answer columns are marked. More than one of the five option bits gives kSeveralOptions. No
// option at or before the card's last answered column gives kBlank, so blanks after the last
// marked question are not flagged.
AnswerCellMark StudentCardList::AnswerMark(int row, int column) const {
  if (row < 1 || row > count_ || column < kFirstAnswerColumn ||
      column >= kFirstAnswerColumn + question_count_) {
    return AnswerCellMark::kNone;
  }
  int options =
      ShownOptions(rows_[row - 1].answers[static_cast<size_t>(column - kFirstAnswerColumn)]);
  if (std::popcount(static_cast<unsigned>(options)) > 1) return AnswerCellMark::kSeveralOptions;
  if (options == 0 && column <= LastAnsweredColumn(row)) return AnswerCellMark::kBlank;
  return AnswerCellMark::kNone;
}

// Empties the list but keeps the current question and score counts.
void StudentCardList::Reset() {
  Reset(question_count_, score_count_);
}

// Only the key slots of rows still held are zeroed, so clearing costs one pass over count_ rows
// rather than the whole table.
void StudentCardList::Reset(int question_count, int score_count) {
  question_count_ = std::clamp(question_count, 0, kMostQuestions);
  score_count_ = std::clamp(score_count, 0, kMostWrittenQuestions);
  for (int row = 0; row < count_; ++row) {
    int key = rows_[row].Key();
    if (IsKeySlot(key)) key_counts_[static_cast<size_t>(key)] = 0;
  }
  count_ = 0;
  summary_.Clear();
  Changed();
  if (observer_ != nullptr) observer_->CardsReset();
}

void StudentCardList::Tell(ClassSummaryChange change) {
  if (change.column != 0 && observer_ != nullptr) {
    observer_->ClassSummaryChanged(change.column, change.added);
  }
}

// Returns false without change when full; ShowStudentListFull gives the user the matching warning.
bool StudentCardList::EnterStudentCard(const StudentCardEntry& entry) {
  if (IsFull()) return false;
  StudentCard& card = rows_[count_];
  int row_number = count_ + 1;
  card = StudentCard{};
  card.class_no = entry.class_no;
  card.number = entry.number;
  card.absence = entry.absence;
  // An absent card gets column 0, so it shows no blank marks. A card marked up to question 5 gets
  // kFirstAnswerColumn+4. A card with no marks gets the last answer column, so every answer column
  // is flagged blank.
  int last_question = entry.last_marked_question;
  if (card.IsAbsent()) {
    card.last_answered_column = 0;
  } else if (last_question >= 1) {
    card.last_answered_column = kFirstAnswerColumn + last_question - 1;
  } else {
    card.last_answered_column = kFirstAnswerColumn + question_count_ - 1;
  }
  if (!card.IsAbsent()) {
    card.written_total = entry.written_total;
    card.other_score = entry.other_score;
    card.answered_count = entry.answered_count;
    // Answers are copied up to question_count_ or the entry's size, whichever is smaller, and
    // narrowed to uint8_t.
    for (int i = 0; i < question_count_ && i < static_cast<int>(entry.answers.size()); ++i) {
      card.answers[static_cast<size_t>(i)] =
          static_cast<uint8_t>(entry.answers[static_cast<size_t>(i)]);
    }
    card.scored_count = std::min(score_count_, static_cast<int>(entry.per_question_scores.size()));
    for (int j = 0; j < card.scored_count; ++j) {
      card.per_question_scores[static_cast<size_t>(j)] =
          entry.per_question_scores[static_cast<size_t>(j)];
    }
  }
  int key = card.Key();
  if (IsKeySlot(key)) ++key_counts_[static_cast<size_t>(key)];
  // count_ grows only after the row is fully filled, so Changed and the observer see a complete
  // card.
  count_ = row_number;
  Changed();
  // The class first: a screen that shows the card shows its class with it.
  Tell(summary_.Add(card.class_no));
  if (observer_ != nullptr) observer_->CardAppended(row_number);
  return true;
}

// The old class comes from the caller, because the row already holds the new one when summary_ is
// told. The key count moves from the old key to the new one.
void StudentCardList::ChangeCardClassNumber(int row_number, int old_class, int new_class,
                                            int new_number) {
  if (row_number < 1 || row_number > count_) return;
  StudentCard& card = rows_[row_number - 1];
  if (IsKeySlot(card.Key())) --key_counts_[static_cast<size_t>(card.Key())];
  card.class_no = new_class;
  card.number = new_number;
  if (IsKeySlot(card.Key())) ++key_counts_[static_cast<size_t>(card.Key())];
  Changed();
  if (observer_ != nullptr) observer_->CardChanged(row_number);
  Tell(summary_.Remove(old_class));
  Tell(summary_.Add(new_class));
}

// Returns the earliest matching row, or 0. An in-range key with a zero count skips the scan
// entirely.
int StudentCardList::FindCardRow(int class_no, int number) const {
  int key = class_no * 100 + number;
  if (IsKeySlot(key) && key_counts_[static_cast<size_t>(key)] == 0) return 0;
  for (int row = 0; row < count_; ++row) {
    if (rows_[row].Key() == key) return row + 1;
  }
  return 0;
}

void StudentCardList::DeleteRow(int row_number) {
  if (row_number < 1 || row_number > count_) return;
  int key = rows_[row_number - 1].Key();
  if (IsKeySlot(key)) --key_counts_[static_cast<size_t>(key)];
  // Later rows move up; their 순번 is their row number.
  for (int row = row_number - 1; row < count_ - 1; ++row) rows_[row] = rows_[row + 1];
  --count_;
  Changed();
  if (observer_ != nullptr) observer_->CardRemoved(row_number);
  // The class is recovered from the removed row's key, since that row has already been
  // overwritten.
  Tell(summary_.Remove(key / 100));
}

// Returns true only when the user agrees and the row is deleted.
bool AskDeleteStudentCard(StudentCardList& list, int row) {
  if (row < 1 || row > list.Count()) return false;
  const StudentCard& card = list.Card(row);
  std::string text = FormatText("< 순번 %d >  %02d 반 %02d 번 카드를 삭제할까요?", row,
                                card.class_no, card.number);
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
