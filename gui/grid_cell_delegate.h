// Paints the cells of the reading screens' grids as the style paints them, but keeps
// each distinct cell text laid out: shaping the text afresh for every cell of
// every repaint was most of what painting a grid cost. Cells the cache cannot
// show the same (elided or wrapped texts, icons, check boxes) go to the style.
#pragma once

#include <QStyledItemDelegate>
#include <QTextLayout>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tallyo {

class GridCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  struct TextKey {
    QString text;
    int font;  // index into fonts_
    int width;
    int height;
    int alignment;
    int direction;
    bool operator==(const TextKey&) const = default;
  };
  struct TextKeyHash {
    size_t operator()(const TextKey& key) const;
  };
  struct LaidOutText {
    std::unique_ptr<QTextLayout> layout;
    QPointF position;  // from the cell's top left
    bool fits = true;  // within the cell's text margins
  };

  const LaidOutText& Laid(const QStyleOptionViewItem& cell, const QString& text) const;
  int FontIndex(const QFont& font) const;

  mutable std::vector<QFont> fonts_;
  mutable std::unordered_map<TextKey, LaidOutText, TextKeyHash> texts_;
};

}  // namespace tallyo
