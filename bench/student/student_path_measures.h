// The measurements of the student card path that the plain benchmark and the
// one with the grid models share: a stack of generated cards waiting in an
// unpaced reader simulator, the read loop over it into a card list, entering
// cards straight into a list, and the memory a full list adds. What shows
// the list (a plain observer, or the grid models and their view) is passed
// in, so both programs measure the same path.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bench/support/bench_support.h"
#include "core/layout_record.h"
#include "student/student_card_list.h"
#include "support/reader_simulator.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace tallyo::bench {

// The demo layout with all 20 per-question scores: 60 questions, 20 scores.
LayoutRecord FullStudentLayout();

// Answers every question without a person: a duplicate card is refused and
// reading goes on after it (the list can hold only 30 classes x 75 numbers,
// the demo card 29 classes); any other question, such as the empty
// hopper's, is answered No.
class BenchDialogs : public testing::ScriptedDialogs {
 public:
  void ShowMessage(const std::string&, const std::string&, MessageIcon) override {}
  bool AskYesNo(const std::string& text, const std::string&, MessageIcon) override;

  // When the first duplicate of a run was refused (SecondsNow), if one was.
  std::optional<double> first_refusal_at;
  std::optional<ClassAndNumber> AskCardChange(const std::string&) override { return {}; }
  std::optional<std::string> AskCardEdit(const std::string&, const std::string&) override {
    return {};
  }
};

// What shows the list while it fills.
class StudentListView : public StudentCardListObserver {
 public:
  // Asked after every card, as the read loop asks the screen: whether
  // pending window messages (the repaint) run now.
  virtual bool RefreshNow() { return true; }
};
using ListViewFactory = std::function<std::unique_ptr<StudentListView>(StudentCardList&)>;

// A stack of generated cards of `layout` without faults (75 students a
// class) in an unpaced reader simulator on the configured port, for as long
// as the object lives.
class StudentStackOnReader {
 public:
  StudentStackOnReader(const LayoutRecord& layout, int cards);
  int cards() const { return cards_; }
  // Cards the list can take: after the highest class the layout can mark,
  // keys repeat and those cards are refused.
  int ExpectedEntries() const { return expected_entries_; }
  long WireBytesPerSheet() const { return wire_bytes_ / cards_; }
  // Time a sheet takes on the line at 38400 baud, 10 bits a byte.
  double WireSecondsPerSheet() const;

 private:
  int cards_;
  int expected_entries_;
  long wire_bytes_ = 0;
  std::unique_ptr<testing::ReaderSimulator> simulator_;
};

struct PathFigures {
  bool ran = false;                      // the loop started
  std::optional<int> sheets_decoded;     // when the caller could count them
  int entered = 0;                       // cards in the list afterwards
  double seconds = 0;                    // the whole loop
  std::optional<double> accept_seconds;  // decode, accept and enter, summed
  // From the start to the first refused duplicate: the sheets that were all entered.
  std::optional<double> entered_part_seconds;
};

// Runs the read loop over the stack into `list` shown by `view`; `dialogs`
// answer the questions and tell when the first duplicate came.
PathFigures RunStudentPath(const LayoutRecord& layout, StudentCardList& list, StudentListView& view,
                           BenchDialogs& dialogs);

// The time from `start` to the first refused duplicate, if one came; clears
// the record for the next run.
std::optional<double> TakeEnteredPart(BenchDialogs& dialogs, double start);

// Prints the figures of the path under `label`; false when the path did not
// read every sheet or did not enter the cards it should have.
bool ReportPath(const std::string& label, const StudentStackOnReader& stack,
                const PathFigures& figures);

// Enters kMaxStudentCards cards straight into `list` (60 questions, 20
// scores), calling `after_each` after every card when given.
void FillStudentList(StudentCardList& list, const std::function<void()>& after_each = {});

// Enters a full list of cards `repeats` times with the view the factory
// makes, refreshing when the view asks, and prints the cost of card 1
// against the last card.
void MeasureEntering(const std::string& label, const ListViewFactory& make_view, int repeats);

// Prints the heap and peak resident memory a full list with its view adds.
void MeasureMemory(const std::string& label, const ListViewFactory& make_view);

}  // namespace tallyo::bench
