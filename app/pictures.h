// The program's pictures, drawn at run time: the button bar's picture buttons
// with their captions, the bar's tile and the welcome panel's pictures.
#pragma once

#include <QPixmap>
#include <QString>

#include "core/card_kinds.h"

namespace tallyo {

enum class ButtonGlyph { kStudentCard, kAnswerCard, kScoreCard, kSettings, kQuit, kHelp, kLogo };

// The glyph on the menu button of a card kind's reading screen.
ButtonGlyph CardGlyph(CardKindId id);
enum class ButtonState { kUp, kHot, kDown, kDisabled };

constexpr int kButtonBarHeight = 31;

// One state of a picture button: a glyph and the caption on a rounded plate.
QPixmap DrawButtonPicture(ButtonGlyph glyph, const QString& caption, ButtonState state);
// The tile repeated behind the buttons.
QPixmap DrawButtonBarTile();
// The tile behind the welcome note.
QPixmap DrawWelcomeTile();
// A student answer card with a few marked bubbles.
QPixmap DrawCardPicture();
// The program's title plate.
QPixmap DrawTitlePicture();

}  // namespace tallyo
