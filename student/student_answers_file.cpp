#include "student/student_answers_file.h"

#include "core/absence.h"
#include "core/answer_values.h"
#include "core/files.h"
#include "core/ini_file.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/user_dialogs.h"

namespace tallyo {
namespace {

constexpr const char* kFolderKey = "velmor_csv_file_path";
constexpr int kFileAnswerFields = 60;

// Upload code of the absence kind whose word the row's 결시 cell shows.
int AbsenceCode(std::string_view absence_text) {
  for (const AbsenceKind& kind : AbsenceKinds()) {
    if (absence_text == kind.word) return kind.upload_code;
  }
  return 0;
}

std::string ScoreField(std::string_view cell) {
  return "," + ScoreToText(ScoreFromText(cell));
}

// The folder part of a path, without trailing separators.
std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
  TrimTrailingChar(folder, '/');
  return folder;
}

}  // namespace

std::string StudentAnswersFolder() {
  std::string folder = ReadConfig(kFolderKey, "");
  if (IsBlank(folder) || !IsFolderPresent(folder)) {
    folder = ProgramFolder + "VELMOR";
    if (!IsFolderPresent(folder)) CreateFolder(folder);
  }
  TrimTrailingChar(folder, '/');
  return folder;
}

std::string ProposedStudentAnswersFileName(const StudentSelection& selection, int school_kind,
                                           const std::tm& local_time) {
  std::string name = FormatText("학생답안_%d학년", selection.grade);
  if (school_kind == 1) name += FormatText("_%s학과", selection.department_text.c_str());
  name += FormatText("_%02d과목", selection.subject);
  RemoveChar(name, ' ');
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M", &local_time);
  return name + "_" + stamp + ".CSV";
}

std::string StudentAnswersLine(const StudentCardList& list, int row,
                               const StudentSelection& selection, int school_kind) {
  int n = list.QuestionCount();
  int k = list.ScoreCount();
  int absence = AbsenceCode(list.CellText(row, kStudentAbsenceColumn));
  std::string line = FormatText("B,%d", row);
  if (school_kind == 1) line += "," + selection.department_text;
  line += FormatText(",%d,", selection.grade);
  line.append(list.CellText(row, kStudentClassColumn)).append(",");
  line.append(list.CellText(row, kStudentNumberColumn));
  line += FormatText(",%02d,%d,%d,%d", selection.subject, absence, 1, kFileAnswerFields);
  for (int i = 1; i <= kFileAnswerFields; ++i) {
    int answer_set = 0;
    if (i <= n && absence == 0) {
      answer_set = AnswerSetFromDigits(list.CellText(row, kFirstAnswerColumn + i - 1));
    }
    line += ",";
    if (answer_set != 0) line += AnswerSetToCsv(answer_set);
  }
  if (k >= 1) {
    line += FormatText(",%d,%d", 1, k);
    for (int j = 1; j <= k; ++j) {
      if (absence > 0) {
        line += ",";
      } else {
        line += ScoreField(list.CellText(row, kFirstAnswerColumn + n + j - 1));
      }
    }
  } else {
    // An empty placeholder keeps "range end - range start + 1" score fields after the range.
    line += ",0,0,";
  }
  line += ScoreField(list.CellText(row, kStudentWrittenColumn));
  line += ScoreField(list.CellText(row, kStudentOtherColumn));
  return line;
}

bool SaveStudentAnswersFile(StudentCardList& list, const StudentSelection& selection) {
  std::string folder = StudentAnswersFolder();
  if (list.Count() == 0) {
    list.Reset();
    return true;
  }

  std::time_t now = std::time(nullptr);
  std::tm local_time{};
  localtime_r(&now, &local_time);
  FileDialogRequest request;
  request.title = "저장할 파일명";
  request.filter = "CSV Files (*.CSV)";
  request.default_extension = "CSV";
  request.folder = folder;
  request.file_name =
      folder + "/" + ProposedStudentAnswersFileName(selection, SchoolKind, local_time);
  std::optional<std::string> path = Dialogs().AskSaveFile(request);
  if (!path) return false;

  TextFileWriter writer(*path);
  if (!writer.Open()) return false;
  WriteConfig(kFolderKey, FolderOf(*path));
  for (int row = 1; row <= list.Count(); ++row) {
    writer.Write(StudentAnswersLine(list, row, selection, SchoolKind) + "\n");
  }
  // A file that did not reach the disk whole keeps the cards; the writer has said why.
  if (!writer.Finish()) return false;

  ShowNotice(FormatText("%s\n\n위 파일에 %d 명 저장 완료", path->c_str(), list.Count()));
  list.Reset();
  return true;
}

}  // namespace tallyo
