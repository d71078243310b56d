// The picture of a printed card design, drawn from its layout: the sheet
// with its timing marks along the edge the layout names, a printed bubble
// with its digit, option or points at every cell the kind's reading walk
// asks about, each field framed under its caption, and the card's title.
// The cells come from LayoutPictureOf, so picture and layout always agree.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <string>
#include <vector>

#include "core/card_kinds.h"
#include "core/layout_record.h"
#include "settings/layout_picture.h"

namespace tallyo {

// Where the cells of a layout lie in its picture.
class CardGeometry {
 public:
  explicit CardGeometry(const LayoutRecord& layout, const std::vector<PictureField>& fields);

  // The cell's place; column 1 at the left and line 1 at the bottom when
  // the timing marks are at the bottom, the card turned round when they are
  // at the top, so the printing always reads upright.
  QRectF CellRect(const PictureCell& cell) const;
  // The timing mark of `column`.
  QRectF TimingMark(int column) const;

  int columns() const { return columns_; }
  int lines() const { return lines_; }
  bool timing_on_top() const { return timing_on_top_; }
  QSize picture_size() const { return picture_size_; }
  QRectF sheet() const { return sheet_; }
  QRectF title_area() const { return title_area_; }
  double pitch_x() const { return pitch_x_; }
  double pitch_y() const { return pitch_y_; }

 private:
  int columns_ = 1;
  int lines_ = 12;
  bool timing_on_top_ = false;
  double pitch_x_ = 0;
  double pitch_y_ = 0;
  QRectF grid_;
  QRectF timing_strip_;
  QRectF sheet_;
  QRectF title_area_;
  QSize picture_size_;
};

// The caption of a field from its first item's label: "[학년] 시작칼럼"
// becomes "학년", "[서답형 점수] 정수부 시작칼럼" "서답형 점수 정수부".
QString FieldCaption(const std::string& cp949_label);

// What is printed in each cell of `field`, in the order of its cells.
std::vector<QString> CellTexts(CardKindId kind, const LayoutRecord& layout,
                               const PictureField& field);

// The card of `layout` under `title`. Needs a QGuiApplication for the fonts.
QImage DrawCardPicture(CardKindId kind, const LayoutRecord& layout, const QString& title);

}  // namespace tallyo
