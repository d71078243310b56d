// Prints the figures of the student card path:
//  - decoding one sheet of a full layout (60 questions, 20 per-question scores);
//  - the whole path per sheet for a stack of cards read from an unpaced
//    reader simulator: read, decode, accept, enter into the list, with an
//    observer that reads every cell of the new row as a grid would;
//  - entering a card into a list that already holds many, against the first;
//  - the memory the card list adds when it holds 2999 cards.
// Exits with 1 when the path did not produce what the generated cards say,
// so the smoke run in the test suite catches a broken path too.
#include <cstdio>
#include <memory>

#include "bench/student/student_path_measures.h"
#include "core/card_limits.h"
#include "core/layout_items.h"
#include "core/settings.h"
#include "student/student_card_decoder.h"
#include "student/student_card_list.h"
#include "support/reader_simulator.h"
#include "support/temp_folder.h"
#include "tools/cardgen/student_card_marks.h"
#include "tools/cardgen/student_card_stack.h"

namespace tallyo {
namespace {

struct Options {
  int cards = kMaxStudentCards;
  int decode_repeats = 200000;
  int enter_repeats = 20;
};

// What a grid showing the list does when a row arrives: read its cells.
class RowReader : public bench::StudentListView {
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

std::unique_ptr<bench::StudentListView> MakeRowReader(StudentCardList& list) {
  return std::make_unique<RowReader>(list);
}

bool MeasureDecoding(const LayoutRecord& layout, int repeats) {
  cardgen::StackOptions options;
  options.count = 1;
  options.fault_fraction = 0;
  cardgen::GeneratedCard card = cardgen::GenerateStudentCardStack(layout, options)[0];
  if (!bench::ReadIntoColumnBuffer(cardgen::MarkStudentCard(layout, card.content))) return false;

  StudentSelection selection{1, 1, 1, "1"};
  StudentReadingOptions reading;
  DecodedStudentCard decoded =
      DecodeStudentCard(DriverSheetMarks(), layout, selection, 0, false, reading);
  bool same = decoded.last_marked_question == 60 && decoded.per_question_read;
  for (int q = 0; q < 60; ++q) same = same && decoded.answers[q] == card.content.answers[q];
  double start = bench::SecondsNow();
  long checksum = 0;
  for (int i = 0; i < repeats; ++i) {
    checksum += DecodeStudentCard(DriverSheetMarks(), layout, selection, 0, false, reading)
                    .last_marked_question;
  }
  double seconds = bench::SecondsNow() - start;
  std::printf(
      "decoding: %.2f us per sheet (60 questions, 20 per-question scores; %d sheets, "
      "checksum %ld)\n",
      seconds / repeats * 1e6, repeats, checksum);
  if (!same) std::printf("decoding: the card decoded differently from what was written\n");
  return same;
}

bool MeasurePath(const LayoutRecord& layout, int cards, bench::BenchDialogs& dialogs) {
  bench::StudentStackOnReader stack(layout, cards);
  StudentCardList list(kMostQuestions, kMostWrittenQuestions);
  RowReader reader(list);
  list.SetObserver(&reader);
  return bench::ReportPath("whole path", stack,
                           bench::RunStudentPath(layout, list, reader, dialogs));
}

}  // namespace
}  // namespace tallyo

int main(int argc, char** argv) {
  using namespace tallyo;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  Options options;
  if (!bench::ParseIntOptions(argc, argv,
                              {{"--cards", &options.cards},
                               {"--decode-repeats", &options.decode_repeats},
                               {"--enter-repeats", &options.enter_repeats}})) {
    std::fprintf(stderr,
                 "usage: student_bench [--cards N] [--decode-repeats N] [--enter-repeats N]\n");
    return 2;
  }
  testing::TempFolder folder;
  if (!bench::PrepareBenchProgramFolder(folder)) return 1;
  bench::BenchDialogs dialogs;

  bench::MeasureMemory("memory", MakeRowReader);
  bench::MeasureEntering("entering", MakeRowReader, options.enter_repeats);
  const LayoutRecord layout = bench::FullStudentLayout();
  bool ok = MeasureDecoding(layout, options.decode_repeats);
  ok = MeasurePath(layout, options.cards, dialogs) && ok;
  return ok ? 0 : 1;
}
