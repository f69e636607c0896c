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

// Every button glyph, ready to be written as PNG, `scale` times its button's
// size in each direction (2 for screens at scale 2).
std::vector<Glyph> PaintGlyphs(int scale = 1);

}  // namespace glyphs
