/*
 * Parses the answer-key commands' arguments and writes their cards as sheet files. Both commands
 * first split the arguments into name-value pairs and bare flags, then resolve --out and the
 * layout (the demo layout, or the one from --folder). The stack command checks every option,
 * builds the cards with GenerateAnswerKeyCardStack and marks each one. The card command applies
 * its options one by one to a single AnswerKeyCardContent, so the layout must be loaded first
 * because departments and point marks are read through it. The exit status is 2 for a bad or
 * missing argument, 1 when the layout cannot be loaded or the file cannot be written, and 0
 * otherwise.
 */
#include "tools/cardgen/answer_key_commands.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "answerkey/answer_key_layout.h"
#include "core/answer_values.h"
#include "core/card_limits.h"
#include "tools/cardgen/answer_key_card_marks.h"
#include "tools/cardgen/answer_key_card_stack.h"
#include "tools/cardgen/command_line.h"
#include "tools/demo/demo_program_folder.h"

namespace tallyo::cardgen {

// Printed after every argument error of these commands. main also prints it, together with the
// other usage texts, when no command or an unknown one is given.
const char kAnswerKeyUsage[] =
    "  cardgen answer-key-stack --out FILE [--folder FOLDER] [--count N] [--seed S]\n"
    "                           [--faults FRACTION] [--grade G] [--department D]\n"
    "                           [--first-subject S] [--list]\n"
    "      writes N answer-key cards of FOLDER's answer-key layout (CARD.CFG record\n"
    "      3; the demo layout without --folder) for subjects S, S+1, ...; --list\n"
    "      prints one line per card: sheet, subject, fault\n"
    "  cardgen answer-key-card --out FILE [--append] [--folder FOLDER] [--grade G]\n"
    "                          [--department D] [--subject S] [--answers LIST]\n"
    "                          [--points LIST] [--or LIST] [--written-full SCORE]\n"
    "                          [--other-full SCORE] [--written-items LIST]\n"
    "                          [--two-point-marks Q] [--decimal-above-nine Q]\n"
    "                          [--blank FIELD:DIGIT]... [--two-marks FIELD:DIGIT]...\n"
    "      writes one answer-key card: D the department code, or with one mark\n"
    "      per department the departments marked (\"1,3\"); answers as option\n"
    "      digits per question (\"2,24,,1\"); points per question in points\n"
    "      (\"2,,2.5\": a question without points takes those of the one before);\n"
    "      --or the questions with the 'OR' mark (\"2,7\"); full marks and the\n"
    "      written items' points in points; FIELD grade, department, subject,\n"
    "      written-full or other-full, DIGIT from 0 (full marks: 0 tens, 1 units,\n"
    "      2 tenths); --two-point-marks and --decimal-above-nine mark question Q\n"
    "      wrongly on purpose\n";

namespace {

// These are the names printed by --list, with "-" for a card without a fault. The "?" after the
// switch is reached only for a value outside the listed enumerators.
const char* FaultName(AnswerKeyFault fault) {
  switch (fault) {
    case AnswerKeyFault::kNone:
      return "-";
    case AnswerKeyFault::kMissingFirstPoints:
      return "missing-first-points";
    case AnswerKeyFault::kTwoPointMarks:
      return "two-point-marks";
    case AnswerKeyFault::kDecimalAboveNine:
      return "decimal-above-nine";
    case AnswerKeyFault::kBlankSubjectDigit:
      return "blank-subject-digit";
    case AnswerKeyFault::kOtherGrade:
      return "other-grade";
    case AnswerKeyFault::kTwoMarksFullMarks:
      return "two-marks-full-marks";
    case AnswerKeyFault::kDuplicateSubject:
      return "duplicate-subject";
  }
  return "?";
}

// Reports a rejected option with its value and the usage, and returns exit status 2 so that
// callers can return it directly.
int BadArgument(const std::string& name, const std::string& value) {
  std::fprintf(stderr, "cardgen: bad argument %s %s\n%s", name.c_str(), value.c_str(),
               kAnswerKeyUsage);
  return 2;
}

// Options as name and value pairs; false when one lacks its value. The flags
// without a value are set in `flags`.
bool SplitOptions(const std::vector<std::string>& args,
                  std::vector<std::pair<std::string, std::string>>& options,
                  std::vector<std::string>& flags) {
  // Only --list and --append stand alone. Every other argument takes the next one as its value,
  // whatever that looks like, so "--count --seed" makes "--seed" the count's value and it is
  // refused later when parsed. Pairs keep their command-line order: OutOf and LayoutOf take the
  // first --out and --folder, while repeated card options are applied in turn, so the last one
  // stays.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--list" || args[i] == "--append") {
      flags.push_back(args[i]);
    } else if (i + 1 >= args.size()) {
      std::fprintf(stderr, "cardgen: %s needs a value\n%s", args[i].c_str(), kAnswerKeyUsage);
      return false;
    } else {
      options.emplace_back(args[i], args[i + 1]);
      ++i;
    }
  }
  return true;
}

