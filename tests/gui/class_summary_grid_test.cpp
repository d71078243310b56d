// The class summary grid every reading screen shows beside its total.
#include "gui/class_summary_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>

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
    grid.ClassChanged(change.column, change.added);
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

}  // namespace
}  // namespace tallyo::testing
