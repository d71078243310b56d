/*
 * Builds the upload file of entered scores. ProposedScoresFileName gives the default name from the
 * score kind, the selection and the time. StudentScoresLine turns one list row into a
 * comma-separated "C" line. SaveScoresFile hands the row count, that name and a row-writing
 * callback to SaveCardsAsUploadFile. School kind 1 adds the department text to both the name and
 * the line.
 */
#include "scores/student_scores_file.h"

#include <algorithm>

#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/upload_file.h"
#include "scores/score_kinds.h"

namespace tallyo {
namespace {

// The kind's index within the kinds, whatever the screen hands over.
int ScoreKindIndex(int score_kind) {
  // An out-of-range kind such as 7 becomes 3, which keeps the text index in range and the letter
  // at 'D' at most.
  return std::clamp(score_kind, 0, kScoreKindCount - 1);
}

}  // namespace

std::string ProposedScoresFileName(const CardSelection& selection, int score_kind, int school_kind,
                                   const std::tm& local_time) {
  std::string name = kScoreKindTexts[ScoreKindIndex(score_kind)];
  RemoveChar(name, ' ');
  name += FormatText("_%d학년", selection.grade);
  if (school_kind == 1) name += FormatText("_%s학과", selection.department_text.c_str());
  name += FormatText("_%02d과목", selection.subject);
  // Spaces are removed again here because the typed department text can bring new ones in.
  RemoveChar(name, ' ');
  return name + UploadFileNameEnding(local_time);
}

std::string StudentScoresLine(const ScoreCardList& list, int row, const CardSelection& selection,
                              int score_kind, int school_kind) {
  std::string line = FormatText("C,%d", row);
  if (school_kind == 1) line += "," + selection.department_text;
  line +=
      FormatText(",%d,%s,%02d,%c", selection.grade, list.CellText(row, kScoreClassColumn).c_str(),
                 selection.subject, 'A' + ScoreKindIndex(score_kind));
  // Start number, end number and the slots' scores as the row shows them.
  for (int column = kScoreStartColumn; column < list.ColumnCount(); ++column) {
    std::string cell = list.CellText(row, column);
    RemoveChar(cell, ' ');
    line += "," + cell;
  }
  return line;
}

bool SaveScoresFile(const ScoreCardList& list, const CardSelection& selection, int score_kind) {
  if (list.Count() == 0) return false;
  return SaveCardsAsUploadFile(
      list.Count(), ProposedScoresFileName(selection, score_kind, SchoolKind, LocalTimeNow()), "줄",
      [&](TextFileWriter& writer) {
        // List rows count from 1, and each row's number is written as the line's sequence field.
        for (int row = 1; row <= list.Count(); ++row) {
          writer.Write(StudentScoresLine(list, row, selection, score_kind, SchoolKind) + "\n");
        }
      });
}

}  // namespace tallyo