bool HasFlag(const std::vector<std::string>& flags, const char* flag) {
  for (const std::string& f : flags) {
    if (f == flag) return true;
  }
  return false;
}

// The layout of --folder, or the demo layout.
bool LayoutOf(const std::vector<std::pair<std::string, std::string>>& options,
              LayoutRecord& layout) {
  // Starts from the demo layout so that, without --folder, the command still has one. Only the
  // first --folder is looked at, and LoadLayout reads the record into this same layout.
  layout = DemoAnswerKeyLayout();
  for (const auto& [name, value] : options) {
    if (name == "--folder") return LoadLayout(value, CardKindId::kAnswerKey, layout);
  }
  return true;
}

bool ParseDigitFault(const std::string& text, DigitMark how, AnswerKeyDigitFault& fault) {
  // Parses FIELD:DIGIT, so "subject:1" gives field kSubject and digit 1. The digit must be 0..2.
  // An unknown field name, a missing colon or a digit outside that range refuses the whole value.
  static const std::pair<const char*, AnswerKeyDigitField> kFields[] = {
      {"grade", AnswerKeyDigitField::kGrade},
      {"department", AnswerKeyDigitField::kDepartment},
      {"subject", AnswerKeyDigitField::kSubject},
      {"written-full", AnswerKeyDigitField::kWrittenFullMarks},
      {"other-full", AnswerKeyDigitField::kOtherFullMarks}};
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return false;
  const std::string name = text.substr(0, colon);
  for (const auto& [field_name, field] : kFields) {
    if (name == field_name && ParseInt(text.c_str() + colon + 1, 0, 2, fault.digit)) {
      fault.field = field;
      fault.how = how;
      return true;
    }
  }
  return false;
}

// Point marks for points in tenths; false (after a message) when the
// layout's marks cannot make them.
bool MarksFor(const PointMarkValues& values, int tenths, uint64_t& integer, uint64_t& decimal) {
  // Failure is reported here, with the points shown as whole and tenths (25 tenths prints as 2.5),
  // so callers only pass false on.
  const auto marks = PointMarksFor(values, tenths, 9);
  if (!marks) {
    std::fprintf(stderr, "cardgen: the layout's point marks cannot make %d.%d\n", tenths / 10,
                 tenths % 10);
    return false;
  }
  integer = marks->first;
  decimal = marks->second;
  return true;
}

// Points per entry of a comma-separated list into point marks; an empty
// entry has no marks.
template <size_t N>
bool ParsePointsList(const std::string& value, const PointMarkValues& values,
                     std::array<uint64_t, N>& integer, std::array<uint64_t, N>& decimal) {
  // Entry i is question or item i, counted from 0. "2,,2.5" sets index 0 to the marks for 20
  // tenths and index 2 to those for 25, and leaves index 1 as it was. A list with more entries
  // than the arrays hold is refused before any entry is set. A bad entry stops the loop with the
  // earlier entries already written.
  const std::vector<std::string> fields = CommaFields(value);
  if (fields.size() > N) return false;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].empty()) continue;
    int tenths = 0;
    if (!ParseTenths(fields[i], tenths) || !MarksFor(values, tenths, integer[i], decimal[i])) {
      return false;
    }
  }
  return true;
}

