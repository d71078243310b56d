// The conversion of an old reader program's omr.ini into CARD.CFG records,
// checked against records written out here item by item.
#include "settings/old_settings_records.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "core/layout_items.h"
#include "core/layout_record.h"
#include "settings/old_settings_lines.h"

namespace tallyo {
namespace {

// An omr.ini of `count` lines: line k holds `lines[k]`, or a value of its
// own that no used line holds, so a value read from a wrong line shows.
std::string OmrIni(int count, const std::map<int, std::string>& lines) {
  std::string text;
  for (int k = 1; k <= count; ++k) {
    auto found = lines.find(k);
    text += (found != lines.end() ? found->second : std::to_string(200 + k % 50)) + "\r\n";
  }
  return text;
}

// The lines of a layout field each school file uses get `base` + k.
std::map<int, std::string> NumberedLines(int base) {
  std::map<int, std::string> lines;
  for (int k = 7; k <= 69; ++k) lines[k] = std::to_string(base + k);
  return lines;
}

// A high-school file: every option on, lists that run into the items after
// their series, and the block list written with spaces and quotes.
std::map<int, std::string> HighSchoolLines() {
  std::map<int, std::string> lines = NumberedLines(10);
  lines[1] = "1";  // port
  lines[2] = "0";  // speed
  lines[3] = "1";  // data bits
  lines[4] = "2";  // parity
  lines[5] = "0";  // stop bits
  lines[6] = "9";  // reader model
  lines[23] = "10";
  lines[106] = "1";
  lines[107] = "2";
  lines[108] = "9,8,7,6,5";
  lines[109] = "3";
  lines[110] = "4,3";
  // Twelve values, two more than the ten integer point items can hold.
  lines[112] = "11,12,13,14,15,16,17,18,19,20,21,22";
  lines[113] = "4";
  lines[114] = "1,2,3";
  lines[115] = "5";
  lines[116] = "31,32,33,34";
  lines[117] = "6";
  lines[118] = "35";
  lines[119] = "1";
  lines[120] = "1";
  lines[124] = "3,8,13,18,23,28,33,38,43,48,53,58";
  // Spaces and quotes are dropped when the line is read, leaving the list 5, 17, 29.
  lines[126] = "\" 5, 17, 29\"";
  lines[139] = "2";
  return lines;
}

// A middle-school file: no decimals, no absence line, and 15 numbers where
// the series have 10 or 12 items.
std::map<int, std::string> MiddleSchoolLines() {
  std::map<int, std::string> lines = NumberedLines(20);
  lines[1] = "0";
  lines[2] = "1";
  lines[3] = "1";
  lines[4] = "0";
  lines[5] = "0";
  lines[6] = "4";
  lines[67] = "0";
  lines[106] = "0";
  lines[107] = "1";
  lines[108] = "2,0,5";
  lines[109] = "0";
  lines[112] = "41,42,43,44,45,46,47,48,49,50,51,52,53,54,55";
  lines[113] = "0";
  lines[115] = "0";
  lines[119] = "0";
  lines[120] = "1";
  lines[124] = "2,6,10,14,18,22,26,30,34,38,42,46,50,54,58";
  lines[126] = "8,0,20";
  lines[136] = "1";
  lines[137] = "7";
  return lines;
}

class Expected {
 public:
  // Starts from all-zero bytes, since the conversion writes layouts whole and leaves unnamed bytes
  // at 0.
  explicit Expected() { layout_.bytes.fill(0); }
  const RecordBytes& bytes() const { return layout_.bytes; }
  // A setting is one raw byte at its index; items go through SetItem instead.
  void Set(LayoutSetting setting, int value) {
    layout_.bytes[static_cast<size_t>(setting.index)] = static_cast<uint8_t>(value);
  }
  void Set(LayoutItem item, int value) { layout_.SetItem(item, value); }
  // Sets a field's start column and line together.
  void Field(const FieldItems& field, int column, int line) {
    Set(field.column, column);
    Set(field.line, line);
  }
  template <size_t N>
  void Points(const std::array<LayoutItem, N>& items, std::vector<int> values) {
    for (size_t i = 0; i < values.size(); ++i) Set(items[i], values[i]);
  }

