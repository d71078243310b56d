/*
 * Builds a panel of three labels, two drawn pictures and a rich-text note, placed in a grid that
 * keeps them together in the middle as the panel resizes. The constructor draws the background
 * tile once and keeps it in tile_. Each paint then covers the whole panel with white and that
 * tile.
 */
#include "app/welcome_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

#include "app/pictures.h"

namespace tallyo {

// tile_ is drawn once here and reused by every paintEvent, so repaints never redraw it.
TFormVlMenuBack::TFormVlMenuBack(QWidget* parent) : QWidget(parent), tile_(DrawWelcomeTile()) {
  setObjectName(QStringLiteral("TFormVlMenuBack"));

  title_picture = new QLabel(this);
  title_picture->setObjectName(QStringLiteral("Image1"));
  title_picture->setPixmap(DrawTitlePicture());
  card_picture = new QLabel(this);
  card_picture->setObjectName(QStringLiteral("Image2"));
  card_picture->setPixmap(DrawCardPicture());

  note = new QLabel(this);
  note->setObjectName(QStringLiteral("RichEdit1"));
  note->setTextFormat(Qt::RichText);
  note->setText(QStringLiteral(
      "<p style=\"font-size:13pt; line-height:150%;\">"
      "<b><span style=\"color:#2358a6;\">Velmor OMR 카드리딩 프로그램은</span></b><br>"
      "윈도우 2000 이상에서 운영되도록<br>"
      "최적화 되어 있습니다.<br>"
      "<br>"
      "<span style=\"color:#d23c5a;\">학생카드 읽기는 읽기조건을 닫아서</span><br>"
      "<span style=\"color:#d23c5a;\">작업 화면을 크게 보실 수 있습니다.</span></p>"));

  // Row 0, row 3, column 0 and column 3 hold nothing and stretch equally, so the pictures and note
  // stay centred at any panel size. The title spans columns 1–2, above the card picture and the
  // note side by side.
  auto* layout = new QGridLayout(this);
  layout->setRowStretch(0, 1);
  layout->setColumnStretch(0, 1);
  layout->addWidget(title_picture, 1, 1, 1, 2, Qt::AlignLeft);
  layout->addWidget(card_picture, 2, 1, Qt::AlignTop);
  layout->addWidget(note, 2, 2, Qt::AlignTop);
  layout->setColumnStretch(3, 1);
  layout->setRowStretch(3, 1);
  layout->setHorizontalSpacing(32);
  layout->setVerticalSpacing(24);
}

void TFormVlMenuBack::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The white fill comes first, so any transparent pixels of the tile show white.
  painter.fillRect(rect(), Qt::white);
  painter.drawTiledPixmap(rect(), tile_);
}

}  // namespace tallyo