// Question q (1..60) of an option value.
bool ParseQuestion(const std::string& value, size_t& q) {
  // Questions are numbered from 1 on the command line and from 0 in the card's arrays, so "7"
  // gives index 6.
  int number = 0;
  if (!ParseInt(value.c_str(), 1, kMostQuestions, number)) return false;
  q = static_cast<size_t>(number - 1);
  return true;
}

// Applies one option of the card command; false when its value is bad.
bool ApplyCardOption(const std::string& name, const std::string& value, const LayoutRecord& layout,
                     AnswerKeyCardContent& card) {
  const char* text = value.c_str();
  // OutOf and LayoutOf have already used these before any option is applied, so here they are only
  // accepted.
  if (name == "--folder" || name == "--out") return true;
  if (name == "--grade") return ParseInt(text, 1, 3, card.grade);
  if (name == "--subject") return ParseInt(text, 0, 99, card.subject);
  if (name == "--department") {
    // With department codes, the value is one code, 0..99. Otherwise each comma-separated
    // department, 1..30, sets its own bit: "1,3" gives bits 0 and 2, value 5, and a repeated
    // department changes nothing.
    if (AnswerKeySettingsOf(layout).department_code) return ParseInt(text, 0, 99, card.department);
    card.department = 0;
    for (const std::string& field : CommaFields(value)) {
      int department = 0;
      if (!ParseInt(field.c_str(), 1, 30, department)) return false;
      card.department |= 1 << (department - 1);
    }
    return true;
  }
  if (name == "--answers") {
    const std::vector<std::string> fields = CommaFields(value);
    // Fields give the option digits of each question in order, and each field may contain only the
    // characters 1 to 5. More fields than the card has questions refuses the option.
    if (fields.size() > card.answers.size()) return false;
    for (size_t q = 0; q < fields.size(); ++q) {
      if (fields[q].find_first_not_of("12345") != std::string::npos) return false;
      card.answers[q] = AnswerSetFromDigits(fields[q]);
    }
    return true;
  }
  if (name == "--or") {
    for (const std::string& field : CommaFields(value)) {
      size_t q = 0;
      if (!ParseQuestion(field, q)) return false;
      // Each listed question gets its 'OR' mark. Questions not listed keep whatever an earlier
      // --or set.
      card.or_marks[q] = true;
    }
    return true;
  }
  if (name == "--points") {
    return ParsePointsList(value, QuestionPointValues(layout), card.integer_point_marks,
                           card.decimal_point_marks);
  }
  if (name == "--written-items") {
    return ParsePointsList(value, WrittenItemPointValues(layout), card.written_integer_marks,
                           card.written_decimal_marks);
  }
  if (name == "--written-full" || name == "--other-full") {
    int tenths = 0;
    // Full marks are held in tenths, so the limit of 999 allows up to 99.9 points, although
    // ParseTenths on its own accepts up to 999.9.
    if (!ParseTenths(value, tenths) || tenths > 999) return false;
    (name == "--written-full" ? card.written_full_marks : card.other_full_marks) = tenths;
    return true;
  }
  if (name == "--two-point-marks" || name == "--decimal-above-nine") {
    size_t q = 0;
    if (!ParseQuestion(value, q)) return false;
    const PointMarkValues values = QuestionPointValues(layout);
    const bool integer = name == "--two-point-marks";
    // The part is the integer marks for --two-point-marks and the decimal marks for
    // --decimal-above-nine. With summed marks the value sets every mark of the part (four marks
    // give 0b1111); otherwise it is the first two marks, 0b11. Only question q's marks of that
    // part are replaced.
    const size_t count = (integer ? values.integer : values.decimal).size();
    if (count < 2) {
      std::fprintf(stderr, "cardgen: the layout has fewer than two such point marks\n");
      return false;
    }
    // Two marks where one is allowed; all marks where they add up.
    const uint64_t marks = values.summed ? (uint64_t{1} << count) - 1 : 0b11;
    (integer ? card.integer_point_marks : card.decimal_point_marks)[q] = marks;
    return true;
  }
  if (name == "--blank" || name == "--two-marks") {
    // Both options use the same parsing and differ only in how the digit is marked. Faults
    // accumulate in order, so several digits can be spoiled on one card.
    AnswerKeyDigitFault fault;
    if (!ParseDigitFault(value, name == "--blank" ? DigitMark::kBlank : DigitMark::kTwoMarks,
                         fault)) {
      return false;
    }
    card.digit_faults.push_back(fault);
    return true;
  }
  // Any name not matched above is refused, including the stack command's options.
  return false;
}

