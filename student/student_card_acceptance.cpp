/*
 * Decides whether one decoded student sheet becomes a card in the list, asking the user to settle
 * each doubt in turn. The steps cover a full list, header fields that differ from the selection,
 * class and number, a class change, a duplicate class and number, and the written and other
 * scores. They then cover per-question marks, absence with answers, and blank or multiple marks. A
 * cancel at any question rejects the card through RejectCard, and a card is entered only after
 * every step passes. The result is 0 to read on and -1 to stop.
 */
#include "student/student_card_acceptance.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string>

#include "core/answer_values.h"
#include "core/card_header_checks.h"
#include "core/card_limits.h"
#include "core/correction_dialogs.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/user_dialogs.h"
#include "student/student_card_decoder.h"

namespace tallyo {
namespace {

// Per-question status codes, shown in the correction table beside each answer.
constexpr int kQuestionInOrder = 0;
constexpr int kQuestionBlankBefore = 1;
constexpr int kQuestionTooManyMarks = 2;

// Asks for a score until a typed value is 0 or more; nothing when cancelled.
std::optional<int> SettleScore(const DecodedScore& score, const char* caption, const char* prompt) {
  int value = score.value;
  bool faulty = score.faulty;
  // The read value is kept when it is sound and not negative. Otherwise the user types scores
  // until ScoreFromText gives 0 or more.
  while (faulty || value < 0) {
    std::optional<std::string> typed = Corrections().AskCardEdit(caption, prompt);
    if (!typed) return std::nullopt;
    value = ScoreFromText(*typed);
    faulty = false;
  }
  return value;
}

std::string TakenNotice(int row, int class_no, int number) {
  return FormatText("순번 %d 위치에 %02d 반 %02d 번 카드가 입력되어 있습니다", row, class_no,
                    number);
}

// The class and number of a card already in the list at `row` are taken by
// the card being read. False when the user cancelled.
bool ResolveDuplicate(StudentCardList& list, int row, int& class_no, int& number) {
  // The grid scrolls to the earlier card before the question, so the user can compare the two.
  list.ShowCard(row);
  std::string question =
      TakenNotice(row, class_no, number) + "\n\n현재 읽은 카드의 반/번호가 정확합니까?";
  // Yes means the card just read is right, so the earlier card at `row` is the one renumbered.
  if (Dialogs().AskYesNo(question, "반/번호 중복 확인", MessageIcon::kNone)) {
    // The earlier card is wrong: renumber it. This stays even if the card
    // being read is refused later.
    std::string prompt = FormatText("%d 번째 순번으로 읽은 카드의 반/번호를 수정하세요", row);
    for (;;) {
      std::optional<ClassAndNumber> changed = Corrections().AskCardChange(prompt);
      if (!changed) return false;
      // The new class and number must be free; if they are taken, the user is told and asked
      // again.
      int taken = list.FindCardRow(changed->class_no, changed->number);
      if (taken >= 1) {
        ShowNotice(TakenNotice(taken, changed->class_no, changed->number));
        continue;
      }
      list.ChangeCardClassNumber(row, class_no, changed->class_no, changed->number);
      Dialogs().ProcessPendingEvents();
      return true;
    }
  }
  // No means the card just read is wrong: its new class and number, once free, go back through the
  // reference parameters.
  for (;;) {
    std::optional<ClassAndNumber> changed =
        Corrections().AskCardChange("현재 읽은 카드의 반/번호를 수정하세요");
    if (!changed) return false;
    class_no = changed->class_no;
    number = changed->number;
    int taken = list.FindCardRow(class_no, number);
    if (taken < 1) return true;
    ShowNotice(TakenNotice(taken, class_no, number));
  }
}

std::string PerQuestionFaultText(const DecodedStudentCard& card) {
  std::string text = "단답형 표기 오류 => 수정 후 카드를 다시 넣으세요";
  for (int q = 1; q <= kMostWrittenQuestions; ++q) {
    // A negative part marks multiple marks, and each one adds a line to the notice.
    if (card.integer_parts[static_cast<size_t>(q - 1)] < 0) {
      text += FormatText("\n\n%d번 정수부 %s", q, "중복");
    }
    if (card.decimal_parts[static_cast<size_t>(q - 1)] < 0) {
      text += FormatText("\n\n%d번 소수부 %s", q, "중복");
    }
  }
  return text;
}

// Blank and multiple-mark check: true to go on (answers possibly corrected),
// false when the user cancelled the correction table.
bool CheckBlanksAndMultipleMarks(DecodedStudentCard& card, int question_count,
                                 const StudentCheckingOptions& checking) {
  // Blanks count only up to the last marked question, so unanswered questions at the end are not
  // blanks. For answers {3,0,1,0,0}, last_answered is 3 and only question 2 is a blank.
  int last_answered = 0;
  for (int q = 1; q <= question_count; ++q) {
    if (card.answers[static_cast<size_t>(q - 1)] != 0) last_answered = q;
  }
  std::array<int, kMostQuestions> statuses{};
  int blanks = 0;
  int multiples = 0;
  for (int q = 1; q <= question_count; ++q) {
    int answer_set = card.answers[static_cast<size_t>(q - 1)];
    int& status = statuses[static_cast<size_t>(q - 1)];
    status = kQuestionInOrder;
    if (answer_set == 0 && q <= last_answered) {
      status = kQuestionBlankBefore;
      ++blanks;
    } else if (answer_set != 0 && std::popcount(static_cast<unsigned>(answer_set) & 0x1Fu) >=
                                      checking.multiple_marks) {
      status = kQuestionTooManyMarks;
      ++multiples;
    }
  }
  // Each check stops the card only when its box is on and the count reaches its threshold. For
  // example, 2 flagged questions against a threshold of 3 do not stop it.
  bool stop = (checking.stop_on_multiple_marks && multiples >= checking.multiple_questions) ||
              (checking.stop_on_blanks && blanks >= checking.blank_questions);
  if (!stop) return true;
  std::span<const int> shown_statuses(statuses.data(), static_cast<size_t>(question_count));
  // The table edits the card's answers in place, but only over the first question_count entries.
  std::span<int> answers(card.answers.data(), static_cast<size_t>(question_count));
  return Corrections().AskCardModify("중간 공백 or 중복 표기 문항이 있음", shown_statuses, answers);
}

}  // namespace

int AcceptStudentCard(SheetMarks& marks, StudentCardList& list, const StudentSelection& selection,
                      const StudentReadingOptions& reading, const StudentCheckingOptions& checking,
                      const LayoutRecord& layout) {
  // A full list takes nothing more; what it holds stays, and the loop stops
  // so the user can save before reading on.
  if (list.IsFull()) {
    ShowStudentListFull();
    return -1;
  }

  DecodedStudentCard card =
      DecodeStudentCard(marks, layout, selection, SchoolKind, ForceDepartmentOne, reading);
  // Only questions within both the layout and the list are checked, counted and stored.
  int question_count = std::min(StudentQuestionCount(layout), list.QuestionCount());

  const CardHeaderTexts header{card.grade_text, card.department_text, card.subject_text};
  // The user is asked only when a header field differs; declining the question rejects the card.
  if (DiffersFromSelection(header, selection) && !ConfirmSelectionForCard(header, selection)) {
    return RejectCard();
  }

  std::optional<int> class_no =
      SettleHeaderNumber(card.class_text, 1, kMostClasses, "반 오류", "학생의 반을 입력하세요");
  if (!class_no) return RejectCard();
  std::optional<int> number = SettleHeaderNumber(card.number_text, 1, kMostNumbers, "번호 오류",
                                                 "학생의 번호를 입력하세요");
  if (!number) return RejectCard();

  // Compared only with the newest card in the list, so the first card is never checked.
  if (checking.check_class_change && list.Count() >= 1) {
    int previous = list.Card(list.Count()).class_no;
    if (previous != *class_no) {
      std::string question = FormatText(
          "이전 카드 %02d 반과\n\n이번 카드 %02d 반과 학급 표기가 다릅니다\n\n이 카드의 기록이 "
          "정확합니까?",
          previous, *class_no);
      if (!Dialogs().AskYesNo(question, "반 확인", MessageIcon::kNone)) {
        // Here only the range counts: the typed text is not looked at for B or *.
        for (;;) {
          std::optional<std::string> typed =
              Corrections().AskCardEdit("반 오류", "학생의 반을 입력하세요");
          if (!typed) return RejectCard();
          int value = LeadingNumber(*typed);
          // The user is asked until the value is from 1 to kMostClasses; a cancel rejects the
          // card.
          if (value >= 1 && value <= kMostClasses) {
            class_no = value;
            break;
          }
        }
      }
    }
  }

  int duplicate = list.FindCardRow(*class_no, *number);
  // FindCardRow gives a 1-based row, or less than 1 when the pair is free. ResolveDuplicate may
  // change class_no and number.
  if (duplicate > 0 && !ResolveDuplicate(list, duplicate, *class_no, *number)) {
    return RejectCard();
  }

  std::optional<int> written;
  // A score is settled only when the card has it; otherwise it stays empty.
  if (card.written.read) {
    written = SettleScore(card.written, "서답형 점수 오류", "서답형 점수를 입력하세요");
    if (!written) return RejectCard();
  }
  std::optional<int> other;
  if (card.other.read) {
    other = SettleScore(card.other, "기타 점수 오류", "기타 점수를 입력하세요");
    if (!other) return RejectCard();
  }

  // The card is dropped without RejectCard: continuing reads on with 0, and stopping gives -1.
  if (card.PerQuestionFaulty()) return AskContinueReading(PerQuestionFaultText(card)) ? 0 : -1;

  if (card.IsAbsent() && card.marked_question_count > 0) {
    std::string question = FormatText(
        "%d반 %d번 => 결시란에 '%s' 으로 표기하였는데\n\n선다형 %d 문항을 표기하였습니다\n\n"
        "학생이 표기한 선다형을 무시하고 결시로 입력할까요?",
        *class_no, *number, ScoreToText(card.absence).c_str(), card.marked_question_count);
    if (!Dialogs().AskYesNo(question, "결시자 카드 입력 확인", MessageIcon::kWarning)) {
      return RejectCard();
    }
  }

  // Absent cards skip the blank and multiple-mark check.
  if (!card.IsAbsent() && !CheckBlanksAndMultipleMarks(card, question_count, checking)) {
    return RejectCard();
  }

  std::array<int, kMostWrittenQuestions> per_question{};
  for (int q = 1; q <= kMostWrittenQuestions; ++q) {
    per_question[static_cast<size_t>(q - 1)] = card.PerQuestionScore(q);
  }
  StudentCardEntry entry;
  entry.class_no = *class_no;
  entry.number = *number;
  entry.absence = card.absence;
  // Ignored scores stay empty, and the answers file writes empty scores as 0.
  if (!reading.ignore_written_score) entry.written_total = card.WrittenTotal(written.value_or(0));
  if (!reading.ignore_other_score) entry.other_score = other.value_or(0);
  for (int q = 1; q <= question_count; ++q) {
    if (card.answers[static_cast<size_t>(q - 1)] != 0) ++entry.answered_count;
  }
  entry.answers = std::span<const int>(card.answers.data(), static_cast<size_t>(question_count));
  entry.per_question_scores = std::span<const int>(
      per_question.data(), static_cast<size_t>(std::min(list.ScoreCount(), kMostWrittenQuestions)));
  entry.last_marked_question = card.last_marked_question;
  // A refused entry is treated as a full list, and reading stops.
  if (!list.EnterStudentCard(entry)) {
    ShowStudentListFull();
    return -1;
  }
  return 0;
}

}  // namespace tallyo
