// cardgen: prepares a demo program folder and writes student, answer-key
// and score cards - seeded random stacks or one card of given contents - as
// sheet files for the reader simulator.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/answer_values.h"
#include "core/card_kinds.h"
#include "core/files.h"
#include "core/layout_items.h"
#include "core/layout_record.h"
#include "core/record_file.h"
#include "tools/cardgen/answer_key_commands.h"
#include "tools/cardgen/command_line.h"
#include "tools/cardgen/score_commands.h"
#include "tools/cardgen/student_card_marks.h"
#include "tools/cardgen/student_card_stack.h"
#include "tools/demo/demo_program_folder.h"
#include "tools/sheet_file/sheet_file.h"

namespace {

using tallyo::LayoutRecord;
using tallyo::cardgen::CardFault;
using tallyo::cardgen::CommaFields;
using tallyo::cardgen::DigitFault;
using tallyo::cardgen::DigitField;
using tallyo::cardgen::LoadLayout;
using tallyo::cardgen::ParseInt;
using tallyo::cardgen::ParseTenths;
using tallyo::cardgen::StudentCardContent;
using tallyo::cardgen::WithSlash;
using tallyo::cardgen::WriteSheets;

// Usage of the student-card and demo-folder commands. main prints it together with the answer-key
// and score usage texts.
const char kUsage[] =
    "usage:\n"
    "  cardgen demo-folder FOLDER [--school-kind 0|1]\n"
    "      creates FOLDER with varnel.cfg and CARD.CFG (demo reader settings and\n"
    "      card layouts) where they are missing\n"
    "  cardgen stack --out FILE [--folder FOLDER] [--count N] [--seed S]\n"
    "                [--faults FRACTION] [--grade G] [--department D] [--subject S]\n"
    "                [--per-class P] [--list]\n"
    "      writes N student cards of FOLDER's student layout (CARD.CFG record 4;\n"
    "      the demo layout without --folder) as a sheet file; --list prints one\n"
    "      line per card: sheet, class, number, fault\n"
    "  cardgen card --out FILE [--append] [--folder FOLDER] [--grade G]\n"
    "               [--department D] [--subject S] [--class C] [--number N]\n"
    "               [--absence CODE] [--answers LIST] [--written SCORE]\n"
    "               [--other SCORE] [--per-question LIST] [--blank FIELD:DIGIT]...\n"
    "               [--two-marks FIELD:DIGIT]... [--stray COLUMN,LINE]...\n"
    "      writes one card (added to FILE with --append): CODE -2 공결, -3 병결,\n"
    "      -7 상고결, -4 무단결, -6 기타결; answers as option digits per question,\n"
    "      comma-separated (\"1,3,13,,5\": question 3 has options 1 and 3, question 4\n"
    "      none); scores in points (12.5); per-question scores in points,\n"
    "      comma-separated; FIELD grade, department, subject, class, number,\n"
    "      written or other, DIGIT from 0 (scores: 0 tens, 1 units, 2 tenths)\n";

// Names printed by the stack command's --list, one per CardFault. "?" is returned only for a value
// outside the listed ones.
const char* FaultName(CardFault fault) {
  switch (fault) {
    case CardFault::kNone:
      return "-";
    case CardFault::kBlankClassDigit:
      return "blank-class-digit";
    case CardFault::kTwoMarksNumber:
      return "two-marks-number";
    case CardFault::kBlankScoreTens:
      return "blank-score-tens";
    case CardFault::kBlankSubject:
      return "blank-subject";
    case CardFault::kAbsentWithAnswers:
      return "absent-with-answers";
    case CardFault::kTwoPointMarks:
      return "two-point-marks";
    case CardFault::kSeveralOptions:
      return "several-options";
    case CardFault::kStrayMark:
      return "stray-mark";
    case CardFault::kDuplicateKey:
      return "duplicate-key";
  }
  return "?";
}

int DemoFolder(const std::vector<std::string>& args) {
  // The folder must come first. Every later argument must be --school-kind followed by 0 or 1;
  // anything else ends the command with status 2.
  if (args.empty()) return std::fputs(kUsage, stderr), 2;
  int school_kind = 0;
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--school-kind" && i + 1 < args.size() &&
        ParseInt(args[i + 1].c_str(), 0, 1, school_kind)) {
      ++i;
    } else {
      std::fprintf(stderr, "cardgen: bad argument %s\n%s", args[i].c_str(), kUsage);
      return 2;
    }
  }
  // The path gets a trailing '/' before use. The result is 0 when the folder is prepared and 1
  // otherwise.
  return tallyo::PrepareDemoProgramFolder(tallyo::FilePath(WithSlash(args[0])), school_kind) ? 0
                                                                                             : 1;
}

