/*
 * Keeps the entered score cards in a fixed array of up to kMaxScoreCards rows, numbered from 1 for
 * callers, and builds every grid text from the stored numbers. Reset, EnterScoreCard and DeleteRow
 * update the class summary and report to the observer. Tell turns a summary change into a column
 * notice. DeleteScoreCard wraps DeleteRow with a confirmation.
 */
#include "scores/score_card_list.h"

#include <algorithm>

#include "core/answer_values.h"
#include "core/messages.h"
#include "core/text_helpers.h"

namespace tallyo {
namespace {

const char* const kFixedHeaders[kFirstSlotColumn] = {"순번", "반", "시작번호", "끝번호"};

}  // namespace

ScoreCardList::ScoreCardList(int students_per_card) {
  Reset(students_per_card);
}

int ScoreCardList::Key(int row) const {
  // Class 12 from number 26 gives the key 1226.
  return IsRow(row) ? ClassNo(row) * 100 + Start(row) : 0;
}

int ScoreCardList::ClassNo(int row) const {
  return IsRow(row) ? rows_[static_cast<size_t>(row - 1)].class_no : 0;
}

int ScoreCardList::Start(int row) const {
  return IsRow(row) ? rows_[static_cast<size_t>(row - 1)].start : 0;
}

int ScoreCardList::End(int row) const {
  return IsRow(row) ? rows_[static_cast<size_t>(row - 1)].end : 0;
}

int ScoreCardList::Score(int row, int slot) const {
  if (!IsRow(row) || slot < 1 || slot > students_per_card_) return -1;
  const Row& entry = rows_[static_cast<size_t>(row - 1)];
  // A slot past the card's end, as on a card cut at kMostNumbers, shows no score whatever was
  // stored there.
  if (entry.start + slot - 1 > entry.end) return -1;
  return std::max(entry.scores[static_cast<size_t>(slot - 1)], -1);
}

std::string ScoreCardList::CellText(int row, int column) const {
  if (!IsRow(row) || column < 0 || column >= ColumnCount()) return {};
  switch (column) {
    case 0:
      // Column 0 is the row's own number, so it changes when a row above it is deleted.
      return std::to_string(row);
    case kScoreClassColumn:
      return FormatText("%02d", ClassNo(row));
    case kScoreStartColumn:
      return std::to_string(Start(row));
    case kScoreEndColumn:
      return std::to_string(End(row));
    default:
      return ScoreToText(Score(row, column - kFirstSlotColumn + 1));
  }
}

std::string ScoreCardList::ColumnHeader(int column) const {
  if (column < 0 || column >= ColumnCount()) return {};
  if (column < kFirstSlotColumn) return kFixedHeaders[column];
  // Slot headers count from 1: column 4 is "1".
  return std::to_string(column - kFirstSlotColumn + 1);
}

std::string ScoreCardList::CellHint(int row, int column) const {
  if (column < 0 || column >= ColumnCount()) return {};
  if (column < kFirstSlotColumn) return kFixedHeaders[column];
  if (!IsRow(row)) return {};
  // The class part is the two-digit text of column 1, and the score part is the cell's own text.
  return FormatText("%s반 %d번 %s점", CellText(row, kScoreClassColumn).c_str(),
                    StudentNumber(row, column - kFirstSlotColumn + 1),
                    CellText(row, column).c_str());
}

void ScoreCardList::Reset() {
  Reset(students_per_card_);
}

void ScoreCardList::Reset(int students_per_card) {
  // Counts outside 0..kMaxScoreSlots are clamped. rows_ is not cleared, because count_ alone
  // bounds what is read.
  students_per_card_ = std::clamp(students_per_card, 0, kMaxScoreSlots);
  count_ = 0;
  summary_.Clear();
  if (observer_ != nullptr) observer_->CardsReset();
}

void ScoreCardList::Tell(ClassSummaryChange change) {
  // Summary columns are 1-based, so a change with column 0 is not passed on.
  if (change.column != 0 && observer_ != nullptr) {
    observer_->ClassSummaryChanged(change.column, change.added);
  }
}

bool ScoreCardList::EnterScoreCard(const ScoreCardEntry& card) {
  if (IsFull()) return false;
  Row& row = rows_[static_cast<size_t>(count_)];
  row.class_no = card.class_no;
  row.start = card.start;
  row.end = card.end;
  // Slots the entry does not fill keep -1 (no score), and scores beyond S are cut.
  row.scores.fill(-1);
  size_t slots = std::min(card.scores.size(), static_cast<size_t>(students_per_card_));
  std::copy_n(card.scores.begin(), slots, row.scores.begin());
  ++count_;
  // The class first: a screen that shows the card shows its class with it.
  Tell(summary_.Add(card.class_no));
  if (observer_ != nullptr) observer_->CardAppended(count_);
  return true;
}

int ScoreCardList::FindCardRow(int key) const {
  for (int row = 1; row <= count_; ++row) {
    if (Key(row) == key) return row;
  }
  return 0;
}

void ScoreCardList::DeleteRow(int row) {
  if (!IsRow(row)) return;
  int class_no = ClassNo(row);
  // Later rows shift up by one over row r. For example, deleting row 2 of 5 copies rows 3..5 into
  // 2..4.
  std::copy(rows_.begin() + row, rows_.begin() + count_, rows_.begin() + row - 1);
  --count_;
  // The observer hears of the removal before the summary change, the reverse of the order used on
  // entry.
  if (observer_ != nullptr) observer_->CardRemoved(row);
  Tell(summary_.Remove(class_no));
}

bool DeleteScoreCard(ScoreCardList& list, int row) {
  if (row < 1 || row > list.Count()) return false;
  std::string text = FormatText(
      "< 순번 %s >  %02d 반 (%s번 ~ %s번) 점수 카드를 삭제할까요?", list.CellText(row, 0).c_str(),
      LeadingNumber(list.CellText(row, kScoreClassColumn)),
      list.CellText(row, kScoreStartColumn).c_str(), list.CellText(row, kScoreEndColumn).c_str());
  if (!AskQuestion(text, "삭제 확인")) return false;
  list.DeleteRow(row);
  return true;
}

}  // namespace tallyo
