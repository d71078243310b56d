// Prints the figures of the score card path:
//  - decoding one sheet of a card for 75 students: reading every mark and
//    judging every student's score;
//  - the whole path per sheet for stacks of such cards read from an unpaced
//    reader simulator: read, decode, check and enter into the list, with an
//    observer that reads every cell of the new row as the grid would, against
//    the sheet's time on the line at 38400 baud.
// Exits with 1 when the path did not produce what the generated cards say,
// so the smoke run in the test suite catches a broken path too.
#include <cstdio>
#include <vector>

#include "bench/support/bench_support.h"
#include "core/card_selection.h"
#include "core/layout_items.h"
#include "core/read_loop.h"
#include "core/settings.h"
#include "core/sheet_marks.h"
#include "scores/score_card_decoder.h"
#include "scores/score_card_list.h"
#include "scores/score_card_reading.h"
#include "scores/score_slot_judging.h"
#include "support/reader_simulator.h"
#include "support/scripted_dialogs.h"
#include "tools/cardgen/score_card_marks.h"
#include "tools/cardgen/score_card_stack.h"
#include "tools/demo/demo_program_folder.h"

namespace tallyo {
namespace {

constexpr int kStudents = 75;

struct Options {
  int passes = 20;
  int decode_repeats = 200000;
};

// The demo score card grown to 75 students: three blocks of 25, four
// columns a student, one below the other.
LayoutRecord FullScoreLayout() {
  namespace items = score_items;
  LayoutRecord layout = DemoScoreLayout();
  layout.SetItem(kCardColumnsItem, 103);
  layout.SetItem(items::kStudentsPerCard, kStudents);
  int line = 36;
  for (const items::ScoreBlockItems& block : items::kScoreBlocks) {
    const bool used = line > 0;
    layout.SetItem(block.students, used ? 25 : 0);
    for (const CellItems& start : {block.integer, block.decimal, block.hundred}) {
      layout.SetItem(start.column, 0);
      layout.SetItem(start.line, 0);
    }
    if (used) {
      layout.SetItem(block.integer.column, 3);
      layout.SetItem(block.decimal.column, 5);
      layout.SetItem(block.hundred.column, 6);
      for (const CellItems& start : {block.integer, block.decimal, block.hundred}) {
        layout.SetItem(start.line, line);
      }
    }
    line -= 12;
  }
  return layout;
}

// Answers without a person: a refused card is let go and reading goes on;
// the empty hopper's question is answered No.
class BenchDialogs : public testing::ScriptedDialogs {
 public:
  void ShowMessage(const std::string&, const std::string&, MessageIcon) override {}
  bool AskYesNo(const std::string& text, const std::string&, MessageIcon) override {
    const bool refused = text.starts_with("방금 읽은 카드는 입력되지 않았습니다") ||
                         text.find("점수 카드가 존재함") != std::string::npos;
    refusals += refused;
    return refused;
  }
  int refusals = 0;
};

// What the grid does when a row arrives: read its cells.
class RowReader : public ScoreCardListObserver {
 public:
  explicit RowReader(const ScoreCardList& list) : list_(list) {}
  void CardAppended(int row) override {
    for (int column = 0; column < list_.ColumnCount(); ++column) {
      characters += list_.CellText(row, column).size();
    }
  }
  size_t characters = 0;

