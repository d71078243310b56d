// Prints the figures of the answer-key card path:
//  - decoding one sheet of a full layout (60 questions, 20 written items):
//    the reading of every field, the checks and the entry into a list;
//  - the whole path per sheet for a stack of cards read from an unpaced
//    reader simulator: read, decode, enter into the list, with an observer
//    that reads every cell of the new row and the detail texts as the grids
//    would, against the sheet's time on the line at 38400 baud: the wall
//    time (with an unpaced simulator, mostly the exchange with the other
//    process) and the program's own processor time.
// Exits with 1 when the path did not produce what the generated cards say,
// so the smoke run in the test suite catches a broken path too.
#include <time.h>

#include <cstdio>
#include <vector>

#include "answerkey/answer_key_card_decoder.h"
#include "answerkey/answer_key_card_list.h"
#include "answerkey/answer_key_layout.h"
#include "bench/student/student_path_measures.h"
#include "core/layout_items.h"
#include "core/read_loop.h"
#include "core/settings.h"
#include "support/reader_simulator.h"
#include "support/temp_folder.h"
#include "tools/cardgen/answer_key_card_marks.h"
#include "tools/cardgen/answer_key_card_stack.h"
#include "tools/demo/demo_program_folder.h"
#include "varnel.h"

namespace tallyo {
namespace {

namespace items = answer_key_items;

struct Options {
  int cards = kMostAnswerKeySubjects;
  int decode_repeats = 200000;
};

// The demo layout with 20 written items: four blocks of five, 15 columns
// apart, on a card of 80 columns.
LayoutRecord FullAnswerKeyLayout() {
  LayoutRecord layout = DemoAnswerKeyLayout();
  layout.SetItem(kCardColumnsItem, 80);
  layout.SetItem(items::kWrittenItemCount, kMostWrittenQuestions);
  layout.SetItem(items::kWrittenBlockCount, 4);
  layout.SetItem(items::kWrittenBlockColumnMove, 15);
  return layout;
}

// What the grids do when a card arrives: read every cell of its row and the
// detail texts.
class RowReader : public AnswerKeyCardListObserver {
 public:
  explicit RowReader(const AnswerKeyCardList& list) : list_(list) {}
  void CardAppended(int row) override {
    for (int column = 0; column < list_.ColumnCount(); ++column) {
      characters += list_.CellText(row, column).size();
      marks += list_.HasSeveralOptions(row, column) || list_.IsUnansweredBefore(row, column);
    }
    for (int detail_row = 1; detail_row < kAnswerKeyDetailRows; ++detail_row) {
      for (int column = 1; column < kAnswerKeyDetailColumns; ++column) {
        characters += list_.DetailText(detail_row, column).size();
      }
    }
  }
  size_t characters = 0;
  int marks = 0;

