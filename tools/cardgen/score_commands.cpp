/*
 * Runs cardgen's two score card commands: score-stack builds a seeded stack of score cards, and
 * score-card builds one card from its options. Both split the arguments into name and value pairs
 * with SplitOptions. They take --out and --folder themselves and pass the other options to
 * range-checked parsers; a bad option prints the usage and gives exit status 2. The layout is the
 * demo score layout unless --folder loads one, and a failed load gives status 1. Each card's
 * content becomes a Sheet through MarkScoreCard and is written by WriteSheets, whose nonzero
 * status is returned as it is.
 */
#include "tools/cardgen/score_commands.h"

#include <cstdio>
#include <utility>

#include "tools/cardgen/command_line.h"
#include "tools/cardgen/score_card_marks.h"
#include "tools/cardgen/score_card_stack.h"
#include "tools/demo/demo_program_folder.h"
#include "tools/sheet_file/sheet_file.h"

namespace tallyo::cardgen {

// Printed to stderr after every rejected option and whenever --out is missing, so it is the only
// help either command gives.
const char kScoreUsage[] =
    "  cardgen score-stack --out FILE [--folder FOLDER] [--count N] [--seed S]\n"
    "                      [--faults FRACTION] [--grade G] [--department D]\n"
    "                      [--subject S] [--per-class P] [--list]\n"
    "      writes N score cards of FOLDER's score layout (CARD.CFG record 7; the\n"
    "      demo layout without --folder), the classes one after the other on the\n"
    "      cards of the number groups their P students need; --list prints one\n"
    "      line per card: sheet, class, number group, fault\n"
    "  cardgen score-card --out FILE [--append] [--folder FOLDER] [--grade G]\n"
    "                     [--department D] [--subject S] [--class C] [--group G]\n"
    "                     [--scores LIST] [--blank FIELD:DIGIT]...\n"
    "                     [--two-marks FIELD:DIGIT]...\n"
    "      writes one score card (added to FILE with --append): scores in points\n"
    "      from the card's first student, comma-separated (\"85.5,,100,0,7\": the\n"
    "      second student has no score); FIELD grade, department, subject, class,\n"
    "      group or scoreN for the score of the card's N-th student, DIGIT from 0\n"
    "      (a score: 0 tens, 1 units, 2 tenths)\n";

namespace {

// Gives the fault's name for the --list output, where "-" keeps a card without a fault at four
// fields per line; "?" covers a value that none of the cases match.
const char* FaultName(ScoreCardFault fault) {
  switch (fault) {
    case ScoreCardFault::kNone:
      return "-";
    case ScoreCardFault::kBlankScoreUnits:
      return "blank-score-units";
    case ScoreCardFault::kTwoMarksScore:
      return "two-marks-score";
    case ScoreCardFault::kBlankClassDigit:
      return "blank-class-digit";
    case ScoreCardFault::kClassOutOfRange:
      return "class-out-of-range";
    case ScoreCardFault::kNumberGroupBeyond:
      return "number-group-beyond";
    case ScoreCardFault::kDuplicateCard:
      return "duplicate-card";
  }
  return "?";
}

// Reports the rejected option with its value and the usage, and returns 2, the status every
// argument error in this file ends with.
int BadArgument(const std::string& name, const std::string& value) {
  std::fprintf(stderr, "cardgen: bad argument %s %s\n%s", name.c_str(), value.c_str(), kScoreUsage);
  return 2;
}

// The options of a command as name and value; `flags` take no value.
bool SplitOptions(const std::vector<std::string>& args, std::initializer_list<const char*> flags,
                  std::vector<std::pair<std::string, std::string>>& options) {
  // Arguments are taken pairwise: a name listed in `flags` uses one slot, and any other name takes
  // the next argument as its value whatever it looks like. For example {"--out","a.sht","--list"}
  // gives (--out,a.sht) and (--list,""), while {"--out","--list"} gives out "--list". Names are
  // not checked here, and repeats are kept in order, so for single-valued options the last one
  // wins in the callers. A name left without a value fails the whole split.
  for (size_t i = 0; i < args.size(); ++i) {
    bool flag = false;
    for (const char* name : flags) flag |= args[i] == name;
    if (flag) {
      options.emplace_back(args[i], "");
    } else if (i + 1 < args.size()) {
      options.emplace_back(args[i], args[i + 1]);
      ++i;
    } else {
      std::fprintf(stderr, "cardgen: %s needs a value\n%s", args[i].c_str(), kScoreUsage);
      return false;
    }
  }
  return true;
}

// Splits "FIELD:DIGIT" at the first colon; the digit must lie in 0..2 for every field and is
// checked before the field name. For example "score3:1" gives field kScore, slot 3, digit 1, and
// "class:0" gives kClass, digit 0. A name that is neither a table entry nor "score" followed by a
// slot number returns false.
bool ParseDigitFault(const std::string& text, DigitMark marking, ScoreDigitFault& fault) {
  static const std::pair<const char*, ScoreDigitField> kFields[] = {
      {"grade", ScoreDigitField::kGrade},
      {"department", ScoreDigitField::kDepartment},
      {"subject", ScoreDigitField::kSubject},
      {"class", ScoreDigitField::kClass},
      {"group", ScoreDigitField::kNumberGroup}};
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return false;
  const std::string name = text.substr(0, colon);
  fault.marking = marking;
  if (!ParseInt(text.c_str() + colon + 1, 0, 2, fault.digit)) return false;
  if (name.starts_with("score")) {
    fault.field = ScoreDigitField::kScore;
    // The 5 skips the "score" prefix; what remains is the 1-based slot, from 1 to kScoreCardSlots.
    return ParseInt(name.c_str() + 5, 1, kScoreCardSlots, fault.slot);
  }
  for (const auto& [field_name, field] : kFields) {
    if (name == field_name) {
      fault.field = field;
      return true;
    }
  }
  return false;
}

// Sets one card field from one option and returns false for an unknown name or an out-of-range
// value, which the caller turns into BadArgument. Grade takes 1..3, number group 0..9, and the
// other codes 0..99.
bool ApplyCardOption(const std::string& name, const std::string& value, ScoreCardContent& card) {
  const char* text = value.c_str();
  if (name == "--grade") return ParseInt(text, 1, 3, card.grade);
  if (name == "--department") return ParseInt(text, 0, 99, card.department);
  if (name == "--subject") return ParseInt(text, 0, 99, card.subject);
  if (name == "--class") return ParseInt(text, 0, 99, card.class_number);
  if (name == "--group") return ParseInt(text, 0, 9, card.number_group);
  // Fields go to slots in order from the card's first student. An empty field leaves its slot as
  // it was, and more fields than slots rejects the whole option. A repeated --scores overwrites
  // only the slots it gives values for.
  if (name == "--scores") {
    std::vector<std::string> fields = CommaFields(value);
    if (fields.size() > card.scores.size()) return false;
    for (size_t slot = 0; slot < fields.size(); ++slot) {
      if (fields[slot].empty()) continue;  // no marks
      int tenths = 0;
      // The parsed value is in tenths of a point, so the limit of 1000 admits at most 100 points;
      // a value that fails to parse or exceeds the limit rejects the option.
      if (!ParseTenths(fields[slot], tenths) || tenths > 1000) return false;
      card.scores[slot] = tenths;
    }
    return true;
  }
  // Each occurrence appends one fault, so several faults of either kind can be put on one card, in
  // the order they were given.
  if (name == "--blank" || name == "--two-marks") {
    ScoreDigitFault fault;
    DigitMark marking = name == "--blank" ? DigitMark::kBlank : DigitMark::kTwoMarks;
    if (!ParseDigitFault(value, marking, fault)) return false;
    card.digit_faults.push_back(fault);
    return true;
  }
  return false;
}

}  // namespace

// Each option is first offered to ParseStackOption. It returns no value for names it does not
// handle, and otherwise whether the value was valid. Only names it declines reach the command's
// own cases, and any name still unmatched is rejected. Every option is checked before the missing
// --out is reported.
int ScoreStackCommand(const std::vector<std::string>& args) {
  std::vector<std::pair<std::string, std::string>> options;
  if (!SplitOptions(args, {"--list"}, options)) return 2;
  ScoreStackOptions stack_options;
  std::string out;
  std::string folder;
  bool list = false;
  for (const auto& [name, value] : options) {
    const char* text = value.c_str();
    bool ok = true;
    if (std::optional<bool> common = ParseStackOption(name, text, stack_options)) {
      ok = *common;
    } else if (name == "--list") {
      list = true;
    } else if (name == "--out") {
      out = value;
    } else if (name == "--folder") {
      folder = value;
    } else if (name == "--grade") {
      ok = ParseInt(text, 1, 3, stack_options.grade);
    } else if (name == "--department") {
      ok = ParseInt(text, 0, 99, stack_options.department);
    } else if (name == "--subject") {
      ok = ParseInt(text, 0, 99, stack_options.subject);
    } else if (name == "--per-class") {
      ok = ParseInt(text, 1, 75, stack_options.students_per_class);
    } else {
      ok = false;
    }
    if (!ok) return BadArgument(name, value);
  }
  // The comma expression prints the usage and then returns 2.
  if (out.empty()) return std::fputs(kScoreUsage, stderr), 2;

  LayoutRecord layout = DemoScoreLayout();
  // The demo layout is replaced only when --folder is given. A failed load stops with status 1
  // before anything is generated.
  if (!folder.empty() && !LoadLayout(folder, CardKindId::kScore, layout)) return 1;
  const std::vector<GeneratedScoreCard> stack = GenerateScoreCardStack(layout, stack_options);
  std::vector<Sheet> sheets;
  sheets.reserve(stack.size());
  // One sheet per generated card, in stack order, so the 1-based index printed by --list is the
  // card's sheet number in the file.
  for (const GeneratedScoreCard& card : stack)
    sheets.push_back(MarkScoreCard(layout, card.content));
  // Written without the append flag that score-card can pass. The listing is printed only after a
  // successful write, so a failed write prints no card lines.
  if (int status = WriteSheets(out, false, sheets); status != 0) return status;
  if (list) {
    for (size_t i = 0; i < stack.size(); ++i) {
      std::printf("%zu %d %d %s\n", i + 1, stack[i].content.class_number,
                  stack[i].content.number_group, FaultName(stack[i].fault));
    }
  }
  return 0;
}

// --append, --out and --folder are taken first, and the card options are applied only after the
// --out check and the layout load. As a result a missing --out or a failed load is reported before
// any bad card option.
int ScoreCardCommand(const std::vector<std::string>& args) {
  std::vector<std::pair<std::string, std::string>> options;
  if (!SplitOptions(args, {"--append"}, options)) return 2;
  std::string out;
  std::string folder;
  bool append = false;
  std::vector<std::pair<std::string, std::string>> card_options;
  for (const auto& option : options) {
    if (option.first == "--append") {
      append = true;
    } else if (option.first == "--out") {
      out = option.second;
    } else if (option.first == "--folder") {
      folder = option.second;
    } else {
      card_options.push_back(option);
    }
  }
  if (out.empty()) return std::fputs(kScoreUsage, stderr), 2;

  LayoutRecord layout = DemoScoreLayout();
  if (!folder.empty() && !LoadLayout(folder, CardKindId::kScore, layout)) return 1;
  ScoreCardContent card;
  for (const auto& [name, value] : card_options) {
    if (!ApplyCardOption(name, value, card)) return BadArgument(name, value);
  }

  // One sheet; with --append it is added to FILE instead of replacing its contents.
  return WriteSheets(out, append, {MarkScoreCard(layout, card)});
}

}  // namespace tallyo::cardgen
