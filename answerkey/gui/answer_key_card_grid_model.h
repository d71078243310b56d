// The card grid (AdvGrid1) of the answer-key screen as a table model over the
// answer-key card list: it holds no texts of its own and answers each cell's
// text, colours, font and hint when the view paints it. Qt row i is list row
// i + 1; with no card the grid keeps one empty row.
#pragma once

#include "answerkey/answer_key_card_list.h"
#include "gui/card_grid_model.h"
#include "gui/grid_text.h"

namespace tallyo {

class AnswerKeyCardGridModel : public CardGridModel {
  Q_OBJECT

 public:
  explicit AnswerKeyCardGridModel(const AnswerKeyCardList& list, QObject* parent = nullptr);

  // Column width in pixels as the grid shows it.
  static int ColumnWidth(int column);

 private:
  int ListCount() const override { return list_.Count(); }
  int ListColumnCount() const override { return list_.ColumnCount(); }
  QString HeaderText(int column) const override { return GridText(list_.ColumnHeader(column)); }
  QString HeaderHint(int column) const override { return GridText(list_.CellHint(0, column)); }
  QVariant HeaderFont() const override { return font_; }

  QString CellText(int row, int column) const override {
    return GridText(list_.CellText(row, column));
  }
  // The answers' hints only where a card stands.
  QVariant CellHint(int row, int column, bool card) const override {
    return card || column < kAnswerKeyFirstAnswerColumn ? GridText(list_.CellHint(row, column))
                                                        : QString();
  }
  QVariant CellFont(int, int column, bool card) const override {
    return card && column == kAnswerKeySubjectColumn ? subject_font_ : font_;
  }
  QVariant CellForeground(int row, int column) const override;
  QVariant CellBackground(int row, int column) const override;

  const AnswerKeyCardList& list_;
  QVariant font_;          // every cell and the header
  QVariant subject_font_;  // the subject column's cards
};

}  // namespace tallyo
