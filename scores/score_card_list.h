// The cards entered on the score card screen: one row per card with its class,
// the run of student numbers it covers and one score per slot, plus the
// per-class summary. Class and start number make a card unique, so with 30
// classes and 9 number groups the list never holds more than 270 cards. A
// view follows the list through its observer; the cell texts are made from
// the values when asked.
#pragma once

#include <array>
#include <span>
#include <string>

#include "core/card_limits.h"
#include "core/class_summary.h"

namespace tallyo {

constexpr int kMaxScoreCards = 270;  // kMostClasses classes of 9 number groups
// Students on one card, and so slots per row, at most.
constexpr int kMaxScoreSlots = kMostNumbers;
// Columns of the card grid: 순번, 반, 시작번호, 끝번호, then one per slot.
constexpr int kScoreClassColumn = 1;
constexpr int kScoreStartColumn = 2;
constexpr int kScoreEndColumn = 3;
constexpr int kFirstSlotColumn = 4;

// A card accepted for entry.
struct ScoreCardEntry {
  int class_no = 0;  // 1..kMostClasses
  int start = 0;     // student number of slot 1
  int end = 0;       // last student number the card covers (at most kMostNumbers)
  // Score values (hundredths, -1 for none) of slots 1..S; slot n belongs to
  // student number start + n - 1.
  std::span<const int> scores;
};

// What a view of the list needs to hear about. Rows and summary columns are
// 1-based, as on screen.
class ScoreCardListObserver {
 public:
  virtual ~ScoreCardListObserver() = default;
  virtual void CardsReset() {}
  virtual void CardAppended(int /*row*/) {}
  virtual void CardRemoved(int /*row*/) {}
  // A class column of the summary was added or its count changed.
  virtual void ClassSummaryChanged(int /*column*/, bool /*added*/) {}
};

class ScoreCardList {
 public:
  // S students per card (0..75).
  explicit ScoreCardList(int students_per_card);

  void SetObserver(ScoreCardListObserver* observer) { observer_ = observer; }

  int StudentsPerCard() const { return students_per_card_; }
  int ColumnCount() const { return kFirstSlotColumn + students_per_card_; }
  int Count() const { return count_; }
  bool IsFull() const { return count_ >= kMaxScoreCards; }

  // Row r (1..Count()); 0 beyond the list.
  int Key(int row) const;
  int ClassNo(int row) const;
  int Start(int row) const;
  int End(int row) const;
  // Score value of slot n (1..S) as the row shows it: -1 for no score and for
  // a slot whose student number lies beyond the card's end.
  int Score(int row, int slot) const;
  // Student number of slot n.
  int StudentNumber(int row, int slot) const { return Start(row) + slot - 1; }

  // Texts as the card grid shows them ("" beyond the list).
  std::string CellText(int row, int column) const;
  std::string ColumnHeader(int column) const;
  // The hint over a cell of row r; over the header row (r = 0) only the
  // fixed columns have one.
  std::string CellHint(int row, int column) const;

  const ClassSummary& Summary() const { return summary_; }

  // Empties the list and the summary; with S given, the grid's columns change too.
  void Reset();
  void Reset(int students_per_card);

  // Appends a card. False (nothing changes) when the list is full.
  bool EnterScoreCard(const ScoreCardEntry& card);
  // First row whose key (class * 100 + start) is `key`, 0 when none.
  int FindCardRow(int key) const;
  // Removes row r; later rows move up and are renumbered. The class keeps its
  // summary column even at a count of 0.
  void DeleteRow(int row);

 private:
  struct Row {
    int class_no;
    int start;
    int end;
    std::array<int, kMaxScoreSlots> scores;
  };

  bool IsRow(int row) const { return row >= 1 && row <= count_; }
  void Tell(ClassSummaryChange change);

  int students_per_card_ = 0;
  int count_ = 0;
  std::array<Row, kMaxScoreCards> rows_{};
  ClassSummary summary_;
  ScoreCardListObserver* observer_ = nullptr;
};

// "줄 삭제": asks "삭제 확인" about row r and deletes it on Yes. False when
// nothing was deleted.
bool DeleteScoreCard(ScoreCardList& list, int row);

}  // namespace tallyo
