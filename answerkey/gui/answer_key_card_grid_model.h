// The card grid (AdvGrid1) of the answer-key screen as a table model over the
// answer-key card list: it holds no texts of its own and answers each cell's
// text, colours, font and hint when the view paints it. Qt row i is list row
// i + 1; with no card the grid keeps one empty row.
#pragma once

#include "answerkey/answer_key_card_list.h"
#include "gui/card_list_table_model.h"

namespace tallyo {

class AnswerKeyCardGridModel : public CardListTableModel {
  Q_OBJECT

 public:
  explicit AnswerKeyCardGridModel(const AnswerKeyCardList& list, QObject* parent = nullptr);

  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Column width in pixels as the grid shows it.
  static int ColumnWidth(int column);

  // Follow the list (called by the list's observer, after the change).
  void CardsReset();
  void CardAppended(int row);

 private:
  QVariant Foreground(int column) const;
  QVariant Background(int row, int column) const;

  const AnswerKeyCardList& list_;
  QVariant font_;          // every cell and the header
  QVariant subject_font_;  // the subject column's cards
};

}  // namespace tallyo