int Stack(const std::vector<std::string>& args) {
  tallyo::cardgen::StackOptions options;
  std::string out;
  std::string folder;
  bool list = false;
  // Unlike the answer-key commands, this parses in one pass. --list stands alone, every other name
  // takes the next argument as its value, and values are checked as they come, so the first bad
  // one stops the command with status 2.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--list") {
      list = true;
      continue;
    }
    if (i + 1 >= args.size()) {
      std::fprintf(stderr, "cardgen: %s needs a value\n%s", name.c_str(), kUsage);
      return 2;
    }
    const char* value = args[++i].c_str();
    bool ok = true;
    // ParseStackOption checks --count, --seed and --faults. Its nullopt means the name is none of
    // them, and the chain below tries the rest.
    if (std::optional<bool> common = ParseStackOption(name, value, options)) {
      ok = *common;
    } else if (name == "--out") {
      out = value;
    } else if (name == "--folder") {
      folder = value;
    } else if (name == "--grade") {
      ok = ParseInt(value, 1, 3, options.grade);
    } else if (name == "--department") {
      // Here department and subject accept 0..99, while the answer-key stack takes departments
      // 1..30 and first subjects 1..99.
      ok = ParseInt(value, 0, 99, options.department);
    } else if (name == "--subject") {
      ok = ParseInt(value, 0, 99, options.subject);
    } else if (name == "--per-class") {
      ok = ParseInt(value, 1, 99, options.students_per_class);
    } else {
      ok = false;
    }
    if (!ok) {
      std::fprintf(stderr, "cardgen: bad argument %s %s\n%s", name.c_str(), value, kUsage);
      return 2;
    }
  }
  if (out.empty()) return std::fputs(kUsage, stderr), 2;

  // The demo layout is kept only when no --folder is given. A folder whose CARD.CFG is missing or
  // lacks the record stops the command with status 1, after LoadLayout's message.
  LayoutRecord layout = tallyo::DemoStudentLayout();
  if (!folder.empty() && !LoadLayout(folder, tallyo::CardKindId::kStudent, layout)) return 1;
  std::vector<tallyo::cardgen::GeneratedCard> stack =
      tallyo::cardgen::GenerateStudentCardStack(layout, options);
  std::vector<tallyo::Sheet> sheets;
  sheets.reserve(stack.size());
  for (const auto& card : stack) sheets.push_back(MarkStudentCard(layout, card.content));
  // The file is always rewritten with just these sheets, and the --list output follows only after
  // a successful write.
  if (WriteSheets(out, false, sheets) != 0) return 1;
  if (list) {
    for (size_t i = 0; i < stack.size(); ++i) {
      const auto& card = stack[i].content;
      // One line per card: the sheet number counted from 1, the class and the number as plain
      // integers, and the fault name.
      std::printf("%zu %d %d %s\n", i + 1, card.class_number, card.number,
                  FaultName(stack[i].fault));
    }
  }
  return 0;
}

