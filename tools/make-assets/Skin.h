// The player's skin picture: a grey-blue brushed-metal frame whose panels sit
// beneath the window's controls.
#pragma once

#include <QImage>

namespace skin {

// Paints the whole skin and cuts its outline: white outside the rounded
// corners, never white inside. The result is 24-bit RGB, `scale` times the
// skin's size in each direction (2 for screens at scale 2).
QImage PaintSkin(int scale = 1);

}  // namespace skin
