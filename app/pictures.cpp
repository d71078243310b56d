/*
 * Draws the program's pictures with QPainter at run time. DrawButtonPicture sizes a plate to its
 * caption, fills it with the state's palette and calls DrawGlyph for the small symbol; DrawGlyph
 * also puts the logo on the title plate. The tiles, the card and the title are fixed-size pictures
 * built from paths, gradients and text, and no call keeps state: each paints a fresh pixmap.
 */
#include "app/pictures.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace tallyo {
namespace {

// Side of the square glyph box; in the 31-pixel bar it leaves 6.5 pixels above and below the
// glyph.
constexpr int kGlyphSize = 18;

struct Palette {
  QColor top, bottom, border, text;
};

// The up state takes the colours after the switch, and so would any value outside the enum.
Palette ButtonPalette(ButtonState state) {
  switch (state) {
    case ButtonState::kHot:
      return {QColor(0x5d, 0x9c, 0xec), QColor(0x2f, 0x6f, 0xc4), QColor(0x1d, 0x4b, 0x8f),
              Qt::white};
    case ButtonState::kDown:
      return {QColor(0x1c, 0x4a, 0x8c), QColor(0x2c, 0x63, 0xb0), QColor(0x12, 0x33, 0x66),
              QColor(0xe8, 0xf0, 0xff)};
    case ButtonState::kDisabled:
      return {QColor(0xd8, 0xd8, 0xd8), QColor(0xb8, 0xb8, 0xb8), QColor(0x99, 0x99, 0x99),
              QColor(0x80, 0x80, 0x80)};
    case ButtonState::kUp:
      break;
  }
  return {QColor(0x4a, 0x86, 0xd8), QColor(0x23, 0x58, 0xa6), QColor(0x17, 0x3f, 0x7a), Qt::white};
}

// The same font measures the caption in DrawButtonPicture and then draws it, so the plate's width
// fits the text.
QFont CaptionFont() {
  QFont font;
  font.setPointSize(9);
  font.setBold(true);
  return font;
}

// A small card outline with a corner cut, as on the reader's sheets.
void DrawCardOutline(QPainter& p, const QRectF& r, const QColor& color) {
  // Starting four pixels right of the top-left corner and ending four pixels below it cuts that
  // corner off diagonally.
  QPainterPath path;
  path.moveTo(r.left() + 4, r.top());
  path.lineTo(r.right(), r.top());
  path.lineTo(r.right(), r.bottom());
  path.lineTo(r.left(), r.bottom());
  path.lineTo(r.left(), r.top() + 4);
  path.closeSubpath();
  p.setPen(QPen(color, 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

// save and restore keep the antialiasing, pen, brush and font set here from leaking into the
// caller, which sets its own pen and font for the caption next.
void DrawGlyph(QPainter& p, ButtonGlyph glyph, const QRectF& r, const QColor& color) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Card glyphs sit in a rectangle 4 pixels narrower and 2 shorter, so an 18-pixel box gives a 14
  // by 16 card.
  const QRectF card(r.left() + 2, r.top() + 1, r.width() - 4, r.height() - 2);
  switch (glyph) {
    case ButtonGlyph::kStudentCard: {
      DrawCardOutline(p, card, color);
      p.setPen(Qt::NoPen);
      p.setBrush(color);
      for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
          // Marks the cells whose row and column sum is even: the four corners and the centre,
          // five of the nine.
          const bool marked = (row + col) % 2 == 0;
          const QRectF bubble(card.left() + 3 + col * 3.6, card.top() + 4 + row * 4.2, 2.4, 3);
          if (marked) p.drawEllipse(bubble);
        }
      }
      break;
    }
    case ButtonGlyph::kAnswerCard: {
      DrawCardOutline(p, card, color);
      p.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolyline(QPolygonF({QPointF(card.left() + 3, card.center().y()),
                                QPointF(card.left() + 6, card.bottom() - 4),
                                QPointF(card.right() - 3, card.top() + 4)}));
      break;
    }
    case ButtonGlyph::kScoreCard: {
      DrawCardOutline(p, card, color);
      QFont font;
      font.setPixelSize(7);
      font.setBold(true);
      p.setFont(font);
      p.setPen(color);
      p.drawText(card, Qt::AlignCenter, QStringLiteral("100"));
      break;
    }
    case ButtonGlyph::kSettings: {
      const QPointF c = r.center();
      p.setPen(QPen(color, 2.4, Qt::SolidLine, Qt::FlatCap));
      for (int i = 0; i < 8; ++i) {
        // Eight spokes, one every 45 degrees, each from radius 5 out to radius 8, around a ring of
        // radius 5.
        const double a = i * M_PI / 4;
        p.drawLine(QPointF(c.x() + 5 * std::cos(a), c.y() + 5 * std::sin(a)),
                   QPointF(c.x() + 8 * std::cos(a), c.y() + 8 * std::sin(a)));
      }
      p.setPen(QPen(color, 2));
      p.drawEllipse(c, 5, 5);
      break;
    }
    case ButtonGlyph::kQuit: {
      const QRectF ring = r.adjusted(3, 3, -3, -3);
      p.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
      // Qt angles are in sixteenths of a degree, counted anticlockwise from three o'clock;
      // starting at 120 and sweeping 240 clockwise leaves a gap from 60 to 120 degrees at the top,
      // where the vertical stroke goes.
      p.drawArc(ring, 120 * 16, -240 * 16);
      p.drawLine(QPointF(ring.center().x(), ring.top() - 1),
                 QPointF(ring.center().x(), ring.center().y()));
      break;
    }
    case ButtonGlyph::kHelp: {
      p.setPen(QPen(color, 1.6));
      p.drawEllipse(r.adjusted(1.5, 1.5, -1.5, -1.5));
      QFont font;
      font.setPixelSize(12);
      font.setBold(true);
      p.setFont(font);
      p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    case ButtonGlyph::kLogo: {
      p.setPen(Qt::NoPen);
      p.setBrush(color);
      p.drawEllipse(r.adjusted(1, 1, -1, -1));
      QFont font;
      font.setPixelSize(12);
      font.setBold(true);
      p.setFont(font);
      p.setPen(QColor(0x23, 0x58, 0xa6));
      p.drawText(r, Qt::AlignCenter, QStringLiteral("V"));
      break;
    }
  }
  p.restore();
}

}  // namespace

QPixmap DrawButtonPicture(ButtonGlyph glyph, const QString& caption, ButtonState state) {
  const QFont font = CaptionFont();
  const int text_width = QFontMetrics(font).horizontalAdvance(caption);
  // Left margin 8, glyph 18, gap 6, caption, right margin 12: a 40-pixel caption gives an
  // 84-pixel-wide picture.
  const int width = 8 + kGlyphSize + 6 + text_width + 12;
  QPixmap pixmap(width, kButtonBarHeight);
  pixmap.fill(Qt::transparent);

  const Palette colors = ButtonPalette(state);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Half-pixel edges put the one-pixel border on whole pixels; the plate spans 2.5 to 28.5
  // vertically in the 31-pixel picture.
  const QRectF plate(1.5, 2.5, width - 3, kButtonBarHeight - 5);
  QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
  fill.setColorAt(0, colors.top);
  fill.setColorAt(1, colors.bottom);
  p.setPen(QPen(colors.border, 1));
  p.setBrush(fill);
  p.drawRoundedRect(plate, 5, 5);
  if (state == ButtonState::kHot) {
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plate.adjusted(1, 1, -1, -1), 4, 4);
  }

