// The card grid model follows its list as cards come, change and go, also
// while it holds new rows back until the grid is painted.
#include "gui/card_grid_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qt_test_app.h"

namespace tallyo::testing {
namespace {

// A list of `count` cards in three columns, no class column.
class CountedCardsModel : public CardGridModel {
 public:
  CountedCardsModel() : CardGridModel(kNoClassColumn, 1, 0, 3, nullptr) {
    auto note = [this](const char* what) {
      return [this, what](const QModelIndex&, int first, int last) {
        events.push_back(std::string(what) + " " + std::to_string(first) + "-" +
                         std::to_string(last));
      };
    };
    connect(this, &QAbstractItemModel::rowsInserted, this, note("inserted"));
    connect(this, &QAbstractItemModel::rowsRemoved, this, note("removed"));
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
              events.push_back("changed " + std::to_string(from.row()) + "-" +
                               std::to_string(to.row()));
            });
  }

  // The list changes, then tells the model, as the card lists do.
  void Append() { CardAppended(++count); }
  void Remove(int row) {
    --count;
    CardRemoved(row);
  }

  int count = 0;
  std::vector<std::string> events;

 protected:
  int ListCount() const override { return count; }
  int ListColumnCount() const override { return 3; }
  QString HeaderText(int) const override { return {}; }
  QString HeaderHint(int) const override { return {}; }
  QVariant HeaderFont() const override { return {}; }
  QString CellText(int row, int column) const override {
    return QString::number(row * 10 + column);
  }
  QVariant CellHint(int, int, bool) const override { return {}; }
  QVariant CellFont(int, int, bool) const override { return {}; }
  QVariant CellForeground(int, int) const override { return {}; }
  QVariant CellBackground(int, int) const override { return {}; }
};

using Events = std::vector<std::string>;

TEST(CardGridModelTest, HeldCardsReachTheGridAllAtOnce) {
  QtApp app;
  CountedCardsModel model;
  model.HoldNewRows(true);
  for (int i = 0; i < 3; ++i) model.Append();
  EXPECT_EQ(model.rowCount(), 1);  // the empty row of an empty grid
  EXPECT_TRUE(model.events.empty());

  model.ShowHeldRows();
  // The first card fills the empty row, the others come in one insertion.
  EXPECT_EQ(model.events, (Events{"changed 0-0", "inserted 1-2"}));
  EXPECT_EQ(model.rowCount(), 3);
  EXPECT_EQ(model.data(model.index(2, 1), Qt::DisplayRole).toString(), QStringLiteral("31"));

  // Holding no longer shows what was held; later cards come one by one.
  model.events.clear();
  model.Append();
  model.HoldNewRows(false);
  model.Append();
  EXPECT_EQ(model.events, (Events{"inserted 3-3", "inserted 4-4"}));
  EXPECT_EQ(model.rowCount(), 5);
}

TEST(CardGridModelTest, CardsThatChangeOrGoWhileHeldLeaveTheGridInStepWithTheList) {
  QtApp app;
  CountedCardsModel model;
  for (int i = 0; i < 3; ++i) model.Append();
  model.HoldNewRows(true);
  model.Append();
  model.Append();
  model.events.clear();

  // A held card that changes or goes is not in the grid yet.
  model.CardChanged(5);
  model.Remove(5);
  EXPECT_TRUE(model.events.empty());
  // A shown card that goes leaves while the rest stays held.
  model.Remove(1);
  EXPECT_EQ(model.events, (Events{"removed 0-0", "changed 0-1"}));
  EXPECT_EQ(model.rowCount(), 2);

  model.events.clear();
  model.ShowHeldRows();
  EXPECT_EQ(model.events, (Events{"inserted 2-2"}));
  EXPECT_EQ(model.rowCount(), model.count);

  // The last held card going leaves nothing to show.
  model.Append();
  model.Remove(4);
  model.events.clear();
  model.ShowHeldRows();
  EXPECT_TRUE(model.events.empty());
  EXPECT_EQ(model.rowCount(), 3);
}

}  // namespace
}  // namespace tallyo::testing
