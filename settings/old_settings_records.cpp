#include "settings/old_settings_records.h"

#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "core/layout_item.h"
#include "core/layout_items.h"

namespace tallyo {
namespace {

// The position in our reader type list of the old program's reader model;
// models we have no protocol for become type 0.
int ReaderType(int old_model) {
  switch (old_model) {
    case 0:
    case 1:
    case 8:
    case 11:
    case 12:
    case 13:
      return 1;
    case 3:
      return 2;
    case 4:
      return 3;
    case 9:
    case 10:
      return 5;
    case 6:
      return 6;
    case 5:
    case 14:
      return 7;
    default:
      return 0;
  }
}

// A line setting of the reader: the omr.ini line that holds it, its byte of
// the reader record and how many of the old program's choices mean the same
// here; any other choice imports as the first one.
struct ReaderLineSetting {
  int line;
  size_t byte;
  int same_choices;
};
constexpr int kReaderModelLine = 6;
constexpr ReaderLineSetting kReaderLineSettings[] = {
    {1, 1, 2},  // port
    {2, 2, 2},  // speed
    {4, 3, 3},  // parity
    {3, 4, 2},  // data bits
    {5, 5, 2},  // stop bits
};

// Values from the file reach INT_MAX, so sums and products of them are
// worked out wide before their low eight bits are stored.
using Number = int64_t;

// One layout record under construction. Values are stored as their low
// eight bits. The first failure is kept and stops nothing: the caller looks
// at it once the record is done.
class OldLayoutBuilder {
 public:
  OldLayoutBuilder(const OldSettingsLines& lines, std::span<const LayoutItemText> labels)
      : lines_(lines), labels_(labels) {}

  const RecordBytes& bytes() const { return bytes_; }
  const std::string& error() const { return error_; }

  Number L(int k) const { return lines_.Value(k); }
  std::vector<int> List(int k) const { return lines_.List(k); }

  void Put(LayoutItem item, Number value) {
    const int byte = ItemByte(item);
    if (byte >= 0 && byte < kRecordSize) bytes_[static_cast<size_t>(byte)] = Low8(value);
  }
  void Put(LayoutSetting setting, Number value) {
    bytes_[static_cast<size_t>(setting.index)] = Low8(value);
  }
  // A field at (column, line), its marks next to each other.
  void PutField(const FieldItems& field, Number column, Number line) {
    Put(field.column, column);
    Put(field.line, line);
    Put(field.skip_column, 0);
    Put(field.skip_line, 0);
  }
  // numbers[i] to the item `stride` * i after `first`. A list longer than
  // its series goes on into the items that follow; a later step that writes
  // those replaces them.
  void PutList(LayoutItem first, const std::vector<int>& numbers, int stride = 1) {
    for (size_t i = 0; i < numbers.size(); ++i) {
      Put(ItemAfter(first, stride * static_cast<int>(i)), numbers[i]);
    }
  }
  // A start line or a column move worked out as `value` from omr.ini line
  // `line`: below 0 it would wrap round to a mark far away, so the file is
  // refused.
  Number NotBelowZero(LayoutItem item, Number value, int line, const std::string& how) {
    if (value < 0 && error_.empty()) {
      error_ = "omr.ini 파일의 " + std::to_string(line) + "행 값으로 계산한 " + Label(item) +
               " 이 0 보다 작습니다 (" + how + " = " + std::to_string(value) +
               ").\n\n파일을 확인하십시오. 카드리더기 설정은 가져오지 않았습니다.";
    }
    return value;
  }

 private:
  static uint8_t Low8(Number value) { return static_cast<uint8_t>(value & 0xff); }
  std::string Label(LayoutItem item) const {
    const size_t index = static_cast<size_t>(item.number - 1);
    return index < labels_.size() ? labels_[index].label : "";
  }