  // A pressed button moves its glyph and caption one pixel right and down, so it looks pushed in.
  const int shift = state == ButtonState::kDown ? 1 : 0;
  const QRectF glyph_rect(8 + shift, (kButtonBarHeight - kGlyphSize) / 2.0 + shift, kGlyphSize,
                          kGlyphSize);
  DrawGlyph(p, glyph, glyph_rect, colors.text);
  p.setFont(font);
  p.setPen(colors.text);
  p.drawText(QRectF(8 + kGlyphSize + 6 + shift, shift, text_width + 4, kButtonBarHeight),
             Qt::AlignVCenter | Qt::AlignLeft, caption);
  return pixmap;
}

QPixmap DrawButtonBarTile() {
  // Sixteen pixels wide: repeated side by side, the light vertical line at x = 15 recurs every 16
  // pixels while the dark bottom line runs unbroken.
  QPixmap tile(16, kButtonBarHeight);
  QPainter p(&tile);
  QLinearGradient fill(0, 0, 0, kButtonBarHeight);
  fill.setColorAt(0, QColor(0xf4, 0xf7, 0xfc));
  fill.setColorAt(0.5, QColor(0xdc, 0xe6, 0xf4));
  fill.setColorAt(1, QColor(0xb9, 0xca, 0xe3));
  p.fillRect(tile.rect(), fill);
  p.setPen(QColor(0xc9, 0xd6, 0xea));
  p.drawLine(15, 4, 15, kButtonBarHeight - 5);
  p.setPen(QColor(0x8d, 0xa6, 0xcc));
  p.drawLine(0, kButtonBarHeight - 1, 15, kButtonBarHeight - 1);
  return tile;
}

