// The preset files the build writes beside the program: each is a layout
// that fits its reader's grid, matches its list text and reads back every
// field of cards the card generator wrote for it, through the reader
// simulator and the driver. The layouts are taken from the files, so the
// files are what is tested.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/card_kinds.h"
#include "core/files.h"
#include "core/layout_items.h"
#include "settings/layout_picture.h"
#include "settings/layout_presets.h"
#include "settings/layout_text.h"
#include "support/generated_card_checks.h"
#include "support/reader_simulator.h"
#include "tools/cardgen/answer_key_card_marks.h"
#include "tools/cardgen/answer_key_card_stack.h"
#include "tools/cardgen/score_card_marks.h"
#include "tools/cardgen/score_card_stack.h"
#include "tools/cardgen/student_card_marks.h"
#include "tools/cardgen/student_card_stack.h"
#include "tools/presets/preset_layouts.h"
#include "varnel.h"

namespace tallyo {
namespace {

// One preset as PresetsOf lists it: its card kind, its number and its list text.
struct Preset {
  CardKindId kind;
  int number;
  const char* text;
};

// gtest prints a parameter through this, so a failing instance is shown by its file name.
void PrintTo(const Preset& preset, std::ostream* out) {
  *out << PresetFileName(preset.kind, preset.number, "txt");
}

// Every preset of the three kinds, students first, then answer keys, then scores.
std::vector<Preset> AllPresets() {
  std::vector<Preset> presets;
  for (CardKindId kind : {CardKindId::kStudent, CardKindId::kAnswerKey, CardKindId::kScore}) {
    for (const LayoutPreset& preset : PresetsOf(kind)) {
      presets.push_back({kind, preset.number, preset.text});
    }
  }
  return presets;
}

// Names each instance after the first five characters of its .txt file name.
std::string PresetName(const ::testing::TestParamInfo<Preset>& info) {
  return PresetFileName(info.param.kind, info.param.number, "txt").substr(0, 5);
}

// The preset's layout as its file holds it.
LayoutRecord ReadPresetFile(const Preset& preset) {
  // Fatal assertions need a void function, so failures here are EXPECTs; a missing or unreadable
  // file returns a default layout and lets the later checks report on it.
  const FilePath path =
      PresetFilePath(FilePath(TALLYO_PROGRAM_FOLDER), preset.kind, preset.number, "txt");
  FilePtr file(OpenSystemFile(path, "rb"));
  EXPECT_TRUE(file) << path;
  LayoutRecord layout;
  if (!file) return layout;
  const LayoutTextReading reading = ReadLayoutText(CardKindOf(preset.kind), ReadAll(file.get()));
  EXPECT_TRUE(reading.ok()) << path << ": " << reading.error;
  // Copies the parsed bytes into the record starting from its first byte.
  std::copy(reading.bytes.begin(), reading.bytes.end(), layout.bytes.begin());
  return layout;
}

// The numbers written before each "문항" of a list text, in order.
std::vector<int> QuestionCountsOf(std::string_view text) {
  std::vector<int> counts;
  const std::string_view word = "문항";
  // Each search starts one byte past the last match, and the loop steps back over ASCII digits
  // just before it; for "40문항 중 5문항" it yields {40, 5}, and a "문항" with no digits before it is
  // skipped.
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    size_t digits = at;
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(text[digits - 1]))) --digits;
    if (digits < at) counts.push_back(std::stoi(std::string(text.substr(digits, at - digits))));
  }
  return counts;
}

bool Mentions(std::string_view text, std::string_view word) {
  return text.find(word) != std::string_view::npos;
}

// A reader of the family whose sheets have `lines` lines.
int ReaderTypeFor(int lines) {
  // 12 lines give type 1, 24 give 2, and anything else gives 7; after the check in the grid test
  // only 48 reaches 7.
  return lines == 12 ? 1 : lines == 24 ? 2 : 7;
}

class PresetFiles : public ::testing::TestWithParam<Preset> {};

