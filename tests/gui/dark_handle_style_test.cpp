// Scroll bars with the dark handle: a track drawn once and copied must look
// exactly as one drawn for every paint, whatever changed in between.
#include "gui/dark_handle_style.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <string>

#include "qt_test_app.h"

namespace tallyo::testing {
namespace {

QImage Picture(QScrollBar& bar) {
  return bar.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(DarkHandleStyleTest, KeptTrackLooksAsDrawnAfreshAcrossChanges) {
  QtApp app;
  DarkHandleStyle kept;
  DarkHandleStyle afresh;
  afresh.SetKeepsTrack(false);
  for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
    QScrollBar shown(orientation);
    QScrollBar reference(orientation);
    shown.setStyle(&kept);
    reference.setStyle(&afresh);
    // One kept style goes through every step, so a track kept from an
    // earlier size, range, value or state would show.
    struct Step {
      int length;
      int maximum;
      int value;
      bool enabled;
    };
    for (const Step& step :
         {Step{300, 100, 0, true}, Step{300, 100, 1, true}, Step{300, 100, 37, true},
          Step{300, 100, 100, true}, Step{300, 100, 99, false}, Step{300, 0, 0, true},
          Step{180, 2000, 1000, true}, Step{180, 2000, 2000, true}}) {
      for (QScrollBar* bar : {&shown, &reference}) {
        bar->resize(orientation == Qt::Vertical ? QSize(16, step.length) : QSize(step.length, 16));
        bar->setRange(0, step.maximum);
        bar->setPageStep(10);
        bar->setValue(step.value);
        bar->setEnabled(step.enabled);
      }
      const QImage whole = Picture(reference);
      const std::string what = std::string(orientation == Qt::Vertical ? "upright" : "sideways") +
                               " bar of " + std::to_string(step.length) + ", value " +
                               std::to_string(step.value) + " of " + std::to_string(step.maximum) +
                               (step.enabled ? "" : ", disabled");
      EXPECT_EQ(Picture(shown), whole) << what;
      // A paint of a part alone, as a moved handle asks for: a band across
      // the bar anywhere along it, near a part or not.
      for (int at = 0; at + 4 <= step.length; at += 3) {
        const QRect band = orientation == Qt::Vertical ? QRect(0, at, 16, 4) : QRect(at, 0, 4, 16);
        QImage part = whole;
        part.fill(Qt::magenta);
        shown.render(&part, band.topLeft(), QRegion(band));
        EXPECT_EQ(part.copy(band), whole.copy(band)) << what << ", band at " << at;
      }
    }
  }
}

}  // namespace
}  // namespace tallyo::testing