 private:
  const ScoreCardList& list_;
};

// One card of every class the layout can mark, each for a class of 75.
std::vector<cardgen::GeneratedScoreCard> Stack(const LayoutRecord& layout, int cards) {
  cardgen::ScoreStackOptions options;
  options.count = cards;
  options.fault_fraction = 0;
  options.students_per_class = kStudents;
  return cardgen::GenerateScoreCardStack(layout, options);
}

bool MeasureDecoding(const LayoutRecord& layout, int repeats) {
  const cardgen::GeneratedScoreCard card = Stack(layout, 1)[0];
  if (!bench::ReadIntoColumnBuffer(cardgen::MarkScoreCard(layout, card.content))) return false;

  const CardSelection selection{1, 1, 1, "1"};
  const ZeroMarkings markings = ZeroMarkingsOf(layout);
  auto decode = [&] {
    ScoreCardReading read = ReadScoreCard(DriverSheetMarks(), layout, selection, 0, false);
    long sum = 0;
    for (int slot = 0; slot < kStudents; ++slot) {
      sum += JudgeScoreSlot(read.slot_marks[static_cast<size_t>(slot)], markings);
    }
    return sum;
  };
  long expected = 0;
  for (int slot = 0; slot < kStudents; ++slot) {
    const int tenths = card.content.scores[static_cast<size_t>(slot)];
    expected += tenths < 0 ? -1 : 10 * tenths;
  }
  const bool same = decode() == expected;
  const double start = bench::SecondsNow();
  long checksum = 0;
  for (int i = 0; i < repeats; ++i) checksum += decode();
  const double seconds = bench::SecondsNow() - start;
  std::printf("decoding: %.2f us per sheet (%d students; %d sheets, checksum %ld)\n",
              seconds / repeats * 1e6, kStudents, repeats, checksum);
  if (!same) std::printf("decoding: the card decoded differently from what was written\n");
  return same;
}

bool MeasurePath(const LayoutRecord& layout, int passes, BenchDialogs& dialogs) {
  // The demo card marks 29 classes; with 75 students a card each is one card.
  const int cards = 29;
  std::vector<Sheet> sheets;
  double wire_bytes = 0;
  for (const auto& card : Stack(layout, cards)) {
    sheets.push_back(cardgen::MarkScoreCard(layout, card.content));
    wire_bytes += bench::LineListWireBytes(sheets.back());
  }
  const double wire_per_sheet = bench::WireSeconds(wire_bytes / cards);
  testing::ReaderSimulator simulator(Reader.type, sheets, Reader.port + 1);

  ScoreCardList list(ScoreStudentsPerCard(layout));
  RowReader reader(list);
  list.SetObserver(&reader);
  const CardSelection selection{1, 1, 1, "1"};
  double seconds = 0;
  double accept_seconds = 0;
  // From the first sheet decoded to the last of a pass: the sheets alone,
  // without opening the reader and the empty hopper's question.
  double sheet_to_sheet_seconds = 0;
  int decoded = 0;
  bool complete = true;
  for (int pass = 0; pass < passes; ++pass) {
    if (pass > 0) simulator.Load(sheets);
    list.Reset();
    ReadLoopSteps steps;
    steps.column_count = layout.Item(kCardColumnsItem);
    double first_decode = 0;
    double last_decode = 0;
    steps.decode_sheet = [&] {
      const double start = bench::SecondsNow();
      if (list.Count() == 0) first_decode = start;
      last_decode = start;
      const int result = DecodeScoreCard(DriverSheetMarks(), layout, selection, list);
      accept_seconds += bench::SecondsNow() - start;
      ++decoded;
      return result;
    };
    const double start = bench::SecondsNow();
    complete = RunReadLoop(steps) && complete;
    seconds += bench::SecondsNow() - start;
    sheet_to_sheet_seconds += last_decode - first_decode;
    complete = complete && list.Count() == cards;
  }
  list.SetObserver(nullptr);
  const int sheets_read = cards * passes;
  const double per_sheet = seconds / sheets_read;
  std::printf(
      "whole path: %d sheets (%d passes of %d), %.1f us per sheet (%.1f us decode, check and "
      "enter; the rest reading from the simulator)\n",
      sheets_read, passes, cards, per_sheet * 1e6, accept_seconds / sheets_read * 1e6);
  std::printf(
      "whole path: wire time of a sheet at 38400 baud %.2f ms (%.0f bytes per sheet); the path "
      "takes %.2f %% of it\n",
      wire_per_sheet * 1e3, wire_bytes / cards, per_sheet / wire_per_sheet * 100);
  const double steady = sheet_to_sheet_seconds / ((cards - 1) * passes);
  std::printf(
      "whole path: sheet to sheet, without opening the reader and the empty hopper: %.1f us per "
      "sheet, %.2f %% of the wire time\n",
      steady * 1e6, steady / wire_per_sheet * 100);
  if (!complete || decoded != sheets_read || dialogs.refusals != 0) {
    std::printf("whole path: expected %d sheets and %d cards in the list each pass\n", sheets_read,
                cards);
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
          {{"--passes", &options.passes}, {"--decode-repeats", &options.decode_repeats}})) {
    std::fprintf(stderr, "usage: score_bench [--passes N] [--decode-repeats N]\n");
    return 2;
  }
  testing::TempFolder folder;
  if (!bench::PrepareBenchProgramFolder(folder)) return 1;
  BenchDialogs dialogs;
  const LayoutRecord layout = FullScoreLayout();
  bool ok = MeasureDecoding(layout, options.decode_repeats);
  ok = MeasurePath(layout, options.passes, dialogs) && ok;
  return ok ? 0 : 1;
}
