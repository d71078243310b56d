// A scroll bar that repaints only what changed must end up showing what a
// paint of the whole bar shows, however its changes and paints interleave.
#include "gui/partial_repaint_scroll_bar.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "qt_test_app.h"

namespace tallyo::testing {
namespace {

void RunWindowMessages() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// What the window's backing store holds of the bar.
QImage Shown(QWidget& window, QWidget& bar) {
  const QPoint at = bar.mapTo(&window, QPoint(0, 0));
  return window.screen()
      ->grabWindow(window.winId(), at.x(), at.y(), bar.width(), bar.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

QImage Fresh(QWidget& bar) {
  return bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(PartialRepaintScrollBarTest, AChangeAfterItsRepaintWasAskedForStillShowsInFull) {
  QtApp app;
  for (Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
    QWidget window;
    window.resize(320, 320);
    auto* bar = new PartialRepaintScrollBar(orientation, &window);
    bar->setGeometry(orientation == Qt::Vertical ? QRect(0, 0, 17, 300) : QRect(0, 0, 300, 17));
    bar->setRange(0, 1000);
    window.show();
    RunWindowMessages();
    ASSERT_EQ(Shown(window, *bar), Fresh(*bar));

    // The handle moves to the middle, and the repaint of what changed is
    // asked for.
    bar->setValue(500);
    QCoreApplication::sendPostedEvents(bar, QEvent::MetaCall);
    // It moves on to the end before that paint comes, which then paints
    // only the part asked for first.
    bar->setValue(1000);
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    RunWindowMessages();
    EXPECT_EQ(Shown(window, *bar), Fresh(*bar)) << "orientation " << orientation;
  }
}

}  // namespace
}  // namespace tallyo::testing
