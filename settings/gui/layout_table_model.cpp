/*
 * Serves one card kind's layout items to a table view. Number, label and remark come from the
 * kind's fixed item texts, while the value column reads and writes the settings model's copy
 * through the kind's id and the item number of the row. Edits pass through setData, which takes
 * only integers the settings model accepts, then signals both the view and ItemChanged. Reload
 * repaints the whole value column after the copy is loaded again.
 */
#include "settings/gui/layout_table_model.h"

#include <QBrush>
#include <QColor>

#include "gui/qt_text.h"

namespace tallyo {
namespace {

// Rows that start a field or count its questions stand out, so the eye finds
// the items that move a field across the card.
bool IsKeyRow(const LayoutItemText& text) {
  // The label is stored as CP949 and converted first, because the two fragments searched for are
  // Unicode literals.
  QString label = FromCp949(text.label);
  return label.contains(QStringLiteral("시작칼럼")) || label.contains(QStringLiteral("문항수"));
}

}  // namespace

LayoutTableModel::LayoutTableModel(SettingsModel& settings, const CardKind& kind, QObject* parent)
    : QAbstractTableModel(parent), settings_(settings), kind_(kind) {}

void LayoutTableModel::Reload() {
  // Only the value column can differ after a reload, since number, label and remark come from the
  // kind itself; for a kind with 30 items this covers rows 0 to 29 of column 2.
  emit dataChanged(index(0, kValueColumn), index(rowCount() - 1, kValueColumn));
}

int LayoutTableModel::rowCount(const QModelIndex& parent) const {
  // A flat table: a valid parent has no children, and the top level has one row per item of the
  // kind.
  return parent.isValid() ? 0 : kind_.item_count;
}

int LayoutTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kLayoutColumnCount;
}

QVariant LayoutTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // The row indexes the kind's item texts directly, so row r is item number r + 1, the same number
  // ItemOfRow gives and the number column shows.
  const LayoutItemText& text = kind_.items[static_cast<size_t>(index.row())];
  int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      switch (column) {
        case kNumberColumn:
          return QString::number(index.row() + 1);
        case kLabelColumn:
          return FromCp949(text.label);
        case kValueColumn:
          // Read from the settings model on every call rather than kept here, so the cell always
          // shows the model's current copy.
          return settings_.Item(kind_.id, ItemOfRow(index.row()));
        default:
          // The default branch serves the remark column.
          return FromCp949(text.remark);
      }
    case Qt::TextAlignmentRole:
      if (column == kNumberColumn) return int(Qt::AlignCenter);
      if (column == kValueColumn) return int(Qt::AlignRight | Qt::AlignVCenter);
      return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
      if (column == kNumberColumn) return QBrush(Qt::blue);
      // Key rows colour only the label blue and the remark dark red; their value cell, like every
      // cell of other rows except the blue number column, keeps the view's default colour.
      if (IsKeyRow(text) && column == kLabelColumn) return QBrush(Qt::blue);
      if (IsKeyRow(text) && column == kRemarkColumn) return QBrush(QColor(128, 0, 0));
      return {};
    default:
      return {};
  }
}

QVariant LayoutTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Vertical headers get no data; the number column numbers the rows instead.
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole) {
    static const char* const kHeadings[] = {"순번", "항목", "설정", "비고"};
    return QString::fromUtf8(kHeadings[section]);
  }
  // Only the label heading is right-aligned; the other headings keep the header's default
  // alignment.
  if (role == Qt::TextAlignmentRole && section == kLabelColumn) {
    return int(Qt::AlignRight | Qt::AlignVCenter);
  }
  return {};
}

Qt::ItemFlags LayoutTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.column() == kValueColumn) flags |= Qt::ItemIsEditable;
  return flags;
}

bool LayoutTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Only an EditRole change in the value column is taken; anything else returns false and the
  // model is left as it was.
  if (role != Qt::EditRole || index.column() != kValueColumn) return false;
  bool number = false;
  // Text that is not an integer, such as "12a" or an empty cell, fails here and the edit is
  // dropped.
  int typed = value.toInt(&number);
  if (!number) return false;
  // When the settings model refuses the value, nothing is signalled and the cell keeps showing the
  // value the model holds.
  if (!settings_.SetItem(kind_.id, ItemOfRow(index.row()), typed)) return false;
  emit dataChanged(index, index);
  // ItemChanged comes after dataChanged, and only after the model has stored the new value, so
  // listeners read it already in place.
  emit ItemChanged();
  return true;
}

}  // namespace tallyo