TEST_P(PresetFiles, FitTheReadersGridWithoutOverlappingFields) {
  const Preset& preset = GetParam();
  const LayoutRecord layout = ReadPresetFile(preset);
  const int lines = PresetReaderLines(preset.kind, preset.number);
  // Only the three sheet heights that ReaderTypeFor maps are allowed.
  ASSERT_TRUE(lines == 12 || lines == 24 || lines == 48) << lines;
  const int columns = layout.Item(kCardColumnsItem);
  ASSERT_GE(columns, 1);
  ASSERT_LE(columns, kSheetColumns);

  // Maps each cell to the first field that used it; when emplace finds the cell taken, the failure
  // names both fields.
  std::map<PictureCell, std::string> owners;
  const std::vector<PictureField> fields = LayoutPictureOf(preset.kind, layout);
  ASSERT_FALSE(fields.empty());
  for (const PictureField& field : fields) {
    const std::string name = "item " + std::to_string(field.first_item.number);
    for (const PictureCell& cell : field.cells) {
      // Lines and columns count from 1, up to the sheet's height and the layout's column count.
      EXPECT_TRUE(cell.column >= 1 && cell.column <= columns && cell.line >= 1 &&
                  cell.line <= lines)
          << name << " at column " << cell.column << ", line " << cell.line;
      const auto [owner, added] = owners.emplace(cell, name);
      EXPECT_TRUE(added) << name << " and " << owner->second << " share column " << cell.column
                         << ", line " << cell.line;
    }
  }
}

TEST_P(PresetFiles, HoldWhatTheirListTextNames) {
  const Preset& preset = GetParam();
  const LayoutRecord layout = ReadPresetFile(preset);
  const std::string_view text = preset.text;
  const std::vector<int> questions = QuestionCountsOf(text);
  switch (preset.kind) {
    case CardKindId::kStudent: {
      namespace items = student_items;
      ASSERT_FALSE(questions.empty());
      EXPECT_EQ(layout.Item(items::kQuestionCount), questions[0]);
      // The second count in the text, when there is one, is the scored count, and 0 otherwise;
      // each optional field has a nonzero column exactly when the text mentions its word.
      EXPECT_EQ(layout.Item(items::kScoredQuestionCount), questions.size() > 1 ? questions[1] : 0);
      EXPECT_EQ(layout.Item(items::kAbsenceMarks[0].cell.column) != 0, Mentions(text, "결시"));
      EXPECT_EQ(layout.Item(items::kOtherScore.integer.column) != 0, Mentions(text, "기타"));
      break;
    }
    case CardKindId::kAnswerKey: {
      namespace items = answer_key_items;
      ASSERT_FALSE(questions.empty());
      EXPECT_EQ(layout.Item(items::kQuestionCount), questions[0]);
      EXPECT_EQ(layout.Item(items::kWrittenItemCount), questions.size() > 1 ? questions[1] : 0);
      EXPECT_EQ(layout.Item(items::kOrMarks.column) != 0, Mentions(text, "유형"));
      EXPECT_EQ(layout.Item(items::kOtherFullMarks.integer.column) != 0, Mentions(text, "기타"));
      EXPECT_EQ(layout.Item(items::kWrittenFullMarks.integer.column) != 0,
                Mentions(text, "서답형 만점") || Mentions(text, "서답형/기타 만점"));
      break;
    }
    case CardKindId::kScore: {
      namespace items = score_items;
      // The text must open with the students-per-card number followed by "명"; for example a layout
      // item of 30 must match a text beginning "30명".
      EXPECT_EQ(std::to_string(layout.Item(items::kStudentsPerCard)) + "명",
                text.substr(0, text.find("명") + std::string_view("명").size()));
      EXPECT_EQ(layout.Item(items::kScoreBlocks[0].decimal.column) != 0, Mentions(text, "소수"));
      break;
    }
  }
}

// A fixed seed makes every run generate the same five cards for each preset.
constexpr int kCardsPerPreset = 5;
constexpr uint64_t kSeed = 23;
constexpr double kFaultFraction = 0.5;

// Sends `sheets` through a simulated reader of `reader_type` and the driver
// and calls check(i) after reading sheet i.
void ReadEach(int reader_type, int columns, const std::vector<Sheet>& sheets,
              const std::function<void(size_t)>& check) {
  testing::ReaderSimulator reader(reader_type, sheets);
  // Opens the driver on the simulator's port; a nonzero result ends the function before any sheet
  // is read.
  ASSERT_EQ(OmrOpen(VARNEL_CALLER_ID, reader_type, reader.port_code(), 2, 0, 1, 0), 0);
  for (size_t i = 0; i < sheets.size(); ++i) {
    SCOPED_TRACE("card " + std::to_string(i + 1));
    char message[VARNEL_MESSAGE_SIZE] = {};
    // A negative result fails the card and prints the driver's message; the check runs after each
    // read, while DriverSheetMarks still holds that sheet.
    ASSERT_GE(OmrRead(columns, message), 0) << message;
    check(i);
  }
  OmrClose();
}

// A school with departments where the card has a department field.
int SchoolKindFor(const LayoutRecord& layout, const FieldItems& department) {
  // The school is given departments, kind 1, only when the layout gives the department field a
  // column.
  return layout.Item(department.column) != 0 ? 1 : 0;
}

