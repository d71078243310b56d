// The card grid (AdvGrid1) of the student card screen as a table model over
// the student card list: it holds no texts of its own and answers each
// cell's text, colours, font and hint when the view paints it.
#pragma once

#include <QFont>

#include "gui/card_grid_model.h"
#include "gui/grid_text.h"
#include "gui/qt_text.h"
#include "student/student_card_list.h"

namespace tallyo {

class StudentCardGridModel : public CardGridModel {
  Q_OBJECT

 public:
  explicit StudentCardGridModel(const StudentCardList& list, QObject* parent = nullptr);

  // Column width in pixels as the grid shows it.
  static int ColumnWidth(int column);

 private:
  int ListCount() const override { return list_.Count(); }
  int ListColumnCount() const override { return list_.ColumnCount(); }
  QString HeaderText(int column) const override { return FromCp949(list_.ColumnHeader(column)); }
  QString HeaderHint(int column) const override { return FromCp949(list_.CellHint(0, column)); }
  int ClassOf(int row) const override { return list_.Card(row).class_no; }
  QVariant HeaderFont() const override { return fixed_font_; }

  QString CellText(int row, int column) const override {
    return GridText(list_.CellText(row, column));
  }
  QVariant CellHint(int row, int column, bool) const override {
    return FromCp949(list_.CellHint(row, column));
  }
  QVariant CellFont(int row, int column, bool card) const override;
  QVariant CellForeground(int row, int column) const override;
  QVariant CellBackground(int row, int column) const override;

  const StudentCardList& list_;
  QVariant cell_font_;
  QVariant fixed_font_;     // the header row and the fixed columns
  QVariant class_font_;     // a class that differs from the row above
  QVariant answered_font_;  // the answered count
};

}  // namespace tallyo
