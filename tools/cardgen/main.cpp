// cardgen: prepares a demo program folder and writes stacks of generated
// student cards as sheet files for the reader simulator.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/demo_program_folder.h"
#include "core/files.h"
#include "core/layout_record.h"
#include "core/record_file.h"
#include "tools/cardgen/student_card_marks.h"
#include "tools/cardgen/student_card_stack.h"
#include "tools/sheet_file/sheet_file.h"

namespace {

using tallyo::LayoutRecord;
using tallyo::cardgen::CardFault;

const char kUsage[] =
    "usage:\n"
    "  cardgen demo-folder FOLDER [--school-kind 0|1]\n"
    "      creates FOLDER with varnel.cfg and CARD.CFG (demo reader settings and\n"
    "      student layout) where they are missing\n"
    "  cardgen stack --out FILE [--folder FOLDER] [--count N] [--seed S]\n"
    "                [--faults FRACTION] [--grade G] [--department D] [--subject S]\n"
    "                [--per-class P] [--list]\n"
    "      writes N student cards of FOLDER's student layout (CARD.CFG record 4;\n"
    "      the demo layout without --folder) as a sheet file; --list prints one\n"
    "      line per card: sheet, class, number, fault\n";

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

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

bool ParseInt(const char* text, long low, long high, int& value) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < low || v > high) return false;
  value = static_cast<int>(v);
  return true;
}

int DemoFolder(const std::vector<std::string>& args) {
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
  return tallyo::PrepareDemoProgramFolder(WithSlash(args[0]), school_kind) ? 0 : 1;
}

bool LoadStudentLayout(const std::string& folder, LayoutRecord& layout) {
  std::string path = WithSlash(folder) + "CARD.CFG";
  if (!tallyo::IsFilePresent(path)) {
    std::fprintf(stderr, "cardgen: %s is missing\n", path.c_str());
    return false;
  }
  tallyo::RecordFile file(path, tallyo::kRecordSize, layout.bytes.data());
  file.Open();
  bool ok = file.ReadRecord(tallyo::kStudentLayoutRecord) == 1;
  if (!ok) std::fprintf(stderr, "cardgen: %s has no student layout (record 4)\n", path.c_str());
  return ok;
}

int Stack(const std::vector<std::string>& args) {
  tallyo::cardgen::StackOptions options;
  std::string out;
  std::string folder;
  bool list = false;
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
    int seed = 0;
    bool ok = true;
    if (name == "--out") {
      out = value;
    } else if (name == "--folder") {
      folder = value;
    } else if (name == "--count") {
      ok = ParseInt(value, 0, 100000, options.count);
    } else if (name == "--seed") {
      ok = ParseInt(value, 0, 2147483647, seed);
      options.seed = static_cast<uint64_t>(seed);
    } else if (name == "--faults") {
      char* end = nullptr;
      options.fault_fraction = std::strtod(value, &end);
      ok = end != value && *end == '\0' && options.fault_fraction >= 0 &&
           options.fault_fraction <= 1;
    } else if (name == "--grade") {
      ok = ParseInt(value, 1, 3, options.grade);
    } else if (name == "--department") {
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

  LayoutRecord layout = tallyo::DemoStudentLayout();
  if (!folder.empty() && !LoadStudentLayout(folder, layout)) return 1;
  std::vector<tallyo::cardgen::GeneratedCard> stack =
      tallyo::cardgen::GenerateStudentCardStack(layout, options);
  std::vector<tallyo::Sheet> sheets;
  sheets.reserve(stack.size());
  for (const auto& card : stack) sheets.push_back(MarkStudentCard(layout, card.content));
  if (!tallyo::WriteSheetFile(out, sheets)) {
    std::fprintf(stderr, "cardgen: cannot write %s\n", out.c_str());
    return 1;
  }
  if (list) {
    for (size_t i = 0; i < stack.size(); ++i) {
      const auto& card = stack[i].content;
      std::printf("%zu %d %d %s\n", i + 1, card.class_number, card.number,
                  FaultName(stack[i].fault));
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return std::fputs(kUsage, stderr), 2;
  std::string command = args.front();
  args.erase(args.begin());
  if (command == "demo-folder") return DemoFolder(args);
  if (command == "stack") return Stack(args);
  std::fputs(kUsage, stderr);
  return 2;
}
