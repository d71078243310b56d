// Prints the figures of the student card path:
//  - decoding one sheet of a full layout (60 questions, 20 per-question scores);
//  - the whole path per sheet for a stack of cards read from an unpaced
//    reader simulator: read, decode, accept, enter into the list, with an
//    observer that reads every cell of the new row as a grid would;
//  - entering a card into a list that already holds many, against the first;
//  - the memory the card list adds when it holds 2999 cards.
// Exits with 1 when the path did not produce what the generated cards say,
// so the smoke run in the test suite catches a broken path too.
#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/demo_program_folder.h"
#include "core/read_loop.h"
#include "core/record_file.h"
#include "core/settings.h"
#include "student/student_card_acceptance.h"
#include "student/student_card_decoder.h"
#include "student/student_card_list.h"
#include "support/reader_simulator.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "tools/cardgen/student_card_marks.h"
#include "tools/cardgen/student_card_stack.h"
#include "varnel.h"

namespace tallyo {
namespace {

double Now() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Options {
  int cards = kMaxStudentCards;
  int decode_repeats = 200000;
  int enter_repeats = 20;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    int value = std::atoi(argv[i + 1]);
    if (value < 1) return false;
    if (std::strcmp(argv[i], "--cards") == 0) {
      options.cards = value;
    } else if (std::strcmp(argv[i], "--decode-repeats") == 0) {
      options.decode_repeats = value;
    } else if (std::strcmp(argv[i], "--enter-repeats") == 0) {
      options.enter_repeats = value;
    } else {
      return false;
    }
  }
  return argc % 2 == 1;
}

// The demo layout with all 20 per-question scores.
LayoutRecord FullLayout() {
  LayoutRecord layout = DemoStudentLayout();
  layout.SetItem(79, 20);
  return layout;
}

// Answers every question without a person: a duplicate card is refused
// (the list can hold only 30 classes x 75 numbers, the demo card 29 classes) and reading goes on
// after it; any other question, such as the empty hopper's, is answered No.
class BenchDialogs : public testing::ScriptedDialogs {
 public:
  void ShowMessage(const std::string&, const std::string&, MessageIcon) override {}
  bool AskYesNo(const std::string& text, const std::string&, MessageIcon) override {
    return text.starts_with("방금 읽은 카드는 입력되지 않았습니다");
  }
  std::optional<ClassAndNumber> AskCardChange(const std::string&) override { return {}; }
  std::optional<std::string> AskCardEdit(const std::string&, const std::string&) override {
    return {};
  }
};

// What a grid showing the list does when a row arrives: read its cells.
class RowReader : public StudentCardListObserver {
 public:
  explicit RowReader(const StudentCardList& list) : list_(list) {}
  void CardAppended(int row) override {
    for (int column = 0; column < list_.ColumnCount(); ++column) {
      characters += list_.CellText(row, column).size();
      if (column >= kFirstAnswerColumn)
        marks += list_.AnswerMark(row, column) != AnswerCellMark::kNone;
    }
  }
  size_t characters = 0;
  int marks = 0;

