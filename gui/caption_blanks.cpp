/*
 * Lays line edits over runs of spaces in a check box's caption. Each blank's left edge and width
 * come from the font's advance over the caption before and within it, offset from where the style
 * puts the box's text. The box's event filter redoes this whenever its size or font changes.
 */
#include "gui/caption_blanks.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace tallyo {

CaptionBlanks::CaptionBlanks(QCheckBox* box, std::vector<Blank> blanks)
    : QObject(box), box_(box), blanks_(std::move(blanks)) {
  for (const Blank& blank : blanks_) blank.edit->setParent(box);
  box->installEventFilter(this);
  Place();
}

bool CaptionBlanks::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) Place();
  // Returning false lets the box handle the event as usual.
  return false;
}

void CaptionBlanks::Place() {
  QStyleOptionButton option;
  option.initFrom(box_);
  option.text = box_->text();
  QRect text = box_->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box_);
  QFontMetrics metrics(box_->font());
  const QString caption = box_->text();
  for (const Blank& blank : blanks_) {
    int left = text.left() + metrics.horizontalAdvance(caption.left(blank.start));
    int width = metrics.horizontalAdvance(caption.mid(blank.start, blank.length));
    // The edit is at most the font height plus 6, centred vertically, inset 2 pixels on each side:
    // a 40-pixel blank gets a 36-pixel edit.
    int height = std::min(box_->height(), metrics.height() + 6);
    blank.edit->setGeometry(left + 2, (box_->height() - height) / 2, width - 4, height);
  }
}

}  // namespace tallyo