// Uses the same FIELD:DIGIT form as the answer-key command, with the student card's fields, so
// "number:0" gives kNumber and digit 0. The digit is limited to 0..2, and a name not in the table
// refuses the value.
bool ParseDigitFault(const std::string& text, DigitFault::Kind kind, DigitFault& fault) {
  static const std::pair<const char*, DigitField> kFields[] = {
      {"grade", DigitField::kGrade},     {"department", DigitField::kDepartment},
      {"subject", DigitField::kSubject}, {"class", DigitField::kClass},
      {"number", DigitField::kNumber},   {"written", DigitField::kWrittenScore},
      {"other", DigitField::kOtherScore}};
  size_t colon = text.find(':');
  if (colon == std::string::npos) return false;
  std::string name = text.substr(0, colon);
  for (const auto& [field_name, field] : kFields) {
    if (name == field_name && ParseInt(text.c_str() + colon + 1, 0, 2, fault.digit)) {
      fault.field = field;
      fault.kind = kind;
      return true;
    }
  }
  return false;
}

// Applies one option of the card command; false when its value is bad.
bool ApplyCardOption(const std::string& name, const std::string& value, const LayoutRecord& layout,
                     StudentCardContent& card) {
  const char* text = value.c_str();
  if (name == "--grade") return ParseInt(text, 1, 3, card.grade);
  if (name == "--department") return ParseInt(text, 0, 99, card.department);
  if (name == "--subject") return ParseInt(text, 0, 99, card.subject);
  if (name == "--class") return ParseInt(text, 0, 99, card.class_number);
  if (name == "--number") return ParseInt(text, 0, 99, card.number);
  if (name == "--absence") {
    // No absence, or the kind of one of the student card's absence marks.
    if (value == "0") {
      card.absence = tallyo::kNoAbsence;
      return true;
    }
    // Only the exact text "0" means no absence. Any other value must lie in -7..-2 and must also
    // equal the absence of one of the student card's absence marks, so a value in that range that
    // no mark carries is refused.
    if (!ParseInt(text, -7, -2, card.absence)) return false;
    for (const auto& mark : tallyo::student_items::kAbsenceMarks) {
      if (mark.absence == card.absence) return true;
    }
    return false;
  }
  if (name == "--written" || name == "--other") {
    int tenths = 0;
    // Scores are held in tenths, so "12.5" becomes 125 and the limit of 999 caps a score at 99.9
    // points.
    if (!ParseTenths(value, tenths) || tenths > 999) return false;
    (name == "--written" ? card.written_score : card.other_score) = tenths;
    return true;
  }
  if (name == "--answers") {
    std::vector<std::string> fields = CommaFields(value);
    // Field q is question q, counted from 0, and each field may contain only the characters 1 to
    // 5. More fields than the card has questions refuses the option.
    if (fields.size() > card.answers.size()) return false;
    for (size_t q = 0; q < fields.size(); ++q) {
      if (fields[q].find_first_not_of("12345") != std::string::npos) return false;
      card.answers[q] = tallyo::AnswerSetFromDigits(fields[q]);
    }
    return true;
  }
  if (name == "--per-question") {
    std::vector<std::string> fields = CommaFields(value);
    // An empty entry leaves that question's marks as they were. Otherwise PointMarksForScore turns
    // the score in tenths into marks, and a score the layout cannot make is reported and refused.
    if (fields.size() > card.integer_point_marks.size()) return false;
    for (size_t q = 0; q < fields.size(); ++q) {
      if (fields[q].empty()) continue;  // no marks
      int tenths = 0;
      if (!ParseTenths(fields[q], tenths)) return false;
      auto marks = tallyo::cardgen::PointMarksForScore(layout, tenths);
      if (!marks) {
        std::fprintf(stderr, "cardgen: the layout's point marks cannot make %s\n",
                     fields[q].c_str());
        return false;
      }
      card.integer_point_marks[q] = marks->first;
      card.decimal_point_marks[q] = marks->second;
    }
    return true;
  }
  if (name == "--blank" || name == "--two-marks") {
    DigitFault fault;
    auto kind = name == "--blank" ? DigitFault::Kind::kBlank : DigitFault::Kind::kTwoMarks;
    // Faults accumulate, so several digits can be left blank or marked twice on one card.
    if (!ParseDigitFault(value, kind, fault)) return false;
    card.digit_faults.push_back(fault);
    return true;
  }
  if (name == "--stray") {
    std::vector<std::string> fields = CommaFields(value);
    tallyo::cardgen::CellPosition cell;
    if (fields.size() != 2 || !ParseInt(fields[0].c_str(), 1, tallyo::kSheetColumns, cell.column) ||
        !ParseInt(fields[1].c_str(), 1, tallyo::kSheetLines, cell.line)) {
      return false;
    }
    card.stray_marks.push_back(cell);
    return true;
  }
  // Any other name is refused, including stack-only options such as --seed.
  return false;
}

