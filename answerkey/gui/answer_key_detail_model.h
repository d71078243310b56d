// The detail grid (AdvGrid2) of the answer-key screen: the answers, points,
// 'OR' marks and written items' points of the card entered last, one column
// per question. The heading row "문항 번호", 1 .. 60 is the header; the
// heading column is the view's fixed column.
#pragma once

#include <QAbstractTableModel>

#include "answerkey/answer_key_card_list.h"

namespace tallyo {

class AnswerKeyDetailModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit AnswerKeyDetailModel(const AnswerKeyCardList& list, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Column width in pixels as the grid shows it.
  static int ColumnWidth(int column);

  // The card entered last changed: every detail text is new.
  void DetailsChanged();

 private:
  const AnswerKeyCardList& list_;
  QVariant font_;
};

}  // namespace tallyo
