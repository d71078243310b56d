/*
 * Keeps up to 99 card rows, each with totals computed once when appended, and turns them into the
 * texts of the card grid, its headers and hints, and the detail grid. A grid column maps to a
 * question or item by subtracting the first column of the answer, points, 'OR' or written block.
 * Each append or reset raises the revision and tells the observer, if one is set.
 * EnterAnswerKeyCard stands between the decoder and the list: it asks the user about a duplicate
 * subject and otherwise appends.
 */
#include "answerkey/answer_key_card_list.h"

#include <algorithm>
#include <climits>

#include "core/answer_values.h"
#include "core/messages.h"
#include "core/text_helpers.h"

namespace tallyo {
namespace {

std::string Decimal(int value) {
  return std::to_string(value);
}

// A sum of points that stays an int whatever full marks were typed.
int ClampedSum(long long sum) {
  // Negative sums become 0 and sums above INT_MAX become INT_MAX.
  return static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
}

AnswerKeyTotals TotalsOf(const AnswerKeyCard& card, int written_item_count) {
  // Only answered questions add their points. Full marks count only when positive, and item points
  // only for the first `written_item_count` items. Example: choice 700, written 200 + 2 × 50,
  // other 100 give a card total of 1100, that is 110.0.
  long long choice = 0;
  for (int q = 0; q < kMostQuestions; ++q) {
    if (card.answers[q] != 0) choice += card.points[q];
  }
  long long written = std::max(card.written_full_marks, 0);
  for (int g = 0; g < written_item_count; ++g) written += card.written_points[g];
  const long long other = std::max(card.other_full_marks, 0);
  AnswerKeyTotals totals;
  totals.choice = ClampedSum(choice);
  totals.written = ClampedSum(written);
  totals.other = ClampedSum(other);
  totals.card = ClampedSum(choice + written + other);
  return totals;
}

std::string AnswerDigits(int answer_set) {
  // With spaces removed, HasSeveralOptions takes a length above 1 as several options.
  std::string text = AnswerSetToDigits(answer_set);
  RemoveChar(text, ' ');
  return text;
}

// Texts of question q (0-based) of a card: its answers, its points and its
// 'OR' mark, the last two only for an answered question.
std::string AnswerText(const AnswerKeyCard& card, int q) {
  return AnswerDigits(card.answers[q]);
}
std::string PointsText(const AnswerKeyCard& card, int q) {
  return card.answers[q] != 0 ? ScoreTenthsToText(card.points[q]) : std::string();
}
std::string OrText(const AnswerKeyCard& card, int q) {
  // An 'OR' mark of 0 shows as an empty cell.
  return card.answers[q] != 0 && card.or_marks[q] >= 1 ? Decimal(card.or_marks[q]) : std::string();
}

}  // namespace

int AnswerKeyCard::LastAnsweredQuestion() const {
  // Scans down from question 60 and returns the question's 1-based number.
  for (int q = kMostQuestions; q >= 1; --q) {
    if (answers[q - 1] != 0) return q;
  }
  return 0;
}

AnswerKeyCardList::AnswerKeyCardList(int written_item_count)
    : rows_(new Row[kMostAnswerKeySubjects]) {
  Reset(written_item_count);
}

AnswerKeyCardList::~AnswerKeyCardList() = default;

int AnswerKeyCardList::LastAnswerColumn(int row) const {
  if (!IsRow(row)) return 0;
  const int last = Card(row).LastAnsweredQuestion();
  // Example: last answered question 12 gives column 7 + 11 = 18. With none, it gives column 66,
  // the last answer column, so every answer cell counts as unanswered.
  return last == 0 ? kAnswerKeyFirstPointsColumn - 1 : kAnswerKeyFirstAnswerColumn + last - 1;
}

int AnswerKeyCardList::FindSubjectRow(int subject) const {
  for (int row = 1; row <= count_; ++row) {
    if (Card(row).subject == subject) return row;
  }
  return 0;
}

std::string AnswerKeyCardList::CellText(int row, int column) const {
  // A bad row or column gives an empty text.
  if (!IsRow(row) || column < 0 || column >= ColumnCount()) return {};
  const AnswerKeyCard& card = Card(row);
  const AnswerKeyTotals& totals = Totals(row);
  switch (column) {
    case 0:
      return Decimal(row);
    case kAnswerKeySubjectColumn:
      // The subject is shown as two digits, zero-padded.
      return FormatText("%02d", card.subject);
    case kAnswerKeyCardTotalColumn:
      return ScoreTenthsToText(totals.card);
    case kAnswerKeyChoiceTotalColumn:
      return ScoreTenthsToText(totals.choice);
    case kAnswerKeyWrittenTotalColumn:
      return ScoreTenthsToText(totals.written);
    case kAnswerKeyOtherTotalColumn:
      return ScoreTenthsToText(totals.other);
    case kAnswerKeyBonusColumn:
      // The bonus column always shows zero.
      return ScoreTenthsToText(0);
    default:
      break;
  }
  if (column < kAnswerKeyFirstPointsColumn) {
    return AnswerText(card, column - kAnswerKeyFirstAnswerColumn);
  }
  // Example: column 70 is past 67 and before 127, so it shows the points of q = 3, question 4.
  if (column < kAnswerKeyFirstOrColumn)
    return PointsText(card, column - kAnswerKeyFirstPointsColumn);
  if (column < kAnswerKeyFirstWrittenColumn) return OrText(card, column - kAnswerKeyFirstOrColumn);
  return ScoreTenthsToText(card.written_points[column - kAnswerKeyFirstWrittenColumn]);
}

std::string AnswerKeyCardList::ColumnHeader(int column) const {
  static const char* const kFixed[kAnswerKeyFixedColumns] = {"순번", "과목", "만점", "선다",
                                                             "서답", "기타", "가산"};
  if (column < 0 || column >= ColumnCount()) return {};
  if (column < kAnswerKeyFixedColumns) return kFixed[column];
  if (column < kAnswerKeyFirstWrittenColumn) {
    // The answer, points and 'OR' blocks repeat the numbers 1..60. Example: column 70 gives 63 %
    // 60 + 1 = 4.
    return Decimal((column - kAnswerKeyFirstAnswerColumn) % kMostQuestions + 1);
  }
  const int item = column - kAnswerKeyFirstWrittenColumn + 1;
  // Items 1..9 get a "주" prefix; later items show the bare number.
  return item <= 9 ? "주" + Decimal(item) : Decimal(item);
}

std::string AnswerKeyCardList::CellHint(int row, int column) const {
  static const char* const kFixed[kAnswerKeyFixedColumns] = {
      "순번", "과목코드", "과목 만점", "선다형 만점", "서답형 만점", "기타 만점", "가산점"};
  if (column < 0 || column >= ColumnCount()) return {};
  if (column < kAnswerKeyFixedColumns) return kFixed[column];
  // Other columns repeat the cell text, which is empty for heading row 0 because it is not a row.
  return CellText(row, column);
}

bool AnswerKeyCardList::HasSeveralOptions(int row, int column) const {
  if (!IsRow(row) || column < kAnswerKeyFirstAnswerColumn ||
      column >= kAnswerKeyFirstPointsColumn) {
    return false;
  }
  return AnswerText(Card(row), column - kAnswerKeyFirstAnswerColumn).size() > 1;
}

bool AnswerKeyCardList::IsUnansweredBefore(int row, int column) const {
  if (!IsRow(row) || column < kAnswerKeyFirstAnswerColumn ||
      column >= kAnswerKeyFirstPointsColumn) {
    return false;
  }
  return Card(row).answers[column - kAnswerKeyFirstAnswerColumn] == 0 &&
         column <= LastAnswerColumn(row);
}

std::string AnswerKeyCardList::DetailText(int row, int column) const {
  static const char* const kHeadings[kAnswerKeyDetailRows] = {
      "문항 번호", "선다형 정답", "선다형 배점", "선다형 유형", "서답형 배점"};
  if (row < 0 || row >= kAnswerKeyDetailRows || column < 0 || column >= kAnswerKeyDetailColumns) {
    return {};
  }
  if (column == 0) return kHeadings[row];
  if (row == 0) return Decimal(column);
  // Row 0 and the heading column show even when the list is empty.
  if (count_ == 0) return {};
  const AnswerKeyCard& card = Card(count_);
  const int q = column - 1;
  switch (row) {
    case 1:
      return AnswerText(card, q);
    case 2:
      return PointsText(card, q);
    case 3:
      return OrText(card, q);
    default:
      // The written row stops after the current number of written items.
      return column <= written_item_count_ ? ScoreTenthsToText(card.written_points[q])
                                           : std::string();
  }
}

void AnswerKeyCardList::Reset() {
  Reset(written_item_count_);
}

void AnswerKeyCardList::Reset(int written_item_count) {
  // Only the count is reset; the stored rows are simply overwritten by later appends.
  written_item_count_ = std::clamp(written_item_count, 0, kMostWrittenQuestions);
  count_ = 0;
  Changed();
  if (observer_ != nullptr) observer_->CardsReset();
}

bool AnswerKeyCardList::Append(const AnswerKeyCard& card) {
  if (card.subject < 1 || card.subject > kMostAnswerKeySubjects) return false;
  if (FindSubjectRow(card.subject) != 0) return false;
  Row& row = rows_[count_];
  row.card = card;
  // Totals use the written-item count at the time of appending.
  row.totals = TotalsOf(card, written_item_count_);
  ++count_;
  Changed();
  if (observer_ != nullptr) observer_->CardAppended(count_);
  return true;
}

int EnterAnswerKeyCard(AnswerKeyCardList& list, const AnswerKeyCard& card) {
  const int present = list.FindSubjectRow(card.subject);
  if (present != 0) {
    return AskContinueReading(FormatText(
               "순번 %d 위치에 %02d 과목 카드가 존재함\n\n과목코드 확인 후 다시 넣으세요", present,
               card.subject))
               ? 0
               : -1;
  }
  // The decoder settles the subject code to 1..99, so this refuses nothing
  // that reading can bring.
  if (!list.Append(card)) return RejectCard();
  return 0;
}

}  // namespace tallyo
