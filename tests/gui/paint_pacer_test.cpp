// The pacer of a window's paints while a stack streams in.
#include "gui/paint_pacer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QThread>
#include <QWidget>
#include <memory>
#include <vector>

#include "qt_test_app.h"

namespace tallyo::testing {
namespace {

constexpr int kIntervalMs = 200;

// A part of a window that counts its paints.
class CountedPart : public QWidget {
 public:
  using QWidget::QWidget;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

class PaintPacerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(200, 100);
    part->setGeometry(0, 0, 100, 50);
    window.show();
    // Until the window has been painted once, as it is when shown.
    for (int i = 0; i < 20 && part->paints == 0; ++i) {
      QApplication::processEvents();
      QThread::msleep(5);
    }
    ASSERT_GT(part->paints, 0);
    part->paints = 0;
  }

  // The part changes and window messages run, as after a card.
  void ChangeAndRefresh() {
    part->update();
    QApplication::processEvents();
  }

  // Runs window messages until the part has been painted, for at most `ms`.
  void RefreshFor(int ms) {
    QElapsedTimer waited;
    waited.start();
    const int before = part->paints;
    while (part->paints == before && waited.elapsed() < ms) {
      QApplication::processEvents();
      QThread::msleep(1);
    }
  }

  QtApp app;
  QWidget window;
  CountedPart* part = new CountedPart(&window);
};

TEST_F(PaintPacerTest, HoldsAPaintWithinTheIntervalAndPaintsItWhenItsMomentComes) {
  PaintPacer pacer(&window, kIntervalMs);
  ChangeAndRefresh();
  EXPECT_EQ(part->paints, 1);
  EXPECT_FALSE(pacer.IsHolding());

  // Two more changes within the interval: held, then painted in one go.
  QElapsedTimer since_first;
  since_first.start();
  ChangeAndRefresh();
  ChangeAndRefresh();
  EXPECT_EQ(part->paints, 1);
  EXPECT_TRUE(pacer.IsHolding());
  RefreshFor(5 * kIntervalMs);
  EXPECT_EQ(part->paints, 2);
  EXPECT_GE(since_first.elapsed(), kIntervalMs - 20);
  EXPECT_FALSE(pacer.IsHolding());

  // Painting now needs no moment.
  part->update();
  pacer.PaintNow();
  EXPECT_EQ(part->paints, 3);
}

TEST_F(PaintPacerTest, TheStepBeforePaintRunsRightBeforeEveryPaintItLetsGoOrMakes) {
  PaintPacer pacer(&window, kIntervalMs);
  std::vector<int> paints_at_step;
  pacer.SetBeforePaint([&] { paints_at_step.push_back(part->paints); });
  EXPECT_FALSE(pacer.WouldHold());
  ChangeAndRefresh();
  EXPECT_EQ(paints_at_step, std::vector<int>{0});
  EXPECT_EQ(part->paints, 1);

  // Within the interval a paint would wait, and the step waits with it.
  EXPECT_TRUE(pacer.WouldHold());
  ChangeAndRefresh();
  EXPECT_EQ(paints_at_step, std::vector<int>{0});
  RefreshFor(5 * kIntervalMs);
  EXPECT_EQ(paints_at_step, (std::vector<int>{0, 1}));
  EXPECT_EQ(part->paints, 2);

  part->update();
  pacer.PaintNow();
  EXPECT_EQ(paints_at_step, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(part->paints, 3);

  // A paint held with nothing asked for yet: its step makes the change.
  pacer.HoldPaint();
  pacer.SetBeforePaint([&] { part->update(); });
  EXPECT_TRUE(pacer.IsHolding());
  RefreshFor(5 * kIntervalMs);
  EXPECT_EQ(part->paints, 4);
  EXPECT_FALSE(pacer.IsHolding());
}

TEST_F(PaintPacerTest, APaintHeldWhenThePacerGoesFollowsWithTheNextMessages) {
  auto pacer = std::make_unique<PaintPacer>(&window, kIntervalMs);
  int steps = 0;
  pacer->SetBeforePaint([&] { ++steps; });
  ChangeAndRefresh();
  ChangeAndRefresh();
  ASSERT_TRUE(pacer->IsHolding());
  pacer.reset();
  EXPECT_EQ(steps, 2);  // the held paint's step runs as the pacer goes
  QApplication::processEvents();
  EXPECT_EQ(part->paints, 2);

  // Without a pacer every change is painted at once again.
  ChangeAndRefresh();
  EXPECT_EQ(part->paints, 3);
}

TEST_F(PaintPacerTest, AWindowClosedWhileAPaintIsHeldLeavesThePacerHarmless) {
  auto closing = std::make_unique<QWidget>();
  closing->resize(100, 100);
  closing->show();
  QApplication::processEvents();
  PaintPacer pacer(closing.get(), kIntervalMs);
  closing->update();
  QApplication::processEvents();
  closing->update();
  QApplication::processEvents();
  closing.reset();
  pacer.PaintNow();
  RefreshFor(2 * kIntervalMs);
}

}  // namespace
}  // namespace tallyo::testing