 private:
  const AnswerKeyCardList& list_;
};

std::vector<cardgen::GeneratedAnswerKeyCard> Stack(const LayoutRecord& layout, int count) {
  cardgen::AnswerKeyStackOptions options;
  options.count = count;
  options.fault_fraction = 0;
  return cardgen::GenerateAnswerKeyCardStack(layout, options);
}

// Processor time of this process in seconds: what the program spends on a
// sheet, apart from the simulator and the waits for its bytes.
double ProcessorSecondsNow() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

const AnswerKeySelection kSelection{.grade = 1, .department = 1, .department_text = "1"};

bool MeasureDecoding(const LayoutRecord& layout, int repeats) {
  const cardgen::GeneratedAnswerKeyCard card = Stack(layout, 1)[0];
  testing::ReaderSimulator simulator(
      Reader.type, {cardgen::MarkAnswerKeyCard(layout, card.content)}, Reader.port + 1);
  char message[VARNEL_MESSAGE_SIZE] = {};
  if (OmrOpen(VARNEL_CALLER_ID, Reader.type, Reader.port, Reader.speed, Reader.parity,
              Reader.data_bits, Reader.stop_bits) < 0 ||
      OmrRead(layout.Item(kCardColumnsItem), message) < 0) {
    std::printf("decoding: the sheet could not be read\n");
    OmrClose();
    return false;
  }
  OmrClose();

  AnswerKeyCardList list(AnswerKeyWrittenItemCount(layout));
  bool same =
      DecodeAnswerKeyCard(DriverSheetMarks(), list, kSelection, layout) == 0 && list.Count() == 1;
  for (int q = 0; same && q < kMostQuestions; ++q) {
    same = list.Card(1).answers[q] == card.content.answers[q];
  }
  const double start = bench::SecondsNow();
  long checksum = 0;
  for (int i = 0; i < repeats; ++i) {
    list.Reset();
    checksum += DecodeAnswerKeyCard(DriverSheetMarks(), list, kSelection, layout) + list.Count();
  }
  const double seconds = bench::SecondsNow() - start;
  std::printf(
      "decoding: %.2f us per sheet (60 questions, 20 written items, entered into a list; %d "
      "sheets, checksum %ld)\n",
      seconds / repeats * 1e6, repeats, checksum);
  if (!same) std::printf("decoding: the card decoded differently from what was written\n");
  return same;
}

bool MeasurePath(const LayoutRecord& layout, int cards) {
  std::vector<Sheet> sheets;
  long wire_bytes = 0;
  for (const auto& card : Stack(layout, cards)) {
    sheets.push_back(cardgen::MarkAnswerKeyCard(layout, card.content));
    wire_bytes += bench::LineListWireBytes(sheets.back());
  }
  testing::ReaderSimulator simulator(Reader.type, sheets, Reader.port + 1);
  AnswerKeyCardList list(AnswerKeyWrittenItemCount(layout));
  RowReader reader(list);
  list.SetObserver(&reader);

  int decoded = 0;
  double decode_seconds = 0;
  ReadLoopSteps steps;
  steps.column_count = layout.Item(kCardColumnsItem);
  steps.decode_sheet = [&] {
    const double start = bench::SecondsNow();
    const int result = DecodeAnswerKeyCard(DriverSheetMarks(), list, kSelection, layout);
    decode_seconds += bench::SecondsNow() - start;
    ++decoded;
    return result;
  };
  const double start = bench::SecondsNow();
  const double processor_start = ProcessorSecondsNow();
  const bool ran = RunReadLoop(steps);
  const double seconds = bench::SecondsNow() - start;
  const double processor_seconds = ProcessorSecondsNow() - processor_start;
  list.SetObserver(nullptr);

  const double per_sheet = seconds / cards;
  const double wire_seconds = static_cast<double>(wire_bytes) / cards * 10 / 38400;
  std::printf(
      "whole path: %d sheets, %d entered, %.1f us per sheet (%.1f us decode and enter; the "
      "rest reading from the simulator)\n",
      cards, list.Count(), per_sheet * 1e6, decode_seconds / cards * 1e6);
  std::printf(
      "whole path: wire time of a sheet at 38400 baud %.2f ms (%ld bytes per sheet); the path "
      "takes %.2f %% of it, the program's processor time %.1f us per sheet %.2f %% of it\n",
      wire_seconds * 1e3, wire_bytes / cards, per_sheet / wire_seconds * 100,
      processor_seconds / cards * 1e6, processor_seconds / cards / wire_seconds * 100);
  if (!ran || decoded != cards || list.Count() != cards || reader.characters == 0) {
    std::printf("whole path: expected %d sheets and %d cards in the list\n", cards, cards);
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
  if (!bench::ParseIntOptions(
          argc, argv,
          {{"--cards", &options.cards}, {"--decode-repeats", &options.decode_repeats}}) ||
      options.cards > kMostAnswerKeySubjects) {
    std::fprintf(stderr, "usage: answer_key_bench [--cards N (at most 99)] [--decode-repeats N]\n");
    return 2;
  }
  testing::TempFolder folder;
  if (!bench::PrepareBenchProgramFolder(folder)) return 1;
  bench::BenchDialogs dialogs;

  const LayoutRecord layout = FullAnswerKeyLayout();
  bool ok = MeasureDecoding(layout, options.decode_repeats);
  ok = MeasurePath(layout, options.cards) && ok;
  return ok ? 0 : 1;
}
