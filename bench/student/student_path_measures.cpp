/*
 * Shared measuring code for the student-card benches. It builds a full layout, a stack of
 * generated cards served by a reader simulator, and dialogs that answer the duplicate-card
 * question and record when it first came. RunStudentPath drives the read loop with a timed
 * acceptance step, and ReportPath prints the figures and checks the counts. Two further measures
 * fill a list straight from EntryCards: one times each entry, the other records heap growth.
 * TakeEnteredPart must run after each path so the next run starts with no recorded refusal.
 */
#include "bench/student/student_path_measures.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/card_limits.h"
#include "core/layout_items.h"
#include "core/read_loop.h"
#include "core/record_file.h"
#include "core/settings.h"
#include "student/student_card_acceptance.h"
#include "tools/cardgen/student_card_marks.h"
#include "tools/cardgen/student_card_stack.h"
#include "tools/demo/demo_program_folder.h"

namespace tallyo::bench {
namespace {

// Cards past 75 move to the next class, both in EntryCards and in the generated stack.
constexpr int kStudentsPerClass = 75;

// Card i of a list filled straight: answers 1..5 in turn, all scores 3.5.
class EntryCards {
 public:
  // Answer q is the bit 1 << (q % 5), so q=0 gives 1, q=4 gives 16 and q=5 gives 1 again; all 20
  // scores are 35.
  EntryCards() : answers_(60), scores_(20, 35) {
    for (int q = 0; q < 60; ++q) answers_[static_cast<size_t>(q)] = 1 << (q % 5);
  }
  StudentCardEntry Card(int i) const {
    // Class numbers wrap after 30 classes. i=150 gives class 3, student 1; i=2249 gives class 30,
    // student 75; i=2250 gives class 1, student 1, the same as i=0.
    return {1 + i / kStudentsPerClass % 30,
            1 + i % kStudentsPerClass,
            0,
            4550,
            1230,
            60,
            answers_,
            scores_,
            60};
  }

