// Numbers drawn without shaping them afresh. Counts and scores change with
// every card, and laying out each new one cost more than drawing it. In a
// font whose digits, point and minus are one glyph each, the digits all as
// wide, with no kerning or substitution between any two of them, a number
// lays out as any other with its point and minus in the same places, but for
// its glyphs: one layout serves every number of the same pattern.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QSizeF>
#include <QString>
#include <array>
#include <cstdint>

namespace tallyo {

class NumberGlyphs {
 public:
  // Whether the text is made of digits, points and minus signs alone (and
  // is not empty).
  static bool IsNumber(const QString& text);
  // The number with every digit '0': the text to lay out for its pattern.
  static QString Pattern(const QString& number);
  // One left-to-right line of the text, as wide as it takes: its glyph runs,
  // and its advance and height in size.
  static QList<QGlyphRun> LayOutLine(const QString& text, const QFont& font, QSizeF& size);

  // Finds out how the font lays out numbers (one layout of every pair of
  // their characters).
  explicit NumberGlyphs(const QFont& font);

  const QFont& font() const { return font_; }
  // False when the font's numbers do not lay out alike; then every number
  // needs a layout of its own.
  bool Alike() const { return alike_; }

  // The glyph runs of a left-to-right layout of Pattern(number), with the
  // glyphs of number in their place; false when the runs are not one glyph a
  // character.
  bool Swap(const QList<QGlyphRun>& pattern_runs, const QString& number,
            QList<QGlyphRun>& runs) const;

 private:
  static constexpr char16_t kCharacters[] = u"0123456789.-";
  static constexpr size_t kCount = std::size(kCharacters) - 1;
  static size_t IndexOf(QChar c);

  QFont font_;
  std::array<uint32_t, kCount> glyphs_{};
  bool alike_ = false;
};

}  // namespace tallyo
