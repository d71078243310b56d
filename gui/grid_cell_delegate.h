// Paints the cells of the reading screens' grids as the style paints them, but keeps
// each distinct cell text laid out: shaping the text afresh for every cell of
// every repaint was most of what painting a grid cost. Cells the cache cannot
// show the same (elided or wrapped texts, icons, check boxes) go to the style.
#pragma once

#include <QGlyphRun>
#include <QList>
#include <QPointer>
#include <QStyledItemDelegate>
#include <optional>
#include <unordered_map>
#include <vector>

#include "gui/number_glyphs.h"

namespace tallyo {

class GridCellLooks;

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
    // Its glyphs where the layout placed them, drawn as they are.
    QList<QGlyphRun> glyphs;
    QPointF position;  // from the cell's top left
    bool fits = true;  // within the cell's text margins
  };

  // A cell as the style would paint it, less what the shortcut does not need.
  struct Cell {
    QString text;
    int font = 0;  // index into fonts_
    Qt::Alignment alignment;
    QColor foreground;
    QBrush background;
  };
  // A font a model asked for and the view's font it was resolved against.
  struct ResolvedFont {
    QFont asked;
    QFont base;
    int index;  // into fonts_
  };

  // The model's cell look, or null when the model does not give one.
  const GridCellLooks* Looks(const QAbstractItemModel* model) const;
  // False when the cell is for the style to paint.
  bool CellFromLook(const GridCellLooks& looks, const QStyleOptionViewItem& option,
                    const QModelIndex& index, Cell& cell) const;
  bool CellFromStyle(const QStyleOptionViewItem& option, const QModelIndex& index,
                     Cell& cell) const;
  const LaidOutText& Laid(const QStyleOptionViewItem& option, const Cell& cell) const;
  // A number laid out from the layout of its pattern (see NumberGlyphs).
  std::optional<LaidOutText> LaidAsNumber(const QStyleOptionViewItem& option,
                                          const Cell& cell) const;
  int FontIndex(const QFont& font) const;
  int ResolvedFontIndex(const QFont& asked, const QFont& base) const;

  mutable QPointer<const QAbstractItemModel> looks_model_;
  mutable const GridCellLooks* looks_ = nullptr;
  mutable std::vector<QFont> fonts_;
  mutable std::vector<std::optional<NumberGlyphs>> number_glyphs_;  // by font index
  mutable std::vector<ResolvedFont> resolved_fonts_;
  mutable std::unordered_map<TextKey, LaidOutText, TextKeyHash> texts_;
};

}  // namespace tallyo
