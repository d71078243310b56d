/*
 * Draws a picture of an OMR card layout as a QImage. CardGeometry takes the cells of the layout's
 * fields and chooses the column count, the reader line count (12, 24 or 48) and the side the
 * timing marks are on; from those it derives pitches and rectangles. CellRect maps a column and
 * line to pixels and mirrors them by timing side. CellTexts chooses the text printed inside each
 * bubble from the field's bracket name and caption, and from point-mark values. DrawCardPicture
 * paints the sheet, the title and the timing marks. It then collects bubbles, question and student
 * numbers, and framed groups of neighbouring runs, and draws them in layers with captions placed
 * to avoid overlaps.
 */
#include "tools/card_pictures/card_picture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/layout_items.h"
#include "gui/qt_text.h"

namespace tallyo {
namespace {

// The printing: a red ink the reader does not see, black timing marks.
const QColor kInk(206, 38, 72);
const QColor kPaleInk(253, 238, 242);
const QColor kPaper(255, 254, 249);
const QColor kDesk(222, 225, 230);

// The picture is about this wide whatever the card's column count.
constexpr double kGridWidth = 1560;
// Readers see 12, 24 or 48 lines; a card is as tall as the smallest that
// holds its cells.
constexpr int kReaderLines[] = {12, 24, 48};

// Points of the marks of one question part, and how its runs make rows.
struct PointRows {
  // Points into a static item table, so it stays valid for the life of the result.
  const std::array<LayoutItem, kMostPointMarks>* points;
  int per_row;  // marks in one run
  int rows;     // runs of one question
  bool decimal;
};

// Gives a result only when `first` is the start column of a point-mark part. The row count is the
// number of runs the marks need, capped by the layout's rows and at least 1. For example, 7 marks
// with 3 per run need 3 runs, and a layout row count of 2 limits that to 2.
std::optional<PointRows> PointRowsOf(CardKindId kind, const LayoutRecord& layout,
                                     LayoutItem first) {
  auto marks = [&](const PointMarkItems& items, bool decimal) -> std::optional<PointRows> {
    if (!(items.start.column == first)) return std::nullopt;
    int per_row = std::max(1, layout.Item(items.per_row));
    int total = std::min(layout.Item(items.total), kMostPointMarks);
    int rows = std::max(1, std::min(layout.Item(items.rows), (total + per_row - 1) / per_row));
    return PointRows{&items.points, per_row, rows, decimal};
  };
  switch (kind) {
    case CardKindId::kStudent:
      if (auto rows = marks(student_items::kIntegerPointMarks, false)) return rows;
      return marks(student_items::kDecimalPointMarks, true);
    case CardKindId::kAnswerKey: {
      namespace items = answer_key_items;
      // Answer-key point parts are a single run of `count` marks.
      for (const auto* part : {&items::kIntegerPoints, &items::kDecimalPoints}) {
        if (part->start.column == first) {
          return PointRows{&part->points, std::max(1, layout.Item(part->count)), 1,
                           part == &items::kDecimalPoints};
        }
      }
      if (auto rows = marks(items::kWrittenIntegerPointMarks, false)) return rows;
      return marks(items::kWrittenDecimalPointMarks, true);
    }
    case CardKindId::kScore:
      break;
  }
  return std::nullopt;
}

// The text inside the brackets of a label, "" when it has none.
QString BracketName(const QString& label) {
  // "a [ b ] c" gives "b". A label with no '[', or with ']' before '[', gives "".
  int open = label.indexOf('[');
  int close = label.indexOf(']');
  if (open < 0 || close < open) return {};
  return label.mid(open + 1, close - open - 1).trimmed();
}

bool IsAnswerField(const QString& name) {
  return name == QStringLiteral("선다형") || name == QStringLiteral("선다형 정답");
}

}  // namespace

// The column count is the larger of the layout's item and the farthest cell. The line count is the
// smallest reader size that holds the highest line, or that line itself beyond 48; for example, 20
// gives 24 and 50 gives 50.
CardGeometry::CardGeometry(const LayoutRecord& layout, const std::vector<PictureField>& fields) {
  int most_column = 1;
  int most_line = 1;
  for (const PictureField& field : fields) {
    for (const PictureCell& cell : field.cells) {
      most_column = std::max(most_column, cell.column);
      most_line = std::max(most_line, cell.line);
    }
  }
  columns_ = std::max(layout.Item(kCardColumnsItem), most_column);
  lines_ = most_line;
  for (int lines : kReaderLines) {
    if (most_line <= lines) {
      lines_ = lines;
      break;
    }
  }
  // Both card kinds name the timing-mark side in their second setting.
  timing_on_top_ = layout.Setting(student_items::kTimingMarkSetting) == 1;

  // For example, 40 columns give 39 px and a row pitch of 35.88. 100 columns would give 15.6,
  // which is clamped to 20, so the grid grows wider than kGridWidth.
  pitch_x_ = std::clamp(kGridWidth / columns_, 20.0, 48.0);
  pitch_y_ = std::clamp(pitch_x_ * 0.92, 22.0, 40.0);
  const double margin = 28;
  const double side = pitch_x_ * 1.6;
  const double title_height = std::max(84.0, pitch_y_ * 2.8);
  const double caption_room = pitch_y_ * 1.3;
  const double timing_strip = pitch_y_ * 1.2;
  const double grid_width = columns_ * pitch_x_;
  const double grid_height = lines_ * pitch_y_;

  // Laid out from the top: title, then the timing strip when it is on top, then the caption room
  // and the grid. The timing strip comes next when it is at the bottom, followed by a bottom
  // margin.
  double top = margin;
  title_area_ = QRectF(margin + side, top, grid_width, title_height);
  top += title_height;
  // Exactly one of the two branches below assigns this value.
  double timing_top;
  if (timing_on_top_) {
    timing_top = top;
    top += timing_strip + pitch_y_ * 0.4;
  }
  top += caption_room;
  grid_ = QRectF(margin + side, top, grid_width, grid_height);
  top += grid_height;
  if (!timing_on_top_) {
    top += pitch_y_ * 0.5;
    timing_top = top;
    top += timing_strip;
  }
  top += pitch_y_ * 0.8;
  sheet_ = QRectF(margin, margin, grid_width + 2 * side, top - margin);
  // The same margin is left outside the sheet on the right and at the bottom.
  picture_size_ = QSize(static_cast<int>(std::ceil(sheet_.right() + margin)),
                        static_cast<int>(std::ceil(sheet_.bottom() + margin)));
  timing_strip_ = QRectF(grid_.left(), timing_top, grid_width, timing_strip);
}

QRectF CardGeometry::CellRect(const PictureCell& cell) const {
  int x = timing_on_top_ ? columns_ - cell.column : cell.column - 1;
  int y = timing_on_top_ ? cell.line - 1 : lines_ - cell.line;
  return QRectF(grid_.left() + x * pitch_x_, grid_.top() + y * pitch_y_, pitch_x_, pitch_y_);
}

QRectF CardGeometry::TimingMark(int column) const {
  // Each mark is centred on its column's cell.
  QRectF cell = CellRect({column, 1});
  double width = pitch_x_ * 0.5;
  return QRectF(cell.center().x() - width / 2, timing_strip_.top(), width, timing_strip_.height());
}

// Drops the brackets and one trailing "시작칼럼" or "칼럼", then collapses the whitespace. The longer
// tail is tried first so that "시작" is not left behind.
QString FieldCaption(const std::string& cp949_label) {
  QString label = FromCp949(cp949_label);
  label.remove('[').remove(']');
  for (const QString& tail : {QStringLiteral("시작칼럼"), QStringLiteral("칼럼")}) {
    if (label.endsWith(tail)) {
      label.chop(tail.size());
      break;
    }
  }
  return label.simplified();
}

// Gives one text per cell, in run order. The first rule that matches wins: an "'OR" caption, a
// single-mark field, "백점", options or fields counting from one, point values, and plain digits
// last.
std::vector<QString> CellTexts(CardKindId kind, const LayoutRecord& layout,
                               const PictureField& field) {
  const QString name = BracketName(FromCp949(field.label));
  const QString caption = FieldCaption(field.label);
  const std::optional<PointRows> points = PointRowsOf(kind, layout, field.first_item);
  const bool options = IsAnswerField(name);
  // Grades, departments marked one per department and the number groups
  // count from 1.
  const bool from_one =
      name == QStringLiteral("학년") ||
      (name == QStringLiteral("학과") && layout.Setting(student_items::kCardKindSetting) == 0) ||
      name == QStringLiteral("번호구분");
  const bool single = name.startsWith(QStringLiteral("점수입력구분")) ||
                      name.endsWith(QStringLiteral("결")) || name.contains(QStringLiteral("OR"));

  std::vector<QString> texts;
  texts.reserve(field.cells.size());
  int run_index = 0;
  for (int run : field.runs) {
    for (int p = 0; p < run; ++p) {
      QString text;
      if (caption.contains(QStringLiteral("'OR"))) {
        text = QStringLiteral("OR");
      } else if (single) {
        text = QString();
      } else if (caption.endsWith(QStringLiteral("백점"))) {
        text = QStringLiteral("100");
      } else if (options || from_one) {
        text = QString::number(p + 1);
      } else if (points) {
        // For example, with 2 rows of 5 marks, run 3 maps to row 1, so the marks are 5 to 9. Marks
        // past kMostPointMarks get empty text.
        int mark = (run_index % points->rows) * points->per_row + p;
        if (mark < kMostPointMarks) {
          int value = layout.Item((*points->points)[static_cast<size_t>(mark)]);
          text = points->decimal ? QStringLiteral(".%1").arg(value) : QString::number(value);
        }
      } else {
        // Digits repeat 0 to 9 along the run.
        text = QString::number(p % 10);
      }
      texts.push_back(text);
    }
    ++run_index;
  }
  return texts;
}

QImage DrawCardPicture(CardKindId kind, const LayoutRecord& layout, const QString& title) {
  const std::vector<PictureField> fields = LayoutPictureOf(kind, layout);
  const CardGeometry geometry(layout, fields);
  const double px = geometry.pitch_x();
  const double py = geometry.pitch_y();
  // Since the geometry already covers the farthest cell, this skips only cells with a column or
  // line below 1.
  auto on_card = [&](const PictureCell& cell) {
    return cell.column >= 1 && cell.column <= geometry.columns() && cell.line >= 1 &&
           cell.line <= geometry.lines();
  };

  QImage picture(geometry.picture_size(), QImage::Format_RGB32);
  picture.fill(kDesk);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  // The sheet on the desk.
  const QRectF sheet = geometry.sheet();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 40));
  painter.drawRoundedRect(sheet.translated(5, 6), 10, 10);
  painter.setBrush(kPaper);
  painter.setPen(QPen(QColor(190, 190, 185), 1));
  painter.drawRoundedRect(sheet, 10, 10);

  QFont font(QStringLiteral("NanumGothic"));
  font.setStyleStrategy(QFont::PreferAntialias);

  // The title on one line when it fits, and the rule under it.
  const QRectF title_area = geometry.title_area();
  const QRectF title_text(sheet.left() + px * 0.5, title_area.top(), sheet.width() - px,
                          title_area.height() - py * 0.4);
  QFont title_font = font;
  title_font.setBold(true);
  int title_size = static_cast<int>(std::clamp(py * 1.05, 26.0, 40.0));
  // Shrinks the font 2 px at a time until the title fits. If it never fits, the size ends at 20 or
  // 19 depending on parity, and word wrap handles the rest.
  for (; title_size > 20; title_size -= 2) {
    title_font.setPixelSize(title_size);
    if (QFontMetricsF(title_font).horizontalAdvance(title) <= title_text.width()) break;
  }
  title_font.setPixelSize(title_size);
  painter.setFont(title_font);
  painter.setPen(Qt::black);
  painter.drawText(title_text, Qt::AlignCenter | Qt::TextWordWrap, title);
  painter.setPen(QPen(kInk, 3));
  painter.drawLine(QPointF(title_area.left(), title_area.bottom() - py * 0.25),
                   QPointF(title_area.right(), title_area.bottom() - py * 0.25));

  // Timing marks, one per column.
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  for (int column = 1; column <= geometry.columns(); ++column) {
    painter.drawRect(geometry.TimingMark(column));
  }

  // What goes on the card: the bubbles, the numbers printed beside them
  // (questions before their options, students over their digits) and, per
  // cluster of neighbouring runs of a field, a framed group.
  struct Bubble {
    QRectF cell;
    QString text;
  };
  struct Number {
    QRectF place;
    QString text;
  };
  struct Group {
    QRectF frame;
    size_t field;
  };
  std::vector<Bubble> bubbles;
  std::vector<Number> numbers;
  std::vector<Group> groups;
  // These counters run across all fields, so numbering continues from one field into the next.
  int question = 0;
  int student = 0;
  for (size_t f = 0; f < fields.size(); ++f) {
    const PictureField& field = fields[f];
    const std::vector<QString> texts = CellTexts(kind, layout, field);
    const QString name = BracketName(FromCp949(field.label));
    const bool answers = IsAnswerField(name);
    const bool student_scores = name.startsWith(QStringLiteral("점수 블록")) &&
                                FieldCaption(field.label).endsWith(QStringLiteral("정수부"));
    // `i` indexes both field.cells and texts across the runs, and it still advances past cells
    // that are off the card.
    size_t i = 0;
    int run_index = 0;
    QRectF current;
    for (int run : field.runs) {
      QRectF run_rect;
      const size_t first = i;
      for (int p = 0; p < run; ++p, ++i) {
        if (!on_card(field.cells[i])) continue;
        QRectF r = geometry.CellRect(field.cells[i]);
        bubbles.push_back({r, texts[i]});
        run_rect = run_rect.isNull() ? r : run_rect.united(r);
      }
      // Students write their score in two digit runs.
      const bool numbered = answers || (student_scores && run_index % 2 == 0);
      if (numbered) {
        const int number = answers ? ++question : ++student;
        if (!run_rect.isNull()) {
          const PictureCell& start = field.cells[first];
          QRectF r = geometry.CellRect(start);
          // The number goes one pitch to the left of a run that lies along one line, and one pitch
          // above otherwise, which includes single-cell runs.
          const bool along_line = run > 1 && field.cells[first + 1].line == start.line;
          along_line ? r.translate(-px, 0) : r.translate(0, -py);
          numbers.push_back({r, QString::number(number)});
          run_rect = run_rect.united(r);
        }
      }
      ++run_index;
      if (run_rect.isNull()) continue;
      // A run within 0.6 pitch of the latest group joins it and widens its frame; any other run
      // starts a new group.
      const double reach = std::max(px, py) * 0.6;
      if (!current.isNull() &&
          run_rect.intersects(current.adjusted(-reach, -reach, reach, reach))) {
        current = current.united(run_rect);
        groups.back().frame = current;
      } else {
        current = run_rect;
        groups.push_back({current, f});
      }
    }
  }

  // Frames are painted first so bubbles and numbers appear over them.
  for (const Group& group : groups) {
    painter.setPen(QPen(kInk, 1.5));
    painter.setBrush(kPaleInk);
    painter.drawRoundedRect(group.frame.adjusted(1, 1, -1, -1), 4, 4);
  }

  QFont cell_font = font;
  const double bubble_w = px * 0.66;
  const double bubble_h = py * 0.80;
  for (const Bubble& bubble : bubbles) {
    const QRectF oval(bubble.cell.center().x() - bubble_w / 2,
                      bubble.cell.center().y() - bubble_h / 2, bubble_w, bubble_h);
    painter.setPen(QPen(kInk, 1.6));
    painter.setBrush(Qt::white);
    painter.drawEllipse(oval);
    if (bubble.text.isEmpty()) continue;
    // Texts longer than two characters get a smaller font, never below 8 px.
    double size = std::min(py * 0.46, px * (bubble.text.size() > 2 ? 0.3 : 0.44));
    cell_font.setPixelSize(std::max(8, static_cast<int>(size)));
    painter.setFont(cell_font);
    painter.setPen(kInk);
    painter.drawText(oval, Qt::AlignCenter, bubble.text);
  }

  QFont number_font = font;
  number_font.setBold(true);
  painter.setPen(Qt::black);
  for (const Number& number : numbers) {
    double size = std::min(py * 0.5, px * (number.text.size() > 1 ? 0.42 : 0.55));
    number_font.setPixelSize(std::max(8, static_cast<int>(size)));
    painter.setFont(number_font);
    painter.drawText(number.place, Qt::AlignCenter, number.text);
  }

  // Captions: an ink band with white letters over each group, below it when
  // something lies above, inside its top edge when both are taken. The
  // parts of one score (정수부, 소수부, 백점) side by side share one caption.
  struct Caption {
    QRectF frame;
    QString text;
    QString name;
  };
  std::vector<Caption> captions;
  for (size_t g = 0; g < groups.size(); ++g) {
    const Group& group = groups[g];
    // A field's further groups repeat its first one.
    if (g > 0 && groups[g - 1].field == group.field) continue;
    const PictureField& field = fields[group.field];
    QString text = FieldCaption(field.label);
    const QString name = BracketName(FromCp949(field.label));
    if (text.isEmpty()) continue;
    // A score part with the same bracket name close to an existing caption is merged into it, and
    // the merged caption shows the bracket name.
    const bool part = text.endsWith(QStringLiteral("정수부")) ||
                      text.endsWith(QStringLiteral("소수부")) ||
                      text.endsWith(QStringLiteral("백점"));
    const double reach = std::max(px, py) * 1.2;
    auto same_score = std::find_if(captions.begin(), captions.end(), [&](const Caption& c) {
      return part && c.name == name &&
             group.frame.intersects(c.frame.adjusted(-reach, -reach, reach, reach));
    });
    if (same_score != captions.end()) {
      same_score->frame = same_score->frame.united(group.frame);
      same_score->text = name;
      continue;
    }
    captions.push_back({group.frame, text, name});
  }

  std::vector<QRectF> taken;
  // Cells are shrunk by 2 px so that neighbours sharing an edge do not count as overlapping.
  for (const Bubble& bubble : bubbles) taken.push_back(bubble.cell.adjusted(2, 2, -2, -2));
  for (const Number& number : numbers) taken.push_back(number.place.adjusted(2, 2, -2, -2));
  // Rectangles whose centre lies in the caption's own frame never count as collisions.
  auto collides = [&](const QRectF& band, const QRectF& own) {
    return std::any_of(taken.begin(), taken.end(), [&](const QRectF& r) {
      // Bands touching a neighbour's edge are free.
      return !own.contains(r.center()) && band.adjusted(1, 1, -1, -1).intersects(r);
    });
  };
  QFont caption_font = font;
  caption_font.setBold(true);
  caption_font.setPixelSize(static_cast<int>(std::clamp(py * 0.5, 11.0, 19.0)));
  painter.setFont(caption_font);
  const QFontMetricsF metrics(caption_font);
  for (const Caption& caption : captions) {
    const QRectF frame = caption.frame;
    // The band is at least as wide as the text plus 10, centred on the frame and kept inside the
    // sheet.
    const double width = std::max(frame.width(), metrics.horizontalAdvance(caption.text) + 10);
    const double height = py * 0.72;
    const double left =
        std::clamp(frame.center().x() - width / 2, sheet.left() + 4, sheet.right() - 4 - width);
    QRectF band(left, frame.top() - height - 1, width, height);
    if (collides(band, frame)) {
      QRectF below(left, frame.bottom() + 1, width, height);
      QRectF narrow(frame.left(), frame.top() - height - 1, frame.width(), height);
      // The band goes above, then below, and last as a narrow band above, even if that still
      // collides.
      band = collides(below, frame) ? narrow : below;
    }
    // Later captions avoid bands already placed.
    taken.push_back(band);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawRoundedRect(band, 3, 3);
    painter.setPen(Qt::white);
    painter.drawText(band, Qt::AlignCenter,
                     metrics.elidedText(caption.text, Qt::ElideRight, band.width() - 4));
  }
  painter.end();
  return picture;
}

}  // namespace tallyo