  const OldSettingsLines& lines_;
  std::span<const LayoutItemText> labels_;
  RecordBytes bytes_{};
  std::string error_;
};

// The sensitivity (byte 6) and the rest of the record stay as they are.
RecordBytes ReaderRecord(const OldSettingsLines& lines, const RecordBytes& current) {
  RecordBytes record = current;
  record[0] = static_cast<uint8_t>(ReaderType(lines.Value(kReaderModelLine)));
  for (const ReaderLineSetting& setting : kReaderLineSettings) {
    const int value = lines.Value(setting.line);
    record[setting.byte] = static_cast<uint8_t>(value < setting.same_choices ? value : 0);
  }
  return record;
}

// The settings both layouts get: five options per question and several
// point marks added up; every other setting is its first choice.
void PutCommonSettings(OldLayoutBuilder& b, LayoutSetting option_count, LayoutSetting point_marks) {
  b.Put(option_count, 1);
  b.Put(point_marks, 1);
}

// The point marks of written-answer questions in one block: the question
// count, the integer marks and, when the old file says so, the decimal marks
// right after them on the same line.
struct WrittenPointItems {
  LayoutItem count, blocks, per_block, column_move, line_move;
  const PointMarkItems& integer;
  const PointMarkItems& decimal;
};
// The old file's line numbers of the same.
struct WrittenPointLines {
  int count, used, column, line, integer_points, decimal_used, decimal_points;
};

void PutWrittenPointMarks(OldLayoutBuilder& b, const WrittenPointItems& items,
                          const WrittenPointLines& at) {
  const Number count = b.L(at.count);
  if (count <= 0 || b.L(at.used) <= 0) return;
  b.Put(items.count, count);
  b.Put(items.blocks, 1);
  b.Put(items.per_block, count);
  b.Put(items.column_move, 0);
  b.Put(items.line_move, 0);
  const Number column = b.L(at.column);
  const Number line = b.L(at.line);
  const std::vector<int> marks = b.List(at.integer_points);
  const Number mark_count = static_cast<Number>(marks.size());
  b.PutField(items.integer.start, column, line);
  b.Put(items.integer.total, mark_count);
  b.Put(items.integer.rows, 1);
  b.Put(items.integer.per_row, mark_count);
  b.PutList(items.integer.points[0], marks);
  if (column > 0 && b.L(at.decimal_used) > 0) {
    const std::vector<int> decimal = b.List(at.decimal_points);
    b.PutField(items.decimal.start, column + mark_count, line);
    b.Put(items.decimal.total, static_cast<int>(decimal.size()));
    b.Put(items.decimal.rows, 1);
    b.Put(items.decimal.per_row, static_cast<int>(decimal.size()));
    b.PutList(items.decimal.points[0], decimal);
  }
}

RecordBytes AnswerKeyRecord(const OldSettingsLines& lines, bool high_school, std::string& error) {
  namespace items = answer_key_items;
  OldLayoutBuilder b(lines, kAnswerKeyLayoutItems);
  PutCommonSettings(b, items::kOptionCountSetting, items::kPointMarksSetting);
  b.Put(kCardColumnsItem, b.L(8));
  if (high_school) {
    b.PutField(items::kDepartment, b.L(15), b.L(13));
    b.Put(items::kDepartmentCount, b.L(14) > 0 ? 9 : 0);
  }
  b.PutField(items::kGrade, b.L(18), b.L(16));
  b.PutField(items::kSubject, b.L(21), b.L(19));
  b.Put(items::kAnswers.column, b.L(24));
  b.Put(items::kAnswers.line, b.L(22));

  // The answers in blocks of equal length, one start column per block.
  const Number per_block = b.L(23);
  const std::vector<int> block_columns = b.List(126);
  const Number blocks = static_cast<Number>(block_columns.size());
  b.Put(items::kQuestionCount, blocks * per_block);
  b.Put(items::kQuestionSkipColumn, 0);
  b.Put(items::kQuestionSkipLine, 0);
  b.Put(items::kBlockCount, blocks);
  b.Put(items::kQuestionsPerBlock, per_block);
  Number block_move = 0;
  if (blocks > 1) {
    block_move =
        b.NotBelowZero(items::kBlockColumnMove, block_columns[1] - block_columns[0], 126,
                       std::to_string(block_columns[1]) + " - " + std::to_string(block_columns[0]));
  }
  b.Put(items::kBlockColumnMove, block_move);
  b.Put(items::kBlockLineMove, 0);
  b.Put(items::kGroupsPerBlock, 1);
  b.Put(items::kQuestionsPerGroup, per_block);
  b.Put(items::kGroupColumnMove, 0);
  b.Put(items::kGroupLineMove, 0);

  // Full marks: the decimal digit stands two columns right of the integer part.
  struct FullMarks {
    const ScoreFieldItems& field;
    int column_line, line_line, decimal_line;
  };
  for (const FullMarks& f : {FullMarks{items::kWrittenFullMarks, 33, 31, 119},
                             FullMarks{items::kOtherFullMarks, 36, 34, 120}}) {
    const Number column = b.L(f.column_line);
    const Number line = b.L(f.line_line);
    b.PutField(f.field.integer, column, line);
    if (column > 0 && b.L(f.decimal_line) == 1) b.PutField(f.field.decimal, column + 2, line);
  }

  // Points per question: integer point marks, then the decimal ones right after them.
  const Number points_column = b.L(27);
  const Number points_line = b.L(25);
  const std::vector<int> points = b.List(112);
  const Number point_count = static_cast<Number>(points.size());
  b.PutField(items::kIntegerPoints.start, points_column, points_line);
  b.Put(items::kIntegerPoints.count, point_count);
  b.PutList(items::kIntegerPoints.points[0], points);
  if (points_column > 0 && b.L(113) > 0) {
    const std::vector<int> decimal = b.List(114);
    b.PutField(items::kDecimalPoints.start, points_column + point_count, points_line);
    b.Put(items::kDecimalPoints.count, static_cast<int>(decimal.size()));
    b.PutList(items::kDecimalPoints.points[0], decimal);
  }

  b.Put(items::kOrMarks.column, b.L(39));
  b.Put(items::kOrMarks.line, b.L(37));

  PutWrittenPointMarks(
      b,
      {items::kWrittenItemCount, items::kWrittenBlockCount, items::kWrittenItemsPerBlock,
       items::kWrittenBlockColumnMove, items::kWrittenBlockLineMove,
       items::kWrittenIntegerPointMarks, items::kWrittenDecimalPointMarks},
      {29, 115, 30, 28, 116, 117, 118});
  error = b.error();
  return b.bytes();
}

RecordBytes StudentRecord(const OldSettingsLines& lines, bool high_school, std::string& error) {
  namespace items = student_items;
  OldLayoutBuilder b(lines, kStudentLayoutItems);
  PutCommonSettings(b, items::kOptionCountSetting, items::kPointMarksSetting);
  b.Put(kCardColumnsItem, b.L(7));

  // The absence marks share a column; the old file gives the line of the
  // first, and the others lie 1, 3, 4 and 5 lines above it.
  const Number absence_column = b.L(69);
  const Number absence_line = b.L(67);
  if (absence_column > 0 && absence_line > 0) {
    constexpr int kLinesAbove[] = {0, 1, 3, 4, 5};
    static_assert(std::size(kLinesAbove) == std::size(items::kAbsenceMarks));
    for (size_t i = 0; i < std::size(kLinesAbove); ++i) {
      const CellItems& cell = items::kAbsenceMarks[i].cell;
      b.Put(cell.column, absence_column);
      b.Put(cell.line,
            b.NotBelowZero(cell.line, absence_line - kLinesAbove[i], 67,
                           std::to_string(absence_line) + " - " + std::to_string(kLinesAbove[i])));
    }
  }
  if (high_school) {
    b.PutField(items::kDepartment, b.L(42), b.L(40));
    b.Put(items::kDepartmentCount, b.L(41) > 0 ? 9 : 0);
  }
  b.PutField(items::kGrade, b.L(45), b.L(43));
  b.PutField(items::kClass, b.L(48), b.L(46));
  b.Put(items::kClassDigits, b.L(139));
  b.Put(items::kClassFirstDigitMarks, 10);
  b.PutField(items::kNumber, b.L(51), b.L(49));
  b.PutField(items::kSubject, b.L(54), b.L(52));

  // The answers in blocks on one line, one start column per block.
  const Number per_block = b.L(56);
  const Number block_line = b.L(55);
  const std::vector<int> block_columns = b.List(124);
  const Number blocks = static_cast<Number>(block_columns.size());
  b.Put(items::kQuestionCount, per_block * blocks);
  b.Put(items::kQuestionSkipColumn, 0);
  b.Put(items::kQuestionSkipLine, 0);
  b.Put(items::kQuestionsPerBlock, per_block);
  b.PutList(items::kAnswerBlocks[0].column, block_columns, 2);
  b.PutList(items::kAnswerBlocks[0].line,
            std::vector<int>(block_columns.size(), static_cast<int>(block_line)), 2);

  // Scores: the decimal digit stands two columns right of the integer part.
  struct Score {
    const ScoreFieldItems& field;
    int column_line, line_line;
  };
  for (const Score& s : {Score{items::kWrittenScore, 63, 61}, Score{items::kOtherScore, 66, 64}}) {
    const Number column = b.L(s.column_line);
    const Number line = b.L(s.line_line);
    b.PutField(s.field.integer, column, line);
    if (column > 0 && b.L(106) == 1) b.PutField(s.field.decimal, column + 2, line);
  }

  PutWrittenPointMarks(
      b,
      {items::kScoredQuestionCount, items::kScoredBlockCount, items::kScoredQuestionsPerBlock,
       items::kScoredBlockColumnMove, items::kScoredBlockLineMove, items::kIntegerPointMarks,
       items::kDecimalPointMarks},
      {59, 107, 60, 58, 108, 109, 110});
  error = b.error();
  return b.bytes();
}

}  // namespace

OldSettingsRecords BuildOldSettingsRecords(const OldSettingsLines& lines, bool high_school,
                                           const OldSettingsChoice& choice,
                                           const RecordBytes& current_reader) {
  OldSettingsRecords records;
  if (choice.reader) records.reader = ReaderRecord(lines, current_reader);
  if (choice.answer_key && records.ok()) {
    records.answer_key = AnswerKeyRecord(lines, high_school, records.error);
  }
  if (choice.student && records.ok()) {
    records.student = StudentRecord(lines, high_school, records.error);
  }
  if (!records.ok()) {
    records.reader.reset();
    records.answer_key.reset();
    records.student.reset();
  }
  return records;
}

OldSettingsRecords ConvertOldSettings(std::string_view text, bool high_school,
                                      const OldSettingsChoice& choice,
                                      const RecordBytes& current_reader) {
  OldSettingsLines lines = OldSettingsLines::Read(text);
  if (std::optional<std::string> wrong = lines.FitToSchool(high_school)) {
    OldSettingsRecords refused;
    refused.error = *wrong;
    return refused;
  }
  return BuildOldSettingsRecords(lines, high_school, choice, current_reader);
}

}  // namespace tallyo