 private:
  LayoutRecord layout_;
};

// Bytes 3, 4, ..., 9, 3, 4, ...: all nonzero, so a kept byte can be told apart from one cleared to
// 0.
RecordBytes CurrentReader() {
  RecordBytes record{};
  for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<uint8_t>(i % 7 + 3);
  return record;
}

// The current reader record with its first bytes replaced; the rest is kept.
RecordBytes ExpectedReader(std::initializer_list<int> first_six) {
  RecordBytes record = CurrentReader();
  size_t i = 0;
  for (int value : first_six) record[i++] = static_cast<uint8_t>(value);
  return record;
}

RecordBytes HighSchoolAnswerKey() {
  namespace a = answer_key_items;
  Expected e;
  e.Set(a::kOptionCountSetting, 1);
  e.Set(a::kPointMarksSetting, 1);
  e.Set(kCardColumnsItem, 18);
  e.Field(a::kDepartment, 25, 23);
  e.Set(a::kDepartmentCount, 9);
  e.Field(a::kGrade, 28, 26);
  e.Field(a::kSubject, 31, 29);
  e.Set(a::kAnswers.column, 34);
  e.Set(a::kAnswers.line, 32);
  // Three blocks of ten starting at columns 5, 17 and 29.
  e.Set(a::kQuestionCount, 30);
  e.Set(a::kBlockCount, 3);
  e.Set(a::kQuestionsPerBlock, 10);
  // Block column move is 17 - 5 = 12, the step between the listed block starts.
  e.Set(a::kBlockColumnMove, 12);
  e.Set(a::kGroupsPerBlock, 1);
  e.Set(a::kQuestionsPerGroup, 10);
  e.Field(a::kWrittenFullMarks.integer, 43, 41);
  e.Field(a::kWrittenFullMarks.decimal, 45, 41);
  e.Field(a::kOtherFullMarks.integer, 46, 44);
  e.Field(a::kOtherFullMarks.decimal, 48, 44);
  // Twelve integer points: the last two ran into the decimal part's start,
  // which the decimal points then replace.
  e.Field(a::kIntegerPoints.start, 37, 35);
  e.Set(a::kIntegerPoints.count, 12);
  e.Points(a::kIntegerPoints.points, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
  e.Field(a::kDecimalPoints.start, 37 + 12, 35);
  e.Set(a::kDecimalPoints.count, 3);
  e.Points(a::kDecimalPoints.points, {1, 2, 3});
  e.Set(a::kOrMarks.column, 49);
  e.Set(a::kOrMarks.line, 47);
  e.Set(a::kWrittenItemCount, 39);
  e.Set(a::kWrittenBlockCount, 1);
  e.Set(a::kWrittenItemsPerBlock, 39);
  const PointMarkItems& integer = a::kWrittenIntegerPointMarks;
  e.Field(integer.start, 40, 38);
  e.Set(integer.total, 4);
  e.Set(integer.rows, 1);
  e.Set(integer.per_row, 4);
  e.Points(integer.points, {31, 32, 33, 34});
  const PointMarkItems& decimal = a::kWrittenDecimalPointMarks;
  // Again count columns right of the integer start: 40 + 4 = 44.
  e.Field(decimal.start, 40 + 4, 38);
  e.Set(decimal.total, 1);
  e.Set(decimal.rows, 1);
  e.Set(decimal.per_row, 1);
  e.Points(decimal.points, {35});
  return e.bytes();
}

RecordBytes HighSchoolStudent() {
  namespace s = student_items;
  Expected e;
  e.Set(s::kOptionCountSetting, 1);
  e.Set(s::kPointMarksSetting, 1);
  e.Set(kCardColumnsItem, 17);
  const int lines_above[] = {0, 1, 3, 4, 5};
  for (size_t i = 0; i < 5; ++i) {
    e.Set(s::kAbsenceMarks[i].cell.column, 79);
    e.Set(s::kAbsenceMarks[i].cell.line, 77 - lines_above[i]);
  }
  e.Field(s::kDepartment, 52, 50);
  e.Set(s::kDepartmentCount, 9);
  e.Field(s::kGrade, 55, 53);
  e.Field(s::kClass, 58, 56);
  e.Set(s::kClassDigits, 2);
  e.Set(s::kClassFirstDigitMarks, 10);
  e.Field(s::kNumber, 61, 59);
  e.Field(s::kSubject, 64, 62);
  // 66 × 12 = 792, so the byte holds 792 - 3 × 256 = 24.
  e.Set(s::kQuestionCount, 66 * 12);  // stored as its low eight bits
  e.Set(s::kQuestionsPerBlock, 66);
  for (int i = 0; i < 12; ++i) {
    e.Set(s::kAnswerBlocks[static_cast<size_t>(i)].column, 3 + 5 * i);
    e.Set(s::kAnswerBlocks[static_cast<size_t>(i)].line, 65);
  }
  e.Field(s::kWrittenScore.integer, 73, 71);
  e.Field(s::kWrittenScore.decimal, 75, 71);
  e.Field(s::kOtherScore.integer, 76, 74);
  e.Field(s::kOtherScore.decimal, 78, 74);
  e.Set(s::kScoredQuestionCount, 69);
  e.Set(s::kScoredBlockCount, 1);
  e.Set(s::kScoredQuestionsPerBlock, 69);
  e.Field(s::kIntegerPointMarks.start, 70, 68);
  e.Set(s::kIntegerPointMarks.total, 5);
  e.Set(s::kIntegerPointMarks.rows, 1);
  e.Set(s::kIntegerPointMarks.per_row, 5);
  e.Points(s::kIntegerPointMarks.points, {9, 8, 7, 6, 5});
  // Decimal marks start one column on for each integer mark: 70 + 5 = 75.
  e.Field(s::kDecimalPointMarks.start, 70 + 5, 68);
  e.Set(s::kDecimalPointMarks.total, 2);
  e.Set(s::kDecimalPointMarks.rows, 1);
  e.Set(s::kDecimalPointMarks.per_row, 2);
  e.Points(s::kDecimalPointMarks.points, {4, 3});
  return e.bytes();
}

RecordBytes MiddleSchoolAnswerKey() {
  namespace a = answer_key_items;
  Expected e;
  e.Set(a::kOptionCountSetting, 1);
  e.Set(a::kPointMarksSetting, 1);
  e.Set(kCardColumnsItem, 28);
  e.Field(a::kGrade, 38, 36);
  e.Field(a::kSubject, 41, 39);
  e.Set(a::kAnswers.column, 44);
  e.Set(a::kAnswers.line, 42);
  // "8,0,20": one block; the 20 is never read.
  e.Set(a::kQuestionCount, 43);
  e.Set(a::kBlockCount, 1);
  e.Set(a::kQuestionsPerBlock, 43);
  e.Set(a::kGroupsPerBlock, 1);
  e.Set(a::kQuestionsPerGroup, 43);
  e.Field(a::kWrittenFullMarks.integer, 53, 51);
  e.Field(a::kOtherFullMarks.integer, 56, 54);
  e.Field(a::kOtherFullMarks.decimal, 58, 54);
  // Fifteen points and no decimal part: the last five stay where they ran,
  // over the decimal part's start, Skip items and count.
  e.Field(a::kIntegerPoints.start, 47, 45);
  e.Set(a::kIntegerPoints.count, 15);
  e.Points(a::kIntegerPoints.points, {41, 42, 43, 44, 45, 46, 47, 48, 49, 50});
  e.Set(a::kDecimalPoints.start.column, 51);
  e.Set(a::kDecimalPoints.start.line, 52);
  e.Set(a::kDecimalPoints.start.skip_column, 53);
  e.Set(a::kDecimalPoints.start.skip_line, 54);
  e.Set(a::kDecimalPoints.count, 55);
  e.Set(a::kOrMarks.column, 59);
  e.Set(a::kOrMarks.line, 57);
  return e.bytes();
}

RecordBytes MiddleSchoolStudent() {
  namespace s = student_items;
  Expected e;
  e.Set(s::kOptionCountSetting, 1);
  e.Set(s::kPointMarksSetting, 1);
  e.Set(kCardColumnsItem, 27);
  e.Field(s::kGrade, 65, 63);
  e.Field(s::kClass, 68, 66);
  e.Set(s::kClassDigits, 1);  // line 136 of a middle-school file
  e.Set(s::kClassFirstDigitMarks, 10);
  e.Field(s::kNumber, 71, 69);
  e.Field(s::kSubject, 74, 72);
  // 76 × 15 = 1140, stored as 1140 - 4 × 256 = 116.
  e.Set(s::kQuestionCount, 76 * 15);
  e.Set(s::kQuestionsPerBlock, 76);
  for (int i = 0; i < 12; ++i) {
    // Only twelve block items exist: columns 2 + 4i for i from 0 to 11.
    e.Set(s::kAnswerBlocks[static_cast<size_t>(i)].column, 2 + 4 * i);
    e.Set(s::kAnswerBlocks[static_cast<size_t>(i)].line, 75);
  }
  // Blocks 13 to 15 ran into the written-answer score; its integer part is
  // written after them, its decimal part is not, so block 15 stays there.
  e.Field(s::kWrittenScore.integer, 83, 81);
  e.Set(s::kWrittenScore.decimal.column, 58);
  e.Set(s::kWrittenScore.decimal.line, 75);
  e.Field(s::kOtherScore.integer, 86, 84);
  e.Set(s::kScoredQuestionCount, 79);
  e.Set(s::kScoredBlockCount, 1);
  e.Set(s::kScoredQuestionsPerBlock, 79);
  e.Field(s::kIntegerPointMarks.start, 80, 78);
  e.Set(s::kIntegerPointMarks.total, 1);
  e.Set(s::kIntegerPointMarks.rows, 1);
  e.Set(s::kIntegerPointMarks.per_row, 1);
  e.Points(s::kIntegerPointMarks.points, {2});
  return e.bytes();
}

TEST(OldSettingsRecordsTest, EachSchoolsFileGivesItsThreeRecords) {
  struct Case {
    const char* name;
    std::string text;
    bool high_school;
    RecordBytes reader, answer_key, student;
  };
  const Case cases[] = {
      {"high school", OmrIni(140, HighSchoolLines()), true, ExpectedReader({5, 1, 0, 2, 1, 0}),
       HighSchoolAnswerKey(), HighSchoolStudent()},
      {"middle school", OmrIni(137, MiddleSchoolLines()), false, ExpectedReader({3, 0, 1, 0, 1, 0}),
       MiddleSchoolAnswerKey(), MiddleSchoolStudent()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The empty choice {} is passed and all three records come back, so the default choice
    // converts all three.
    OldSettingsRecords records = ConvertOldSettings(c.text, c.high_school, {}, CurrentReader());
    ASSERT_TRUE(records.ok()) << records.error;
    ASSERT_TRUE(records.reader && records.answer_key && records.student);
    EXPECT_EQ(*records.reader, c.reader);
    // Compared byte by byte so that a failure names the byte index.
    for (size_t i = 0; i < kRecordSize; ++i) {
      EXPECT_EQ((*records.answer_key)[i], c.answer_key[i]) << "answer-key byte " << i;
      EXPECT_EQ((*records.student)[i], c.student[i]) << "student byte " << i;
    }
  }
}

TEST(OldSettingsRecordsTest, OnlyTheCheckedRecordsAreBuilt) {
  const std::string text = OmrIni(140, HighSchoolLines());
  for (int mask = 0; mask < 8; ++mask) {
    // Bit 0 selects the reader, bit 1 the answer key and bit 2 the student: mask 5 builds the
    // reader and student records only.
    OldSettingsChoice choice{(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0};
    OldSettingsRecords records = ConvertOldSettings(text, true, choice, CurrentReader());
    ASSERT_TRUE(records.ok());
    EXPECT_EQ(records.reader.has_value(), choice.reader) << mask;
    EXPECT_EQ(records.answer_key.has_value(), choice.answer_key) << mask;
    EXPECT_EQ(records.student.has_value(), choice.student) << mask;
  }
}

TEST(OldSettingsRecordsTest, WrongLineCountNamesBothCounts) {
  struct Case {
    int lines;
    bool high_school;
    const char* message;
  };
  // With 200 lines the message counts 141, so counting stops one line past the 140 expected; 0
  // lines is reported as 0.
  const Case cases[] = {
      {140, false, "중학교용 omr.ini 파일 아님 (정상=137행, 파일=140행)"},
      {137, true, "고등학교용 omr.ini 파일 아님 (정상=140행, 파일=137행)"},
      {200, true, "고등학교용 omr.ini 파일 아님 (정상=140행, 파일=141행)"},
      {0, false, "중학교용 omr.ini 파일 아님 (정상=137행, 파일=0행)"},
  };
  for (const Case& c : cases) {
    OldSettingsRecords records =
        ConvertOldSettings(OmrIni(c.lines, {}), c.high_school, {}, CurrentReader());
    EXPECT_EQ(records.error, c.message) << c.lines;
    // A refused file builds no record at all.
    EXPECT_FALSE(records.reader || records.answer_key || records.student);
  }
}

TEST(OldSettingsRecordsTest, ReaderModelAndLineSettingsMapToOurChoices) {
  // Old reader model (line 6) -> our reader type.
  const int types[] = {1, 1, 0, 2, 3, 7, 6, 0, 1, 5, 5, 1, 1, 1, 7, 0, 0};
  for (int model = 0; model < static_cast<int>(std::size(types)); ++model) {
    OldSettingsRecords records = ConvertOldSettings(OmrIni(140, {{6, std::to_string(model)}}), true,
                                                    {true, false, false}, CurrentReader());
    ASSERT_TRUE(records.reader);
    EXPECT_EQ((*records.reader)[0], types[model]) << "model " << model;
  }
  // Choices the old program had beyond ours import as the first; the
  // sensitivity and the rest of the record are kept.
  OldSettingsRecords records =
      ConvertOldSettings(OmrIni(140, {{1, "5"}, {2, "2"}, {3, "2"}, {4, "3"}, {5, "2"}, {6, "2"}}),
                         true, {true, false, false}, CurrentReader());
  ASSERT_TRUE(records.reader);
  EXPECT_EQ(*records.reader, ExpectedReader({0, 0, 0, 0, 0, 0}));
}

TEST(OldSettingsRecordsTest, AbsenceMarksNeedBothColumnAndLine) {
  struct Case {
    const char* column;
    const char* line;
    bool written;
  };
  for (Case c : {Case{"4", "10", true}, Case{"0", "10", false}, Case{"4", "0", false},
                 Case{"", "", false}}) {
    OldSettingsRecords records = ConvertOldSettings(OmrIni(140, {{69, c.column}, {67, c.line}}),
                                                    true, {false, false, true}, CurrentReader());
    ASSERT_TRUE(records.ok()) << records.error;
    LayoutRecord student{*records.student};
    const int lines[] = {10, 9, 7, 6, 5};
    for (size_t i = 0; i < 5; ++i) {
      const CellItems& cell = student_items::kAbsenceMarks[i].cell;
      EXPECT_EQ(student.Item(cell.column), c.written ? 4 : 0) << c.column << "," << c.line;
      EXPECT_EQ(student.Item(cell.line), c.written ? lines[i] : 0) << c.column << "," << c.line;
    }
  }
}

TEST(OldSettingsRecordsTest, StartsBelowZeroAreRefusedNamingTheLine) {
  struct Case {
    std::map<int, std::string> lines;
    OldSettingsChoice choice;
    const char* line_named;
    const char* item_named;
  };
  const Case cases[] = {
      // [상고결] would be 2 - 3.
      {{{69, "4"}, {67, "2"}}, {true, true, true}, "67행", "[상고결] 시작라인"},
      {{{69, "4"}, {67, "4"}}, {false, false, true}, "67행", "[기타결] 시작라인"},
      // Blocks listed right to left would move each block back.
      {{{126, "30,10"}}, {true, true, false}, "126행", "이동칼럼수"},
  };
  for (const Case& c : cases) {
    OldSettingsRecords records =
        ConvertOldSettings(OmrIni(140, c.lines), true, c.choice, CurrentReader());
    // The message must name both the omr.ini line and the layout item.
    EXPECT_NE(records.error.find(c.line_named), std::string::npos) << records.error;
    EXPECT_NE(records.error.find(c.item_named), std::string::npos) << records.error;
    EXPECT_FALSE(records.reader || records.answer_key || records.student);
  }
  // Five is the smallest line with all five marks on the card.
  EXPECT_TRUE(
      ConvertOldSettings(OmrIni(140, {{69, "4"}, {67, "5"}}), true, {}, CurrentReader()).ok());
}

// Numbers too large for an int count as the largest one; what is worked
// out from them is stored as its low eight bits like every other value.
TEST(OldSettingsRecordsTest, HugeValuesAreStoredAsTheirLowEightBits) {
  // Forty nines read as INT_MAX.
  const std::string huge(40, '9');
  OldSettingsRecords records =
      ConvertOldSettings(OmrIni(140, {{33, huge}, {119, "1"}, {23, huge}, {126, "1,2,3"}}), true,
                         {false, true, false}, CurrentReader());
  ASSERT_TRUE(records.ok()) << records.error;
  LayoutRecord answer_key{*records.answer_key};
  namespace a = answer_key_items;
  EXPECT_EQ(answer_key.Item(a::kWrittenFullMarks.integer.column), INT_MAX & 0xff);
  // The decimal column lies two columns right of the integer one: INT_MAX + 2 is 0x80000001, low
  // byte 1, worked out here in 64 bits.
  EXPECT_EQ(answer_key.Item(a::kWrittenFullMarks.decimal.column), (int64_t{INT_MAX} + 2) & 0xff);
  EXPECT_EQ(answer_key.Item(a::kQuestionCount), (int64_t{INT_MAX} * 3) & 0xff);
}

TEST(OldSettingsLinesTest, ListsStopAtTheFirstFieldThatIsNoPositiveNumber) {
  struct Case {
    const char* line;
    std::vector<int> list;
  };
  // "12a,4x" gives 12 and 4 with the letters dropped; 3,,4 stops at the empty field; seventeen
  // numbers give the first fifteen.
  const Case cases[] = {
      {"\"5, 17, 29\"", {5, 17, 29}},
      {"7,0,9", {7}},
      {"0,7", {}},
      {"", {}},
      {"3,,4", {3}},
      {"12a,4x", {12, 4}},
      {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
  };
  for (const Case& c : cases) {
    OldSettingsLines lines = OldSettingsLines::Read(std::string(c.line) + "\n");
    EXPECT_EQ(lines.List(1), c.list) << c.line;
  }
}

TEST(OldSettingsLinesTest, LinesAreReadInPiecesWithoutBlanksAndQuotes) {
  // 2 × kMostOldLineChars + 5 sevens read as three lines: two full pieces and the 5 characters
  // left over.
  const std::string long_line(2 * kMostOldLineChars + 5, '7');
  OldSettingsLines lines =
      OldSettingsLines::Read(" 1 2\r\n\"34\"\n" + long_line + "\n" +
                             std::string(kMostOldLineChars, '8') + "\r\n-5\n9x\nlast");
  // Nine lines: " 1 2", "34", the three pieces, the eights, "-5", "9x" and "last", which counts
  // without a line end.
  ASSERT_EQ(lines.count(), 9);
  // Blanks inside a line are dropped, so " 1 2" reads as 12.
  EXPECT_EQ(lines.Value(1), 12);
  EXPECT_EQ(lines.Value(2), 34);
  EXPECT_EQ(lines.Line(3).size(), kMostOldLineChars);
  EXPECT_EQ(lines.Line(5), "77777");
  // A line end right after a full piece ends that line.
  EXPECT_EQ(lines.Line(6), std::string(kMostOldLineChars, '8'));
  EXPECT_EQ(lines.Value(7), 0);  // no sign: not a number
  // Digits are read up to the first other character, so "9x" is 9.
  EXPECT_EQ(lines.Value(8), 9);
  EXPECT_EQ(lines.Line(9), "last");
  EXPECT_EQ(lines.Value(10), 0);       // beyond the last line
  EXPECT_EQ(lines.Value(3), INT_MAX);  // far too many digits, still large

  // 500 empty lines count only up to kMostOldLines.
  EXPECT_EQ(OldSettingsLines::Read(std::string(500, '\n')).count(), kMostOldLines);
}

}  // namespace
}  // namespace tallyo
