// The count of cards read on a reading screen. It changes with every card,
// so it spares the two things a new text costs a label: measuring it for the
// layout and shaping it for the paint.
#pragma once

#include <QGlyphRun>
#include <QLabel>
#include <QList>
#include <optional>

#include "gui/number_glyphs.h"

namespace tallyo {

class CountPanel : public QLabel {
 public:
  explicit CountPanel(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Remeasure() const;
  // The glyphs of the count where the label would draw them; false when
  // only the label can draw it.
  bool LayOutNumber(QList<QGlyphRun>& runs, QPointF& at);

  // A count of the same number of digits takes the same room.
  mutable qsizetype measured_length_ = -1;
  mutable QSize size_hint_;
  mutable QSize minimum_size_hint_;

  // The pattern of the count last laid out (see NumberGlyphs), in its room
  // and the font of number_glyphs_ (a new font forgets it).
  struct Pattern {
    QString text;
    QRect room;
    QList<QGlyphRun> runs;
    QPointF at;
    bool fits;  // within the room
  };
  std::optional<NumberGlyphs> number_glyphs_;
  std::optional<Pattern> pattern_;
};

}  // namespace tallyo