// Returns the first --out value, or an empty string when there is none, which both commands treat
// as a missing argument.
std::string OutOf(const std::vector<std::pair<std::string, std::string>>& options) {
  for (const auto& [name, value] : options) {
    if (name == "--out") return value;
  }
  return {};
}

}  // namespace

int AnswerKeyStackCommand(const std::vector<std::string>& args) {
  std::vector<std::pair<std::string, std::string>> options;
  std::vector<std::string> flags;
  // SplitOptions prints its own message, so this returns 2 without calling BadArgument.
  if (!SplitOptions(args, options, flags)) return 2;
  AnswerKeyStackOptions stack_options;
  for (const auto& [name, value] : options) {
    const char* text = value.c_str();
    bool ok = true;
    // The shared options (--count, --seed, --faults) are tried first, and their range checks live
    // in ParseStackOption. The empty branch that follows lets --out and --folder through, since
    // OutOf and LayoutOf read them later.
    if (std::optional<bool> common = ParseStackOption(name, text, stack_options)) {
      ok = *common;
    } else if (name == "--out" || name == "--folder") {
    } else if (name == "--grade") {
      ok = ParseInt(text, 1, 3, stack_options.grade);
    } else if (name == "--department") {
      ok = ParseInt(text, 1, 30, stack_options.department);
    } else if (name == "--first-subject") {
      ok = ParseInt(text, 1, 99, stack_options.first_subject);
    } else {
      ok = false;
    }
    // Every value is checked before the output name or the layout is looked at, so a bad option is
    // reported even when --out is missing.
    if (!ok) return BadArgument(name, value);
  }
  const std::string out = OutOf(options);
  // A comma expression: the usage goes to standard error and the status is 2.
  if (out.empty()) return std::fputs(kAnswerKeyUsage, stderr), 2;
  LayoutRecord layout;
  // LoadLayout has already printed the reason, so this only returns status 1.
  if (!LayoutOf(options, layout)) return 1;

  const std::vector<GeneratedAnswerKeyCard> stack =
      GenerateAnswerKeyCardStack(layout, stack_options);
  std::vector<Sheet> sheets;
  sheets.reserve(stack.size());
  // Sheets are made in stack order, so sheet i+1 in the file is card i of the stack.
  for (const auto& card : stack) sheets.push_back(MarkAnswerKeyCard(layout, card.content));
  // The stack always replaces the whole file, because append is passed as false.
  if (WriteSheets(out, false, sheets) != 0) return 1;
  // Printed only after the file is written, one line per card: the sheet number counted from 1,
  // the subject as two digits (subject 7 prints as 07) and the fault name.
  if (HasFlag(flags, "--list")) {
    for (size_t i = 0; i < stack.size(); ++i) {
      std::printf("%zu %02d %s\n", i + 1, stack[i].content.subject, FaultName(stack[i].fault));
    }
  }
  return 0;
}

int AnswerKeyCardCommand(const std::vector<std::string>& args) {
  std::vector<std::pair<std::string, std::string>> options;
  std::vector<std::string> flags;
  // --list has no meaning for a single card, so it gives status 2.
  if (!SplitOptions(args, options, flags) || HasFlag(flags, "--list")) return 2;
  const std::string out = OutOf(options);
  if (out.empty()) return std::fputs(kAnswerKeyUsage, stderr), 2;
  // The layout is loaded before any option is applied, since departments, question points and
  // written items are read through it.
  LayoutRecord layout;
  if (!LayoutOf(options, layout)) return 1;
  AnswerKeyCardContent card;
  // Options are applied in command-line order, so a repeated option overrides the earlier one for
  // the fields it sets.
  for (const auto& [name, value] : options) {
    if (!ApplyCardOption(name, value, layout, card)) return BadArgument(name, value);
  }
  // With --append, the sheets already in the file are read back and this card is written after
  // them.
  return WriteSheets(out, HasFlag(flags, "--append"), {MarkAnswerKeyCard(layout, card)});
}

}  // namespace tallyo::cardgen