QPixmap DrawWelcomeTile() {
  // Repeated, the dots at (6,6) and (18,18) form a staggered grid, each dot 12 pixels across and
  // 12 down from its neighbours.
  QPixmap tile(24, 24);
  tile.fill(Qt::white);
  QPainter p(&tile);
  p.setPen(QColor(0xee, 0xf2, 0xf8));
  p.drawPoint(6, 6);
  p.drawPoint(18, 18);
  return tile;
}

QPixmap DrawCardPicture() {
  const int width = 300, height = 190;
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink(0xd2, 0x3c, 0x5a);

  // The sheet with its cut corner and a shadow.
  QPainterPath sheet;
  // The path's first and last points, (26,8) and (8,26), cut an 18-pixel diagonal off the sheet's
  // top-left corner.
  sheet.moveTo(26, 8);
  sheet.lineTo(width - 10, 8);
  sheet.lineTo(width - 10, height - 12);
  sheet.lineTo(8, height - 12);
  sheet.lineTo(8, 26);
  sheet.closeSubpath();
  // The shadow is the same path shifted 4 pixels right and down, filled first so the sheet covers
  // most of it.
  p.fillPath(sheet.translated(4, 4), QColor(0, 0, 0, 40));
  p.fillPath(sheet, QColor(0xff, 0xfb, 0xf4));
  p.setPen(QPen(ink, 1.5));
  p.drawPath(sheet);

  // Timing marks along the bottom edge.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  // x runs 20, 29, ... 272, giving 29 marks, the last ending at 276, before the 280 limit.
  for (int x = 20; x < width - 20; x += 9) p.drawRect(x, height - 22, 4, 6);

  // Columns of answer bubbles, some of them marked.
  p.setFont([] {
    QFont f;
    f.setPixelSize(7);
    return f;
  }());
  for (int col = 0; col < 22; ++col) {
    for (int row = 0; row < 5; ++row) {
      const QRectF bubble(26 + col * 12, 40 + row * 24, 7, 16);
      // 7·col + 3·row modulo 5 is 0 for exactly one row in each column, so the 22 columns carry 22
      // marks: column 0 row 0, column 1 row 1, column 2 row 2, and so on.
      const bool marked = (col * 7 + row * 3) % 5 == 0;
      p.setPen(QPen(ink, 0.8));
      p.setBrush(marked ? QBrush(QColor(0x22, 0x22, 0x22)) : QBrush(Qt::NoBrush));
      p.drawRoundedRect(bubble, 3, 3);
      // Unmarked bubbles show their row number, 1 to 5; marked ones are solid and carry no digit.
      if (!marked) {
        p.setPen(ink);
        p.drawText(bubble, Qt::AlignCenter, QString::number(row + 1));
      }
    }
  }
  p.setPen(ink);
  QFont title;
  title.setPixelSize(13);
  title.setBold(true);
  p.setFont(title);
  p.drawText(QRectF(26, 12, width - 50, 22), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("학생 답안 카드"));
  return pixmap;
}

QPixmap DrawTitlePicture() {
  const int width = 420, height = 80;
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(0, 0, width, 0);
  fill.setColorAt(0, QColor(0x23, 0x58, 0xa6));
  fill.setColorAt(1, QColor(0x4a, 0x86, 0xd8));
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(0, 0, width, height), 12, 12);
  DrawGlyph(p, ButtonGlyph::kLogo, QRectF(18, 20, 40, 40), Qt::white);
  QFont big;
  big.setPixelSize(26);
  big.setBold(true);
  p.setFont(big);
  p.setPen(Qt::white);
  p.drawText(QRectF(72, 8, width - 80, 38), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Velmor OMR"));
  QFont small;
  small.setPixelSize(15);
  p.setFont(small);
  p.drawText(QRectF(72, 44, width - 80, 26), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("카드리딩 프로그램"));
  return pixmap;
}

// The return after the switch covers values outside the enum.
ButtonGlyph CardGlyph(CardKindId id) {
  switch (id) {
    case CardKindId::kStudent:
      return ButtonGlyph::kStudentCard;
    case CardKindId::kAnswerKey:
      return ButtonGlyph::kAnswerCard;
    case CardKindId::kScore:
      return ButtonGlyph::kScoreCard;
  }
  return ButtonGlyph::kStudentCard;
}

}  // namespace tallyo
