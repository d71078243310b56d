// The card as the reader sees it, beside a layout table: the grid of the
// card's columns and the reader's lines with every field of the layout as a
// coloured, labelled region at the cells the decoder reads. The field of the
// table row being edited is drawn stronger. The marks of the last sheet of
// the reader test are dotted over it, so one sees whether they fall inside
// the fields.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "core/card_kinds.h"
#include "settings/layout_picture.h"
#include "settings/settings_model.h"

namespace tallyo {

class LayoutPictureView : public QWidget {
  Q_OBJECT

 public:
  LayoutPictureView(const SettingsModel& settings, const CardKind& kind, QWidget* parent = nullptr);

  // Takes the layout and the reader type from the settings again.
  void Refresh();
  // The table row of `item` is being edited: its field is highlighted.
  void HighlightItem(LayoutItem item);
  // Whether the test sheet has a mark at column, line (both 1-based).
  using MarkQuery = std::function<bool(int column, int line)>;
  // Where the view asks for the test sheet's marks; it draws none without.
  void SetMarks(MarkQuery marks);
  // The test sheet's marks changed: they are drawn again.
  void MarksChanged() { update(); }
  // Whether a mark is drawn at column, line: marked and inside the grid.
  bool ShowsMarkAt(int column, int line) const;

  int columns() const { return columns_; }
  int lines() const { return lines_; }
  const std::vector<PictureField>& fields() const { return fields_; }
  // Index into fields() of the highlighted field, -1 when none.
  int highlighted() const { return highlighted_; }

  QSize sizeHint() const override { return {420, 360}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  const SettingsModel& settings_;
  const CardKind& kind_;
  std::vector<PictureField> fields_;
  MarkQuery marks_;
  int columns_ = 1;
  int lines_ = 12;
  LayoutItem highlighted_item_{0};
  int highlighted_ = -1;
};

}  // namespace tallyo
