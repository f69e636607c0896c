// The pictures on the player's buttons: arrows, a loudspeaker, volume letters
// and the four captioned emblems, drawn at the buttons' own sizes.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace glyphs {

struct Glyph {
  QString fileName;  // e.g. "load.png"
  QImage image;      // transparent ARGB
};

// Every button glyph, ready to be written as PNG.
std::vector<Glyph> PaintGlyphs();

}  // namespace glyphs
