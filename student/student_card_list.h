// The cards entered on the student card screen: one row per card with its
// values (class, number, absence, scores, answer sets) and the texts the card
// grid shows for them, plus the per-class summary. The rows live in a fixed
// store allocated once, so entering card 2999 costs what card 1 costs; a
// view follows the list through its observer instead of rebuilding.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/absence.h"
#include "core/card_limits.h"
#include "core/class_summary.h"

namespace tallyo {

constexpr int kMaxStudentCards = 2999;
constexpr int kFirstAnswerColumn = 7;  // columns 0..6 are 순번, 반, 번, 결시, 서답, 기타, 문항
constexpr int kStudentClassColumn = 1;
constexpr int kStudentNumberColumn = 2;
constexpr int kStudentAbsenceColumn = 3;
constexpr int kStudentWrittenColumn = 4;
constexpr int kStudentOtherColumn = 5;
constexpr int kStudentAnsweredColumn = 6;

// A card accepted for entry.
struct StudentCardEntry {
  int class_no = 0;                  // 1..kMostClasses
  int number = 0;                    // 1..kMostNumbers
  int absence = kNoAbsence;          // or the absence kind's score value
  std::optional<int> written_total;  // hundredths; none when the score is ignored
  std::optional<int> other_score;    // hundredths; none when the score is ignored
  int answered_count = 0;
  std::span<const int> answers;              // answer sets of questions 1..n
  std::span<const int> per_question_scores;  // questions 1..k in tenths
  int last_marked_question = 0;              // as decoded
};

// An entered card as the list keeps it. An absent card keeps no answers and
// no scores.
struct StudentCard {
  int class_no = 0;
  int number = 0;
  int absence = kNoAbsence;
  std::optional<int> written_total;  // hundredths; none when the score is ignored
  std::optional<int> other_score;    // hundredths; none when the score is ignored
  int answered_count = 0;
  // The grid column of the last question answered (kFirstAnswerColumn + n - 1
  // when none was marked), 0 for an absent card: blanks up to it stand out.
  int last_answered_column = 0;
  int scored_count = 0;  // per-question scores given, questions 1..scored_count
  std::array<uint8_t, kMostQuestions> answers{};                 // answer sets
  std::array<int, kMostWrittenQuestions> per_question_scores{};  // tenths

  int Key() const { return class_no * 100 + number; }
  bool IsAbsent() const { return absence != kNoAbsence; }
};

// What a view of the list needs to hear about. Rows and summary columns are
// 1-based, as on screen.
class StudentCardListObserver {
 public:
  virtual ~StudentCardListObserver() = default;
  virtual void CardsReset() {}
  virtual void CardAppended(int /*row*/) {}
  virtual void CardChanged(int /*row*/) {}
  virtual void CardRemoved(int /*row*/) {}
  // A class column of the summary was added (column == class count) or its count changed.
  virtual void ClassSummaryChanged(int /*column*/, bool /*added*/) {}
  // The user should see this row (a duplicate is being asked about).
  virtual void ShowCard(int /*row*/) {}
};

enum class AnswerCellMark { kNone, kSeveralOptions, kBlank };

class StudentCardList {
 public:
  // n multiple-choice questions (0..kMostQuestions), k per-question scores
  // (0..kMostWrittenQuestions).
  StudentCardList(int question_count, int score_count);
  ~StudentCardList();
  StudentCardList(const StudentCardList&) = delete;
  StudentCardList& operator=(const StudentCardList&) = delete;

  void SetObserver(StudentCardListObserver* observer) { observer_ = observer; }

  int QuestionCount() const { return question_count_; }
  int ScoreCount() const { return score_count_; }
  int ColumnCount() const { return kFirstAnswerColumn + question_count_ + score_count_; }
  int Count() const { return count_; }
  bool IsFull() const { return count_ >= kMaxStudentCards; }
  // Grows by one with every change, so a view can tell whether it is current.
  unsigned long Revision() const { return revision_; }

  // Row r (1..Count()).
  const StudentCard& Card(int row) const { return rows_[row - 1]; }
  int Key(int row) const;
  int LastAnsweredColumn(int row) const;
  // What the card grid shows in a cell of row r; "" outside the list.
  std::string CellText(int row, int column) const;

  // Header text and hint of a column, and a data cell's hint.
  std::string ColumnHeader(int column) const;
  std::string CellHint(int row, int column) const;
  // How a multiple-choice cell is to be highlighted.
  AnswerCellMark AnswerMark(int row, int column) const;

  // Classes in order of first appearance with their card counts.
  std::span<const ClassCount> ClassSummary() const { return summary_.Classes(); }
  const tallyo::ClassSummary& Summary() const { return summary_; }

  // Empties the list and the summary; with counts given, the grid's columns change too.
  void Reset();
  void Reset(int question_count, int score_count);

  // Appends a card. False (nothing changes) when the list already holds
  // kMaxStudentCards cards.
  bool EnterStudentCard(const StudentCardEntry& card);
  // Gives row r a new class and number and moves one card of the summary from
  // old_class to new_class.
  void ChangeCardClassNumber(int row, int old_class, int new_class, int new_number);
  // First row whose key is class_no * 100 + number, 0 when none.
  int FindCardRow(int class_no, int number) const;
  // Removes row r; later rows move up and are renumbered. The class keeps its
  // summary column even at a count of 0.
  void DeleteRow(int row);
  // Asks the view to show row r.
  void ShowCard(int row) {
    if (observer_ != nullptr) observer_->ShowCard(row);
  }

 private:
  void Tell(ClassSummaryChange change);
  void Changed() { ++revision_; }

  int question_count_;
  int score_count_;
  int count_ = 0;
  unsigned long revision_ = 0;
  std::unique_ptr<StudentCard[]> rows_;
  // How many rows hold each key, so a miss in FindCardRow costs nothing.
  std::vector<unsigned short> key_counts_;
  tallyo::ClassSummary summary_;
  StudentCardListObserver* observer_ = nullptr;
};

// "줄 삭제": asks "삭제 확인" about row r and deletes it on Yes. False when
// nothing was deleted.
bool AskDeleteStudentCard(StudentCardList& list, int row);

// Notice shown when a card arrives while the list is full.
void ShowStudentListFull();

}  // namespace tallyo