 private:
  const StudentCardList& list_;
};

// Bytes on the line for one sheet with a line-list reader: the host's
// status query and read command, the status byte and one text line per
// column (a character per mark and CR).
int LineListWireBytes(const Sheet& sheet) {
  int bytes = 2 + 9 + 1;
  for (int column = 1; column <= sheet.columns; ++column) {
    for (int line = 1; line <= kSheetLines; ++line) bytes += sheet.IsMarked(column, line);
    bytes += 1;
  }
  return bytes;
}

// Answers of a card entered straight into the list: options 1..5 in turn.
std::vector<int> EntryAnswers() {
  std::vector<int> answers(60);
  for (int q = 0; q < 60; ++q) answers[static_cast<size_t>(q)] = 1 << (q % 5);
  return answers;
}

void MeasureMemory() {
  std::vector<int> answers = EntryAnswers();
  std::vector<int> scores(20, 35);
  struct mallinfo2 before = mallinfo2();
  rusage usage_before;
  getrusage(RUSAGE_SELF, &usage_before);
  {
    auto list = std::make_unique<StudentCardList>(60, 20);
    RowReader reader(*list);
    list->SetObserver(&reader);
    for (int i = 0; i < kMaxStudentCards; ++i) {
      StudentCardEntry entry{1 + i / 100 % 30, 1 + i % 75, 0, 4550, 1230, 60, answers, scores, 60};
      list->EnterStudentCard(entry);
    }
    struct mallinfo2 after = mallinfo2();
    rusage usage_after;
    getrusage(RUSAGE_SELF, &usage_after);
    std::printf(
        "memory: list of %d cards holds %.2f MB of heap; peak resident set grew by %.2f MB\n",
        list->Count(),
        static_cast<double>(after.uordblks + after.hblkhd - before.uordblks - before.hblkhd) /
            1048576.0,
        static_cast<double>(usage_after.ru_maxrss - usage_before.ru_maxrss) / 1024.0);
  }
}

void MeasureEntering(int repeats) {
  std::vector<int> answers = EntryAnswers();
  std::vector<int> scores(20, 35);
  std::vector<double> totals(kMaxStudentCards, 0.0);
  for (int r = 0; r < repeats; ++r) {
    StudentCardList list(60, 20);
    RowReader reader(list);
    list.SetObserver(&reader);
    for (int i = 0; i < kMaxStudentCards; ++i) {
      StudentCardEntry entry{1 + i / 75 % 30, 1 + i % 75, 0, 4550, 1230, 60, answers, scores, 60};
      double start = Now();
      list.EnterStudentCard(entry);
      totals[static_cast<size_t>(i)] += Now() - start;
    }
  }
  auto mean_us = [&](int first, int last) {
    double sum = 0;
    for (int i = first; i <= last; ++i) sum += totals[static_cast<size_t>(i)];
    return sum / (last - first + 1) / repeats * 1e6;
  };
  std::printf(
      "entering: card 1 %.3f us, card %d %.3f us; cards 1-100 %.3f us each, cards %d-%d "
      "%.3f us each (%d lists)\n",
      mean_us(0, 0), kMaxStudentCards, mean_us(kMaxStudentCards - 1, kMaxStudentCards - 1),
      mean_us(0, 99), kMaxStudentCards - 99, kMaxStudentCards,
      mean_us(kMaxStudentCards - 100, kMaxStudentCards - 1), repeats);
}

bool MeasureDecoding(const LayoutRecord& layout, int repeats) {
  cardgen::StackOptions options;
  options.count = 1;
  options.fault_fraction = 0;
  cardgen::GeneratedCard card = cardgen::GenerateStudentCardStack(layout, options)[0];
  testing::ReaderSimulator simulator(Reader.type, {cardgen::MarkStudentCard(layout, card.content)},
                                     Reader.port + 1);
  char message[VARNEL_MESSAGE_SIZE] = {};
  if (OmrOpen(VARNEL_CALLER_ID, Reader.type, Reader.port, Reader.speed, Reader.parity,
              Reader.data_bits, Reader.stop_bits) < 0 ||
      OmrRead(layout.Item(1), message) < 0) {
    std::printf("decoding: the sheet could not be read\n");
    OmrClose();
    return false;
  }
  OmrClose();

  StudentSelection selection{1, 1, 1, "1"};
  StudentReadingOptions reading;
  DecodedStudentCard decoded = DecodeStudentCard(layout, selection, 0, false, reading);
  bool same = decoded.last_marked_question == 60 && decoded.per_question_read;
  for (int q = 0; q < 60; ++q) same = same && decoded.answers[q] == card.content.answers[q];
  double start = Now();
  long checksum = 0;
  for (int i = 0; i < repeats; ++i) {
    checksum += DecodeStudentCard(layout, selection, 0, false, reading).last_marked_question;
  }
  double seconds = Now() - start;
  std::printf(
      "decoding: %.2f us per sheet (60 questions, 20 per-question scores; %d sheets, "
      "checksum %ld)\n",
      seconds / repeats * 1e6, repeats, checksum);
  if (!same) std::printf("decoding: the card decoded differently from what was written\n");
  return same;
}

bool MeasurePath(const LayoutRecord& layout, int cards) {
  cardgen::StackOptions options;
  options.count = cards;
  options.fault_fraction = 0;
  options.students_per_class = 75;
  std::vector<cardgen::GeneratedCard> stack = cardgen::GenerateStudentCardStack(layout, options);
  std::vector<Sheet> sheets;
  long wire_bytes = 0;
  for (const auto& card : stack) {
    sheets.push_back(cardgen::MarkStudentCard(layout, card.content));
    wire_bytes += LineListWireBytes(sheets.back());
  }
  testing::ReaderSimulator simulator(Reader.type, sheets, Reader.port + 1);

  StudentCardList list(60, 20);
  RowReader reader(list);
  list.SetObserver(&reader);
  StudentSelection selection{1, 1, 1, "1"};
  StudentReadingOptions reading;
  StudentCheckingOptions checking;
  checking.check_class_change = false;
  double accepting = 0;
  int sheets_decoded = 0;
  ReadLoopSteps steps;
  steps.column_count = layout.Item(1);
  steps.decode_sheet = [&] {
    double start = Now();
    int result = AcceptStudentCard(list, selection, reading, checking, layout);
    accepting += Now() - start;
    ++sheets_decoded;
    return result;
  };
  double start = Now();
  bool ran = RunReadLoop(steps);
  double total = Now() - start;

  const int bits_per_byte = 10;
  const double baud = 38400;
  double wire_per_sheet = static_cast<double>(wire_bytes) / cards * bits_per_byte / baud;
  double per_sheet = total / cards;
  std::printf(
      "whole path: %d sheets, %d entered, %.1f us per sheet (%.1f us decode, accept and "
      "enter; the rest reading from the simulator)\n",
      sheets_decoded, list.Count(), per_sheet * 1e6, accepting / cards * 1e6);
  std::printf(
      "whole path: wire time of a sheet at 38400 baud %.2f ms (%ld bytes per sheet); the "
      "path takes %.2f %% of it\n",
      wire_per_sheet * 1e3, wire_bytes / cards, per_sheet / wire_per_sheet * 100);
  // Only so many classes x 75 numbers fit; later cards repeat a key and are refused.
  int expected = std::min(cards, cardgen::HighestMarkableClass(layout) * 75);
  if (!ran || sheets_decoded != cards || list.Count() != expected) {
    std::printf("whole path: expected %d sheets and %d cards in the list\n", cards, expected);
    return false;
  }
  return true;
}

}  // namespace
}  // namespace tallyo

int main(int argc, char** argv) {
  using namespace tallyo;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: student_bench [--cards N] [--decode-repeats N] [--enter-repeats N]\n");
    return 2;
  }
  testing::TempFolder folder;
  if (!PrepareDemoProgramFolder(folder.path(), 0)) return 1;
  CardConfig().set_name(folder.File("CARD.CFG"));
  SchoolKind = 0;
  InitSettings();
  BenchDialogs dialogs;

  MeasureMemory();
  MeasureEntering(options.enter_repeats);
  const LayoutRecord layout = FullLayout();
  bool ok = MeasureDecoding(layout, options.decode_repeats);
  ok = MeasurePath(layout, options.cards) && ok;
  return ok ? 0 : 1;
}
