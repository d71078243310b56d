// The class summary grid every reading screen shows beside its total.
#include "gui/class_summary_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>

#include "qt_test_app.h"

namespace tallyo::testing {
namespace {

class ClassSummaryGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grid.resize(700, grid.height());
    grid.show();
    grid.SummaryReset();
    QApplication::processEvents();
  }

  void Add(int class_no) {
    ClassSummaryChange change = summary.Add(class_no);
    grid.ClassChanged(change.column);
    QApplication::processEvents();
  }

  QtApp app;
  ClassSummary summary;
  ClassSummaryGrid grid{summary};
};

TEST_F(ClassSummaryGridTest, ThirtyClassesScrollSidewaysBesideTheirTitles) {
  QScrollBar* sideways = grid.horizontalScrollBar();
  Add(1);
  EXPECT_FALSE(sideways->isVisible());
  for (int class_no = 2; class_no <= 30; ++class_no) Add(class_no);

  // Wider than the grid: the class columns scroll, and the class just met is
  // in sight.
  EXPECT_TRUE(sideways->isVisible());
  EXPECT_GT(sideways->maximum(), sideways->minimum());
  const QRect cells = grid.viewport()->rect();
  const QModelIndex last = grid.model()->index(1, 30);
  EXPECT_TRUE(cells.contains(grid.visualRect(last))) << grid.visualRect(last).x();
  EXPECT_EQ(last.data().toString(), QStringLiteral("1"));
  EXPECT_EQ(grid.model()->index(0, 30).data().toString(), QStringLiteral("30반"));

  // The row titles stay beside them, and both rows stay whole above the scroll bar.
  EXPECT_FALSE(grid.fixedPart()->isColumnHidden(0));
  EXPECT_TRUE(grid.fixedPart()->isVisible());
  EXPECT_EQ(grid.fixedPart()->columnWidth(0), 125);
  EXPECT_GE(cells.height(), 2 * 30);

  // A reset starts again from the first class.
  summary.Clear();
  grid.SummaryReset();
  QApplication::processEvents();
  EXPECT_EQ(grid.model()->columnCount(), 2);
  EXPECT_FALSE(sideways->isVisible());
}

TEST_F(ClassSummaryGridTest, HeldChangesComeInOneGoWithTheClassesMetMeanwhileInSight) {
  QAbstractItemModel& model = *grid.model();
  QScrollBar* sideways = grid.horizontalScrollBar();
  for (int class_no = 1; class_no <= 12; ++class_no) Add(class_no);
  sideways->setValue(sideways->minimum());
  QSignalSpy inserted(&model, &QAbstractItemModel::columnsInserted);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

  grid.HoldChanges(true);
  Add(2);
  Add(13);
  Add(14);
  Add(2);
  Add(5);
  EXPECT_EQ(model.columnCount(), 13);  // the classes met meanwhile wait
  EXPECT_EQ(inserted.count() + changed.count(), 0);

  grid.ShowHeldChanges();
  ASSERT_EQ(inserted.count(), 1);
  EXPECT_EQ(inserted[0][1].toInt(), 13);
  EXPECT_EQ(inserted[0][2].toInt(), 14);
  ASSERT_EQ(changed.count(), 1);  // the counts of classes 2 and 5, of the columns it had
  EXPECT_EQ(changed[0][0].toModelIndex().column(), 2);
  EXPECT_GE(changed[0][1].toModelIndex().column(), 5);
  EXPECT_LE(changed[0][1].toModelIndex().column(), 12);
  EXPECT_EQ(model.index(1, 2).data().toString(), QStringLiteral("3"));
  EXPECT_EQ(model.index(0, 14).data().toString(), QStringLiteral("14반"));
  QApplication::processEvents();
  EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualRect(model.index(1, 14))));

  // Letting go shows what is still held; later changes come one by one.
  Add(6);
  grid.HoldChanges(false);
  EXPECT_EQ(changed.count(), 2);
  Add(7);
  EXPECT_EQ(changed.count(), 3);
  EXPECT_EQ(model.index(1, 7).data().toString(), QStringLiteral("2"));
}

}  // namespace
}  // namespace tallyo::testing