 private:
  std::vector<int> answers_;
  std::vector<int> scores_;
};

}  // namespace

// Only the scored-question count is raised, to kMostWrittenQuestions; everything else stays as in
// the demo layout.
LayoutRecord FullStudentLayout() {
  LayoutRecord layout = DemoStudentLayout();
  layout.SetItem(student_items::kScoredQuestionCount, kMostWrittenQuestions);
  return layout;
}

// Returns true only for the duplicate-card question. The time is kept only for the first such
// question, until TakeEnteredPart clears it.
bool BenchDialogs::AskYesNo(const std::string& text, const std::string&, MessageIcon) {
  bool duplicate = text.starts_with("방금 읽은 카드는 입력되지 않았습니다");
  if (duplicate && !first_refusal_at) first_refusal_at = SecondsNow();
  return duplicate;
}

// Empty when no card was refused. Clearing here keeps one run's refusal from leaking into the
// next.
std::optional<double> TakeEnteredPart(BenchDialogs& dialogs, double start) {
  std::optional<double> seconds;
  if (dialogs.first_refusal_at) seconds = *dialogs.first_refusal_at - start;
  dialogs.first_refusal_at.reset();
  return seconds;
}

// Entries are capped at markable classes times 75. For example, with 30 classes and 2999 cards,
// 2250 are expected to be entered, and the later sheets repeat keys.
StudentStackOnReader::StudentStackOnReader(const LayoutRecord& layout, int cards)
    : cards_(cards),
      expected_entries_(
          std::min(cards, cardgen::HighestMarkableClass(layout) * kStudentsPerClass)) {
  cardgen::StackOptions options;
  options.count = cards;
  options.fault_fraction = 0;
  options.students_per_class = kStudentsPerClass;
  std::vector<Sheet> sheets;
  for (const auto& card : cardgen::GenerateStudentCardStack(layout, options)) {
    sheets.push_back(cardgen::MarkStudentCard(layout, card.content));
    wire_bytes_ += LineListWireBytes(sheets.back());
  }
  // The simulator is owned by this object, so it serves the sheets for as long as the stack lives.
  simulator_ = std::make_unique<testing::ReaderSimulator>(Reader.type, sheets, Reader.port + 1);
}

// The average bytes per card become the seconds on the line.
double StudentStackOnReader::WireSecondsPerSheet() const {
  return WireSeconds(static_cast<double>(wire_bytes_) / cards_);
}

PathFigures RunStudentPath(const LayoutRecord& layout, StudentCardList& list, StudentListView& view,
                           BenchDialogs& dialogs) {
  StudentSelection selection{1, 1, 1, "1"};
  StudentReadingOptions reading;
  StudentCheckingOptions checking;
  checking.check_class_change = false;
  PathFigures figures;
  // Setting these optionals to zero makes ReportPath print the acceptance time and check the
  // decoded count; left empty, both are skipped.
  figures.sheets_decoded = 0;
  figures.accept_seconds = 0;
  ReadLoopSteps steps;
  steps.column_count = layout.Item(kCardColumnsItem);
  steps.decode_sheet = [&] {
    double start = SecondsNow();
    int result = AcceptStudentCard(DriverSheetMarks(), list, selection, reading, checking, layout);
    *figures.accept_seconds += SecondsNow() - start;
    ++*figures.sheets_decoded;
    return result;
  };
  steps.refresh_now = [&view] { return view.RefreshNow(); };
  double start = SecondsNow();
  figures.ran = RunReadLoop(steps);
  figures.seconds = SecondsNow() - start;
  // Taken after the loop ends, this is the time until the first duplicate was refused, that is,
  // the part where every sheet was entered.
  figures.entered_part_seconds = TakeEnteredPart(dialogs, start);
  figures.entered = list.Count();
  return figures;
}

bool ReportPath(const std::string& label, const StudentStackOnReader& stack,
                const PathFigures& figures) {
  const int cards = stack.cards();
  // This is divided over every sheet read, refused ones included.
  double per_sheet = figures.seconds / cards;
  std::printf("%s: %d sheets, %d entered, %.1f us per sheet", label.c_str(), cards, figures.entered,
              per_sheet * 1e6);
  if (figures.accept_seconds) {
    std::printf(" (%.1f us decode, accept and enter; the rest reading from the simulator)",
                *figures.accept_seconds / cards * 1e6);
  }
  std::printf(
      "\n%s: wire time of a sheet at 38400 baud %.2f ms (%ld bytes per sheet); the "
      "path takes %.2f %% of it\n",
      label.c_str(), stack.WireSecondsPerSheet() * 1e3, stack.WireBytesPerSheet(),
      per_sheet / stack.WireSecondsPerSheet() * 100);
  if (figures.entered_part_seconds) {
    // Later sheets repeat keys: each is refused after the duplicate is shown.
    double entered_per_sheet = *figures.entered_part_seconds / stack.ExpectedEntries();
    std::printf("%s: sheets 1-%d, all entered: %.1f us per sheet, %.2f %% of the wire time\n",
                label.c_str(), stack.ExpectedEntries(), entered_per_sheet * 1e6,
                entered_per_sheet / stack.WireSecondsPerSheet() * 100);
  }
  // An empty sheets_decoded counts as matching.
  if (!figures.ran || figures.sheets_decoded.value_or(cards) != cards ||
      figures.entered != stack.ExpectedEntries()) {
    std::printf("%s: expected %d sheets and %d cards in the list\n", label.c_str(), cards,
                stack.ExpectedEntries());
    return false;
  }
  return true;
}

void FillStudentList(StudentCardList& list, const std::function<void()>& after_each) {
  EntryCards cards;
  // An empty after_each is skipped; the list gets exactly kMaxStudentCards entries.
  for (int i = 0; i < kMaxStudentCards; ++i) {
    list.EnterStudentCard(cards.Card(i));
    if (after_each) after_each();
  }
}

void MeasureEntering(const std::string& label, const ListViewFactory& make_view, int repeats) {
  EntryCards cards;
  // totals[i] sums the time of card i over all repeats, each on a fresh list and view.
  std::vector<double> totals(kMaxStudentCards, 0.0);
  for (int r = 0; r < repeats; ++r) {
    StudentCardList list(kMostQuestions, kMostWrittenQuestions);
    std::unique_ptr<StudentListView> view = make_view(list);
    list.SetObserver(view.get());
    for (int i = 0; i < kMaxStudentCards; ++i) {
      double start = SecondsNow();
      list.EnterStudentCard(cards.Card(i));
      // Pending events are handled only when the view asks for a refresh, and that time counts as
      // part of the entry.
      if (view->RefreshNow()) Dialogs().ProcessPendingEvents();
      totals[static_cast<size_t>(i)] += SecondsNow() - start;
    }
    list.SetObserver(nullptr);
  }
  // The mean in microseconds over card indices first..last and over repeats. For example,
  // mean_us(0, 99) divides by 100 and by repeats.
  auto mean_us = [&](int first, int last) {
    double sum = 0;
    for (int i = first; i <= last; ++i) sum += totals[static_cast<size_t>(i)];
    return sum / (last - first + 1) / repeats * 1e6;
  };
  const int last = kMaxStudentCards - 1;
  // Labels are 1-based: card 1 is index 0.
  std::printf(
      "%s: card 1 %.3f us, card %d %.3f us; cards 1-100 %.3f us each, cards %d-%d %.3f us "
      "each (%d lists)\n",
      label.c_str(), mean_us(0, 0), kMaxStudentCards, mean_us(last, last), mean_us(0, 99),
      kMaxStudentCards - 99, kMaxStudentCards, mean_us(last - 99, last), repeats);
}

namespace {

double HeapMegabytes() {
  struct mallinfo2 info = mallinfo2();
  // Bytes in use in the arenas plus bytes in mmapped blocks, in megabytes.
  return static_cast<double>(info.uordblks + info.hblkhd) / 1048576.0;
}

double PeakResidentMegabytes() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  // ru_maxrss is a peak in kilobytes on Linux and never falls, so growth shows only past the
  // earlier peak.
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

void MeasureMemory(const std::string& label, const ListViewFactory& make_view) {
  EntryCards cards;
  double heap_before = HeapMegabytes();
  double peak_before = PeakResidentMegabytes();
  {
    auto list = std::make_unique<StudentCardList>(kMostQuestions, kMostWrittenQuestions);
    std::unique_ptr<StudentListView> view = make_view(*list);
    list->SetObserver(view.get());
    // The list keeps its rows in one store allocated up front; what shows it
    // may grow with the cards.
    double heap_empty = HeapMegabytes();
    for (int i = 0; i < kMaxStudentCards; ++i) {
      list->EnterStudentCard(cards.Card(i));
      if (view->RefreshNow()) Dialogs().ProcessPendingEvents();
    }
    double heap_full = HeapMegabytes();
    std::printf(
        "%s: list of %d cards and what shows it hold %.2f MB of heap (%.2f MB when empty, "
        "%.2f MB more with the cards); peak resident set grew by %.2f MB\n",
        label.c_str(), list->Count(), heap_full - heap_before, heap_empty - heap_before,
        heap_full - heap_empty, PeakResidentMegabytes() - peak_before);
    // The view, declared after the list, is destroyed first when the block ends, so the list's
    // pointer to it is cleared here.
    list->SetObserver(nullptr);
  }
}

}  // namespace tallyo::bench
