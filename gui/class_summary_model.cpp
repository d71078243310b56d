#include "gui/class_summary_model.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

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
  bool fixed = index.row() == 0 || index.column() == 0;
  switch (role) {
    case Qt::DisplayRole: {
      if (index.column() == 0) {
        return index.row() == 0 ? QStringLiteral("카드 읽은 매수")
                                : QStringLiteral("반별 입력 현황");
      }
      auto classes = summary_.Classes();
      if (index.column() > static_cast<int>(classes.size())) return QString();
      const ClassCount& entry = classes[static_cast<size_t>(index.column() - 1)];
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
  endResetModel();
}

void ClassSummaryModel::ClassChanged(int column, bool added) {
  if (added && column > 1) {
    beginInsertColumns({}, column, column);
    classes_ = column;
    endInsertColumns();
  } else {
    // The first class takes the empty column; otherwise only a count changed.
    classes_ = std::max(classes_, column);
    emit dataChanged(index(0, column), index(1, column));
  }
}

}  // namespace tallyo