int Card(const std::vector<std::string>& args) {
  std::string out;
  std::string folder;
  bool append = false;
  std::vector<std::pair<std::string, std::string>> card_options;
  // --out and --folder are taken here. The other options are kept in order and applied once the
  // layout is known, since --per-question needs the layout's point marks.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--append") {
      append = true;
    } else if (i + 1 >= args.size()) {
      std::fprintf(stderr, "cardgen: %s needs a value\n%s", args[i].c_str(), kUsage);
      return 2;
    } else if (args[i] == "--out") {
      out = args[++i];
    } else if (args[i] == "--folder") {
      folder = args[++i];
    } else {
      card_options.emplace_back(args[i], args[i + 1]);
      ++i;
    }
  }
  if (out.empty()) return std::fputs(kUsage, stderr), 2;

  LayoutRecord layout = tallyo::DemoStudentLayout();
  if (!folder.empty() && !LoadLayout(folder, tallyo::CardKindId::kStudent, layout)) return 1;
  StudentCardContent card;
  for (const auto& [name, value] : card_options) {
    // A rejected option prints its name and value with the usage. Options are applied in order, so
    // a later repeat overrides an earlier one.
    if (!ApplyCardOption(name, value, layout, card)) {
      std::fprintf(stderr, "cardgen: bad argument %s %s\n%s", name.c_str(), value.c_str(), kUsage);
      return 2;
    }
  }

  // With --append, the sheets already in the file are kept and this card is added after them.
  return WriteSheets(out, append, {MarkStudentCard(layout, card)});
}

}  // namespace

int main(int argc, char** argv) {
  // Drops the program name, so the first remaining argument is the command.
  std::vector<std::string> args(argv + 1, argv + argc);
  // With no command, all three usage texts are printed and the status is 2.
  if (args.empty()) {
    std::fputs(kUsage, stderr);
    std::fputs(tallyo::cardgen::kAnswerKeyUsage, stderr);
    std::fputs(tallyo::cardgen::kScoreUsage, stderr);
    return 2;
  }
  std::string command = args.front();
  args.erase(args.begin());
  if (command == "demo-folder") return DemoFolder(args);
  if (command == "stack") return Stack(args);
  if (command == "card") return Card(args);
  if (command == "answer-key-stack") return tallyo::cardgen::AnswerKeyStackCommand(args);
  if (command == "answer-key-card") return tallyo::cardgen::AnswerKeyCardCommand(args);
  if (command == "score-stack") return tallyo::cardgen::ScoreStackCommand(args);
  if (command == "score-card") return tallyo::cardgen::ScoreCardCommand(args);
  // An unknown command prints the same three usage texts and also gives status 2.
  std::fputs(kUsage, stderr);
  std::fputs(tallyo::cardgen::kAnswerKeyUsage, stderr);
  std::fputs(tallyo::cardgen::kScoreUsage, stderr);
  return 2;
}
