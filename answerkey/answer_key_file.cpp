/*
 * Builds the answer-key upload file: its name from the selection and the current time, and one
 * comma-separated "A" line per card row, in row order. AnswerKeyLine walks every question slot up
 * to kMostQuestions and fills three strings side by side: answers, points and kinds. It then joins
 * them with the row's subject, totals and written items' points. SaveAnswerKeyFile passes a writer
 * callback to SaveCardsAsUploadFile and empties the list only when that call reports a reset.
 */
#include "answerkey/answer_key_file.h"

#include <bit>

#include "core/answer_values.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/upload_file.h"

namespace tallyo {
namespace {

// Scoring kinds of the file.
constexpr int kSingleOption = 0;
constexpr int kAllOptions = 1;    // several correct options, every one needed
constexpr int kAnyOption = 2;     // several correct options with the 'OR' mark
constexpr int kVoidQuestion = 4;  // no correct option before the last answered question
// The low five bits, one per option.
constexpr int kAllFiveOptions = 0b11111;

// Counts the set bits among the five option bits only. For example, 0b00101 has two bits and gives
// true; 0b01000 gives false.
bool HasSeveralOptions(int answer_set) {
  return std::popcount(static_cast<unsigned>(answer_set & kAllFiveOptions)) > 1;
}

}  // namespace

std::string ProposedAnswerKeyFileName(const AnswerKeySelection& selection, int school_kind,
                                      const std::tm& local_time) {
  std::string name = FormatText("정답배점_%d학년", selection.grade);
  // School kind 1 adds the department text to the name.
  if (school_kind == 1) name += FormatText("_%s학과", selection.department_text.c_str());
  // Spaces are removed after the parts are joined, so spaces inside the department text go too.
  RemoveChar(name, ' ');
  return name + UploadFileNameEnding(local_time);
}

std::string AnswerKeyLine(const AnswerKeyCardList& list, int row,
                          const AnswerKeySelection& selection, int school_kind) {
  const AnswerKeyCard& card = list.Card(row);
  const int last = card.LastAnsweredQuestion();
  std::string answers, points, kinds;
  // Every slot from 1 to kMostQuestions gets a field in each of the three strings, so each line
  // has the same field count whatever the layout's question count is.
  for (int q = 1; q <= kMostQuestions; ++q) {
    const int answer_set = card.answers[q - 1];
    const int question_points = card.points[q - 1];
    // Each field is led by its comma, so a slot with nothing in it still leaves an empty field.
    answers += ',';
    points += ',';
    kinds += ',';
    // A question counts only with both an answer and points; an answer with zero points falls to
    // the branches below.
    if (answer_set != 0 && question_points != 0) {
      answers += AnswerSetToCsv(answer_set);
      points += ScoreTenthsToText(question_points);
      // For example, answer_set 0b00011 with or_marks 0 gives kind 1; with an 'OR' mark of 1 or
      // more it gives 2; a single bit gives 0.
      const int kind = !HasSeveralOptions(answer_set) ? kSingleOption
                       : card.or_marks[q - 1] >= 1    ? kAnyOption
                                                      : kAllOptions;
      kinds += std::to_string(kind);
    } else if (q < last) {
      // A question left without answer among answered ones counts for
      // every option and no points.
      answers += AnswerSetToCsv(kAllFiveOptions);
      points += "0";
      kinds += std::to_string(kVoidQuestion);
    } else {
      // Slots from the last answered question on keep empty answers and points but still carry
      // kind 0.
      kinds += std::to_string(kSingleOption);
    }
  }

  // The row number is the list's 1-based row.
  std::string line = FormatText("A,%d", row);
  if (school_kind == 1) line += "," + selection.department_text;
  line += FormatText(",%d,", selection.grade);
  line += list.CellText(row, kAnswerKeySubjectColumn);
  // The range of question numbers, 1 to kMostQuestions, ahead of the answers, points and kinds
  // blocks.
  line += FormatText(",%d,%d", 1, kMostQuestions);
  line += answers + points + kinds;
  line += "," + list.CellText(row, kAnswerKeyChoiceTotalColumn);
  const int written_items = list.WrittenItemCount();
  // With no written items the range is 0,0 followed by an empty field.
  if (written_items > 0) {
    line += FormatText(",%d,%d", 1, written_items);
    for (int g = 1; g <= written_items; ++g) {
      const int item_points = card.written_points[g - 1];
      line += ",";
      // A written item with zero points leaves its field empty.
      if (item_points != 0) line += ScoreTenthsToText(item_points);
    }
  } else {
    line += ",0,0,";
  }
  line += "," + list.CellText(row, kAnswerKeyWrittenTotalColumn);
  line += "," + list.CellText(row, kAnswerKeyOtherTotalColumn);
  line += "," + list.CellText(row, kAnswerKeyBonusColumn);
  line += "," + list.CellText(row, kAnswerKeyCardTotalColumn);
  return line;
}

bool SaveAnswerKeyFile(AnswerKeyCardList& list, const AnswerKeySelection& selection) {
  const bool reset = SaveCardsAsUploadFile(
      list.Count(), ProposedAnswerKeyFileName(selection, SchoolKind, LocalTimeNow()), "과목",
      [&](TextFileWriter& writer) {
        for (int row = 1; row <= list.Count(); ++row) {
          writer.Write(AnswerKeyLine(list, row, selection, SchoolKind) + "\n");
        }
      });
  // The list is emptied only on a reset, so cards stay after a cancel or failed write.
  if (reset) list.Reset();
  return reset;
}

}  // namespace tallyo
