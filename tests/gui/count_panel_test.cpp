// The count panel draws a count from kept glyphs instead of laying out
// every new count: it must look exactly as a label with the same text.
#include "gui/count_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTextLayout>

#include "gui/number_glyphs.h"
#include "qt_test_app.h"

namespace tallyo::testing {
namespace {

void Dress(QLabel& label, const QSize& size, const QFont& font) {
  label.setAlignment(Qt::AlignCenter);
  label.setFrameShape(QFrame::Panel);
  label.setFrameShadow(QFrame::Sunken);
  label.setAutoFillBackground(true);
  label.setFont(font);
  label.resize(size);
}

TEST(CountPanelTest, DrawsEveryCountAsALabelDoes) {
  QtApp app;
  QFont bold = QApplication::font();
  bold.setBold(true);
  bold.setPointSize(14);
  struct Case {
    QSize size;
    QFont font;
  };
  for (const Case& c : {Case{{60, 24}, QApplication::font()}, Case{{97, 41}, bold}}) {
    // The shortcut is taken with the fonts the program uses.
    ASSERT_TRUE(NumberGlyphs(c.font).Alike());
    CountPanel panel;
    QLabel label;
    Dress(panel, c.size, c.font);
    Dress(label, c.size, c.font);
    std::vector<QString> texts;
    for (int count = 0; count <= 3000; count += count < 130 ? 1 : 37) {
      texts.push_back(QString::number(count));
    }
    texts.push_back(QStringLiteral("00123"));
    texts.push_back(QStringLiteral("12345678901234"));  // wider than the panel
    texts.push_back(QStringLiteral("-12.5"));
    texts.push_back(QStringLiteral("12a"));  // not a number: the label's own way
    texts.push_back(QString());
    for (const QString& text : texts) {
      panel.setText(text);
      label.setText(text);
      ASSERT_EQ(panel.grab().toImage(), label.grab().toImage()) << text.toStdString();
    }
  }
}

QList<QGlyphRun> LaidOut(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine().setLineWidth(1000);
  layout.endLayout();
  return layout.glyphRuns();
}

TEST(NumberGlyphsTest, ANumberSwappedIntoItsPatternIsItsOwnLayout) {
  QtApp app;
  const QFont font = QApplication::font();
  NumberGlyphs numbers(font);
  ASSERT_TRUE(numbers.Alike());
  for (const QString& text : {QStringLiteral("7"), QStringLiteral("907"), QStringLiteral("1111"),
                              QStringLiteral("2026121317"), QStringLiteral("49.5"),
                              QStringLiteral("-0.75"), QStringLiteral("1.-2")}) {
    QList<QGlyphRun> runs;
    ASSERT_TRUE(numbers.Swap(LaidOut(NumberGlyphs::Pattern(text), font), text, runs));
    const QList<QGlyphRun> own = LaidOut(text, font);
    ASSERT_EQ(runs.size(), 1);
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(runs[0].glyphIndexes(), own[0].glyphIndexes()) << text.toStdString();
    EXPECT_EQ(runs[0].positions(), own[0].positions()) << text.toStdString();
  }
  // Only a run of one glyph a character, and numbers alone.
  const QList<QGlyphRun> pattern = LaidOut(QStringLiteral("000"), font);
  QList<QGlyphRun> runs;
  EXPECT_FALSE(numbers.Swap(pattern, QStringLiteral("12"), runs));
  EXPECT_FALSE(numbers.Swap(pattern + pattern, QStringLiteral("123"), runs));
  EXPECT_FALSE(numbers.Swap(pattern, QStringLiteral("1a3"), runs));
}

}  // namespace
}  // namespace tallyo::testing
