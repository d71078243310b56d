/*
 * Finds out once per font whether numbers lay out alike, so that one layout can serve many
 * numbers. The constructor lays out every ordered pair of the twelve number characters and records
 * each character's glyph and advance, giving up at the first disagreement. Swap then puts a
 * number's glyphs into the single run of its pattern's layout and keeps the pattern's positions.
 */
#include "gui/number_glyphs.h"

#include <QTextLayout>
#include <QTextOption>

namespace tallyo {

size_t NumberGlyphs::IndexOf(QChar c) {
  // Digits give 0 to 9, the point 10 and minus 11; any other character gives kCount, which
  // IsNumber rejects.
  if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
  if (c == u'.') return 10;
  if (c == u'-') return 11;
  return kCount;
}

bool NumberGlyphs::IsNumber(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar c : text) {
    if (IndexOf(c) == kCount) return false;
  }
  return true;
}

QString NumberGlyphs::Pattern(const QString& number) {
  QString pattern = number;
  for (QChar& c : pattern) {
    // Only digits become '0', so "-12.5" and "-98.0" share the pattern "-00.0".
    if (IndexOf(c) < 10) c = u'0';
  }
  return pattern;
}

QList<QGlyphRun> NumberGlyphs::LayOutLine(const QString& text, const QFont& font, QSizeF& size) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setTextDirection(Qt::LeftToRight);
  option.setAlignment(Qt::AlignLeft);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (!line.isValid()) {
    layout.endLayout();
    size = {};
    return {};
  }
  line.setLineWidth(0x01000000);
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
  size = QSizeF(line.horizontalAdvance(), line.ascent() + line.descent());
  return layout.glyphRuns();
}

NumberGlyphs::NumberGlyphs(const QFont& font) : font_(font) {
  // Every pair of characters, so that any kerning or substitution between
  // two of them shows.
  QString pairs;
  // This makes 144 pairs of 288 characters: each character stands before and after every other
  // one, itself included.
  for (size_t first = 0; first < kCount; ++first) {
    for (size_t second = 0; second < kCount; ++second) {
      pairs += QChar(kCharacters[first]);
      pairs += QChar(kCharacters[second]);
    }
  }
  QSizeF size;
  const QList<QGlyphRun> runs = LayOutLine(pairs, font, size);
  // Several runs, or anything other than one glyph per character, leave alike_ false.
  if (runs.size() != 1) return;
  const QList<quint32> indexes = runs.front().glyphIndexes();
  const QList<QPointF> positions = runs.front().positions();
  if (indexes.size() != pairs.size() || positions.size() != pairs.size()) return;
  // Each character has one glyph and one advance wherever it stands.
  // Positions are whole 64ths of a pixel: the advances compare exactly.
  std::array<bool, kCount> seen{};
  std::array<qreal, kCount> advances{};
  for (qsizetype i = 0; i < pairs.size(); ++i) {
    const size_t character = IndexOf(pairs[i]);
    // The last character, the second minus of "--", has no position after it, so it takes the
    // advance recorded where it appeared earlier.
    const qreal advance =
        i + 1 < positions.size() ? positions[i + 1].x() - positions[i].x() : advances[character];
    if (!seen[character]) {
      glyphs_[character] = indexes[i];
      advances[character] = advance;
      seen[character] = true;
    } else if (glyphs_[character] != indexes[i] || advances[character] != advance) {
      return;
    }
    if (positions[i].y() != positions[0].y()) return;
  }
  // Only the digits must share a width, because Pattern keeps the point and minus in place.
  for (size_t digit = 1; digit < 10; ++digit) {
    if (advances[digit] != advances[0]) return;
  }
  alike_ = advances[0] > 0;
}

bool NumberGlyphs::Swap(const QList<QGlyphRun>& pattern_runs, const QString& number,
                        QList<QGlyphRun>& runs) const {
  if (!alike_ || pattern_runs.size() != 1 || !IsNumber(number)) return false;
  QGlyphRun run = pattern_runs.front();
  if (run.glyphIndexes().size() != number.size()) return false;
  QList<quint32> indexes(number.size());
  // The pattern's positions stay as they are: with equal digit advances they are where the
  // number's own glyphs would stand.
  for (qsizetype i = 0; i < number.size(); ++i) indexes[i] = glyphs_[IndexOf(number[i])];
  run.setGlyphIndexes(indexes);
  runs = {run};
  return true;
}

}  // namespace tallyo
