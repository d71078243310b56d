// Score cards written by the generator from the layout description and read
// back through the simulator and the driver agree mark for mark, for layouts
// that exercise both timing-mark edges, both directions of every field, one-
// and two-digit classes and departments, students moving along columns and
// along lines, and both ways of writing 100 and 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/layout_items.h"
#include "score_layouts.h"
#include "scores/score_card_reading.h"
#include "support/generated_card_checks.h"
#include "support/reader_simulator.h"
#include "tools/cardgen/score_card_marks.h"
#include "tools/cardgen/score_card_stack.h"
#include "tools/demo/demo_program_folder.h"
#include "varnel.h"

namespace tallyo {
namespace {

using cardgen::GeneratedScoreCard;

constexpr int kReaderType = 7;

namespace items = score_items;

// The demo card with its second block's integer digits left out: the
// decimal digits and hundred marks of later slots are handed out without
// it, and a zero needs "00" while 100 has its own mark.
LayoutRecord DemoWithoutSecondIntegers() {
  LayoutRecord layout = DemoScoreLayout();
  layout.bytes[7] = 1;
  layout.SetItem(items::kScoreBlocks[1].integer.column, 0);
  return layout;
}

TEST(GeneratedScoreCardsDecode, EveryMarkReadsBackAsWritten) {
  struct LayoutCase {
    const char* name;
    LayoutRecord layout;
    int school_kind;
  };
  const LayoutCase cases[] = {
      {"demo", DemoScoreLayout(), 0},
      {"across, two-digit department", testing::AcrossScoreLayout(), 1},
      {"demo without the second block's integers", DemoWithoutSecondIntegers(), 0},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    cardgen::ScoreStackOptions options;
    options.count = 24;
    options.seed = 11;
    options.fault_fraction = 0.6;
    options.department = 7;
    options.subject = 42;
    options.students_per_class = 30;
    std::vector<GeneratedScoreCard> stack = cardgen::GenerateScoreCardStack(c.layout, options);
    // Every score the layout can write, on one card.
    GeneratedScoreCard every_score = stack.front();
    every_score.content.digit_faults.clear();
    for (int slot = 1; slot <= cardgen::kScoreCardSlots; ++slot) {
      const int kScores[] = {1000, 0, 5, 70, 75, 100, 995, 855, -1, 10};
      every_score.content.scores[static_cast<size_t>(slot - 1)] = kScores[(slot - 1) % 10];
    }
    stack.push_back(every_score);
    std::vector<Sheet> sheets;
    for (const GeneratedScoreCard& card : stack) {
      sheets.push_back(cardgen::MarkScoreCard(c.layout, card.content));
    }
    testing::ReaderSimulator reader(kReaderType, sheets);
    ASSERT_EQ(OmrOpen(VARNEL_CALLER_ID, kReaderType, reader.port_code(), 2, 0, 1, 0), 0);
    CardSelection selection{1, 1, 1, "1"};
    for (size_t i = 0; i < stack.size(); ++i) {
      SCOPED_TRACE("card " + std::to_string(i + 1));
      char message[VARNEL_MESSAGE_SIZE] = {};
      ASSERT_GE(OmrRead(c.layout.Item(kCardColumnsItem), message), 0) << message;
      testing::ExpectScoreCardAsWritten(
          c.layout, stack[i].content,
          ReadScoreCard(DriverSheetMarks(), c.layout, selection, c.school_kind, false),
          c.school_kind);
    }
    OmrClose();
  }
}

}  // namespace
}  // namespace tallyo
