// The cards entered on the answer-key screen: one row per subject in reading
// order with the card's values and totals, the texts the card grid and the
// detail grid show, and the entry of a decoded card with its duplicate check.
// A view follows the list through its observer.
#pragma once

#include <memory>
#include <string>

#include "answerkey/answer_key_card.h"

namespace tallyo {

// Columns of the card grid: 순번, 과목, 만점, 선다, 서답, 기타, 가산, then the
// answers, the points and the 'OR' marks of questions 1..60 and the points
// of the written items.
constexpr int kAnswerKeySubjectColumn = 1;
constexpr int kAnswerKeyCardTotalColumn = 2;
constexpr int kAnswerKeyChoiceTotalColumn = 3;
constexpr int kAnswerKeyWrittenTotalColumn = 4;
constexpr int kAnswerKeyOtherTotalColumn = 5;
constexpr int kAnswerKeyBonusColumn = 6;
constexpr int kAnswerKeyFixedColumns = 7;
constexpr int kAnswerKeyFirstAnswerColumn = kAnswerKeyFixedColumns;
constexpr int kAnswerKeyFirstPointsColumn = kAnswerKeyFirstAnswerColumn + kMostQuestions;
constexpr int kAnswerKeyFirstOrColumn = kAnswerKeyFirstPointsColumn + kMostQuestions;
constexpr int kAnswerKeyFirstWrittenColumn = kAnswerKeyFirstOrColumn + kMostQuestions;

// The detail grid of the card entered last: a heading row and the rows
// 선다형 정답, 선다형 배점, 선다형 유형 and 서답형 배점, each beside a heading
// column and one column per question.
constexpr int kAnswerKeyDetailRows = 5;
constexpr int kAnswerKeyDetailColumns = 1 + kMostQuestions;

// A card's totals in tenths, as its row shows them.
struct AnswerKeyTotals {
  int card = 0;     // 만점: the multiple-choice total and the positive other two
  int choice = 0;   // 선다: points of the answered questions
  int written = 0;  // 서답: written full marks and the written items' points
  int other = 0;    // 기타: other full marks
};

class AnswerKeyCardListObserver {
 public:
  virtual ~AnswerKeyCardListObserver() = default;
  virtual void CardsReset() {}
  virtual void CardAppended(int /*row*/) {}
};

class AnswerKeyCardList {
 public:
  // `written_item_count`: WN, the written items of the screen's layout (0..20).
  explicit AnswerKeyCardList(int written_item_count);
  ~AnswerKeyCardList();
  AnswerKeyCardList(const AnswerKeyCardList&) = delete;
  AnswerKeyCardList& operator=(const AnswerKeyCardList&) = delete;

  void SetObserver(AnswerKeyCardListObserver* observer) { observer_ = observer; }

  int WrittenItemCount() const { return written_item_count_; }
  int ColumnCount() const { return kAnswerKeyFirstWrittenColumn + written_item_count_; }
  int Count() const { return count_; }
  // Grows by one with every change, so a view can tell whether it is current.
  unsigned long Revision() const { return revision_; }

  // Row r (1..Count()).
  const AnswerKeyCard& Card(int row) const { return rows_[row - 1].card; }
  const AnswerKeyTotals& Totals(int row) const { return rows_[row - 1].totals; }
  // The row's last answer column: that of its last answered question, or
  // the last answer column when it has none.
  int LastAnswerColumn(int row) const;
  // The row that holds `subject`, 0 when none.
  int FindSubjectRow(int subject) const;

  std::string CellText(int row, int column) const;
  std::string ColumnHeader(int column) const;
  // Hint of a cell; row 0 is the heading row.
  std::string CellHint(int row, int column) const;
  // Answer cells to be marked: several correct options, or none before the
  // row's last answered question (every answer cell of a card without answers).
  bool HasSeveralOptions(int row, int column) const;
  bool IsUnansweredBefore(int row, int column) const;

  // Text of the detail grid (rows 0..4, columns 0..60) for the card entered last.
  std::string DetailText(int row, int column) const;

  // Empties the list; with a count given, the written-item columns change too.
  void Reset();
  void Reset(int written_item_count);

  // Appends a card with its totals. False (nothing changes) when its subject
  // is outside 1..99 or already in the list.
  bool Append(const AnswerKeyCard& card);

 private:
  struct Row {
    AnswerKeyCard card;
    AnswerKeyTotals totals;
  };
  bool IsRow(int row) const { return row >= 1 && row <= count_; }
  void Changed() { ++revision_; }

  int written_item_count_ = 0;
  int count_ = 0;
  unsigned long revision_ = 0;
  std::unique_ptr<Row[]> rows_;
  AnswerKeyCardListObserver* observer_ = nullptr;
};

// Enters an accepted card. A subject already in the list is refused with the
// question whether to go on reading. 0 to go on reading, -1 to stop.
int EnterAnswerKeyCard(AnswerKeyCardList& list, const AnswerKeyCard& card);

}  // namespace tallyo
