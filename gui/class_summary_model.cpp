/*
 * Serves a two-row grid from the class summary. It keeps its own count of class columns in
 * classes_, which changes only inside reset or insert signals, so views never see a column before
 * it is announced. Changes either pass at once through PassChanges or, while held, build up as one
 * column range that ShowHeldChanges passes on.
 */
#include "gui/class_summary_model.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

#include "gui/qt_text.h"

namespace tallyo {

ClassSummaryModel::ClassSummaryModel(const ClassSummary& summary, QObject* parent)
    : QAbstractTableModel(parent),
      summary_(summary),
      classes_(summary.Size()),
      cell_font_(QStringLiteral("굴림"), 12),
      fixed_font_(QStringLiteral("굴림"), 11) {
  cell_font_.setBold(true);
}

int ClassSummaryModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 2;
}

// Column 0 and at least one class column, empty until the first card.
int ClassSummaryModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 1 + std::max(classes_, 1);
}

QVariant ClassSummaryModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // Row 0 and column 0 are the fixed cells: they get the smaller font, the button background and
  // the default text colour.
  bool fixed = index.row() == 0 || index.column() == 0;
  switch (role) {
    case Qt::DisplayRole: {
      if (index.column() == 0) {
        return index.row() == 0 ? QStringLiteral("카드 읽은 매수")
                                : QStringLiteral("반별 입력 현황");
      }
      auto classes = summary_.Classes();
      // The placeholder column shown before the first class gets an empty text.
      if (index.column() > static_cast<int>(classes.size())) return QString();
      const ClassCount& entry = classes[static_cast<size_t>(index.column() - 1)];
      // The class number is padded to two digits with '0': class 3 shows as 03반.
      return index.row() == 0 ? QStringLiteral("%1반").arg(entry.class_no, 2, 10, QLatin1Char('0'))
                              : QString::number(entry.count);
    }
    case Qt::TextAlignmentRole:
      return int(Qt::AlignCenter);
    case Qt::FontRole:
      return fixed ? fixed_font_ : cell_font_;
    case Qt::ForegroundRole:
      return fixed ? QVariant() : QVariant(QColor(0x00, 0x00, 0xFF));
    case Qt::BackgroundRole:
      return fixed ? QVariant(QGuiApplication::palette().color(QPalette::Button)) : QVariant();
    default:
      return {};
  }
}

void ClassSummaryModel::SummaryReset() {
  beginResetModel();
  classes_ = summary_.Size();
  held_first_ = held_last_ = 0;
  endResetModel();
}

int ClassSummaryModel::ClassChanged(int column) {
  if (!holding_) return PassChanges(column, column);
  // Widens the held range: changes to 4 and then 2 hold 2..4. 0 means nothing is held, so the
  // first change sets the start.
  held_first_ = held_first_ == 0 ? column : std::min(held_first_, column);
  held_last_ = std::max(held_last_, column);
  return 0;
}

void ClassSummaryModel::HoldChanges(bool hold) {
  holding_ = hold;
}

int ClassSummaryModel::ShowHeldChanges() {
  if (held_first_ == 0) return 0;
  const int first = held_first_;
  const int last = held_last_;
  held_first_ = held_last_ = 0;
  return PassChanges(first, last);
}

int ClassSummaryModel::PassChanges(int first, int last) {
  const int known = classes_;
  // The count never shrinks here; only SummaryReset can lower it.
  const int now = std::max(summary_.Size(), known);
  // The grid always has one class column: the first class takes the empty
  // one, and only classes after it are new columns.
  if (now > std::max(known, 1)) {
    // With known 0 and now 3, columns 2..3 are inserted, because column 1 already exists. With
    // known 2 and now 4, columns 3..4 are inserted.
    beginInsertColumns({}, std::max(known, 1) + 1, now);
    classes_ = now;
    endInsertColumns();
  } else {
    classes_ = now;
  }
  // Of the columns the grid had, the counts changed; the empty one also got
  // its title.
  const int last_known = std::min(last, std::max(known, 1));
  // Only columns that already existed get dataChanged; new ones arrive with the insert. With known
  // 0, row 0 is included as well: first 1 and last 3 give rows 0..1 of column 1.
  if (first <= last_known) emit dataChanged(index(known == 0 ? 0 : 1, first), index(1, last_known));
  // Returns the last new column, or 0 when nothing was added.
  return now > known ? now : 0;
}

}  // namespace tallyo
