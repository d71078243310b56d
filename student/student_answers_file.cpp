/*
 * Writes the student answers upload file. A file name is proposed from the selection and the
 * current time. SaveUploadFile writes one comma-separated "B" line per card row into the upload
 * folder, each line built by StudentAnswersLine. The list is reset after a completed save, or when
 * there were no cards.
 */
#include "student/student_answers_file.h"

#include <algorithm>

#include "core/absence.h"
#include "core/answer_values.h"
#include "core/files.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/upload_file.h"

namespace tallyo {
namespace {

// Every line carries exactly 60 answer fields; those past the list's question count stay blank.
constexpr int kFileAnswerFields = 60;

// A score field from a value in hundredths. Negative values, which no entered
// card holds, write 0.
std::string ScoreField(int value) {
  return "," + ScoreToText(std::max(value, 0));
}

}  // namespace

std::string ProposedStudentAnswersFileName(const StudentSelection& selection, int school_kind,
                                           const std::tm& local_time) {
  std::string name = FormatText("학생답안_%d학년", selection.grade);
  // Only school kind 1 puts the department text into the name.
  if (school_kind == 1) name += FormatText("_%s학과", selection.department_text.c_str());
  name += FormatText("_%02d과목", selection.subject);
  // Spaces are removed from the whole name, including any inside the department text.
  RemoveChar(name, ' ');
  return name + UploadFileNameEnding(local_time);
}

std::string StudentAnswersLine(const StudentCardList& list, int row,
                               const StudentSelection& selection, int school_kind) {
  const StudentCard& card = list.Card(row);
  int n = list.QuestionCount();
  int k = list.ScoreCount();
  int absence = AbsenceUploadCode(card.absence);
  std::string line = FormatText("B,%d", row);
  if (school_kind == 1) line += "," + selection.department_text;
  line += FormatText(",%d,%02d,%02d", selection.grade, card.class_no, card.number);
  line += FormatText(",%02d,%d,%d,%d", selection.subject, absence, 1, kFileAnswerFields);
  for (int i = 1; i <= kFileAnswerFields; ++i) {
    int answer_set = 0;
    // Only options 1..5 exist on a card.
    if (i <= n && absence == 0) answer_set = card.answers[static_cast<size_t>(i - 1)] & 0x1F;
    line += ",";
    if (answer_set != 0) line += AnswerSetToCsv(answer_set);
  }
  if (k >= 1) {
    // The range runs from 1 to k. For example, k = 3 writes ",1,3" and then three score fields.
    line += FormatText(",%d,%d", 1, k);
    for (int j = 1; j <= k; ++j) {
      if (absence > 0) {
        line += ",";
      } else {
        bool scored = j <= card.scored_count;
        // Stored scores are multiplied by 10 to give hundredths, so 15 is written as
        // ScoreField(150). Positions past scored_count write 0.
        line += ScoreField(scored ? 10 * card.per_question_scores[static_cast<size_t>(j - 1)] : 0);
      }
    }
  } else {
    // An empty placeholder keeps "range end - range start + 1" score fields after the range.
    line += ",0,0,";
  }
  // A total that is missing, as when it was ignored while reading, is written as 0.
  line += ScoreField(card.written_total.value_or(0));
  line += ScoreField(card.other_score.value_or(0));
  return line;
}

bool SaveStudentAnswersFile(StudentCardList& list, const StudentSelection& selection) {
  const FilePath folder = UploadFolder();
  // An empty list skips the dialog: it is reset, and the call reports that the screen may reset.
  if (list.Count() == 0) {
    list.Reset();
    return true;
  }
  const std::optional<FilePath> path =
      SaveUploadFile(folder, ProposedStudentAnswersFileName(selection, SchoolKind, LocalTimeNow()),
                     [&](TextFileWriter& writer) {
                       for (int row = 1; row <= list.Count(); ++row) {
                         writer.Write(StudentAnswersLine(list, row, selection, SchoolKind) + "\n");
                       }
                     });
  // A cancelled dialog or a file that did not reach the disk whole keeps the cards.
  if (!path) return false;

  // The count is taken before the list is emptied below.
  ShowNotice(FormatText("%s\n\n위 파일에 %d 명 저장 완료", path->UserText().c_str(), list.Count()));
  list.Reset();
  return true;
}

}  // namespace tallyo