void ReadBackStudentCards(const LayoutRecord& layout, int reader_type) {
  cardgen::StackOptions options;
  options.count = kCardsPerPreset;
  options.seed = kSeed;
  options.fault_fraction = kFaultFraction;
  options.department = 3;
  options.subject = 42;
  // Two students per class here, against 30 for score cards below.
  options.students_per_class = 2;
  const std::vector<cardgen::GeneratedCard> stack =
      cardgen::GenerateStudentCardStack(layout, options);
  std::vector<Sheet> sheets;
  // Each generated card's content is turned into a marked sheet through the same layout it was
  // generated from.
  for (const auto& card : stack) sheets.push_back(cardgen::MarkStudentCard(layout, card.content));
  const int school_kind = SchoolKindFor(layout, student_items::kDepartment);
  StudentReadingOptions reading;
  reading.front_blank_is_zero = false;
  ReadEach(reader_type, layout.Item(kCardColumnsItem), sheets, [&](size_t i) {
    const DecodedStudentCard decoded = DecodeStudentCard(
        DriverSheetMarks(), layout, StudentSelection{1, 1, 1, "1"}, school_kind, false, reading);
    testing::ExpectStudentCardAsWritten(layout, stack[i].content, decoded, school_kind);
  });
}

void ReadBackAnswerKeyCards(const LayoutRecord& layout, int reader_type) {
  cardgen::AnswerKeyStackOptions options;
  options.count = kCardsPerPreset;
  options.seed = kSeed;
  options.fault_fraction = kFaultFraction;
  options.grade = 2;
  options.department = 3;
  const std::vector<cardgen::GeneratedAnswerKeyCard> stack =
      cardgen::GenerateAnswerKeyCardStack(layout, options);
  std::vector<Sheet> sheets;
  for (const auto& card : stack) sheets.push_back(cardgen::MarkAnswerKeyCard(layout, card.content));
  const int school_kind = SchoolKindFor(layout, answer_key_items::kDepartment);
  const AnswerKeySelection selection{
      .grade = 2, .department = options.department, .department_text = "3"};
  ReadEach(reader_type, layout.Item(kCardColumnsItem), sheets, [&](size_t i) {
    const AnswerKeySheetReading reading =
        ReadAnswerKeySheet(DriverSheetMarks(), layout, selection, school_kind, false);
    testing::ExpectAnswerKeyCardAsWritten(layout, stack[i].content, reading, school_kind,
                                          options.department);
  });
}

void ReadBackScoreCards(const LayoutRecord& layout, int reader_type) {
  cardgen::ScoreStackOptions options;
  options.count = kCardsPerPreset;
  options.seed = kSeed;
  options.fault_fraction = kFaultFraction;
  options.department = 3;
  options.subject = 42;
  options.students_per_class = 30;
  const std::vector<cardgen::GeneratedScoreCard> stack =
      cardgen::GenerateScoreCardStack(layout, options);
  std::vector<Sheet> sheets;
  for (const auto& card : stack) sheets.push_back(cardgen::MarkScoreCard(layout, card.content));
  const int school_kind = SchoolKindFor(layout, score_items::kDepartment);
  ReadEach(reader_type, layout.Item(kCardColumnsItem), sheets, [&](size_t i) {
    testing::ExpectScoreCardAsWritten(
        layout, stack[i].content,
        ReadScoreCard(DriverSheetMarks(), layout, CardSelection{1, 1, 1, "1"}, school_kind, false),
        school_kind);
  });
}

// A few cards of each preset, faults and all, on a reader of its height.
TEST_P(PresetFiles, ReadBackGeneratedCards) {
  const Preset& preset = GetParam();
  const LayoutRecord layout = ReadPresetFile(preset);
  // The reader type follows the preset's sheet height.
  const int reader_type = ReaderTypeFor(PresetReaderLines(preset.kind, preset.number));
  switch (preset.kind) {
    case CardKindId::kStudent:
      ReadBackStudentCards(layout, reader_type);
      break;
    case CardKindId::kAnswerKey:
      ReadBackAnswerKeyCards(layout, reader_type);
      break;
    case CardKindId::kScore:
      ReadBackScoreCards(layout, reader_type);
      break;
  }
}

// Each of the three tests runs once for every preset from AllPresets.
INSTANTIATE_TEST_SUITE_P(AllPresets, PresetFiles, ::testing::ValuesIn(AllPresets()), PresetName);

}  // namespace
}  // namespace tallyo
