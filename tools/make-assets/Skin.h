// The player's skin picture: a grey-blue brushed-metal frame whose panels sit
// beneath the window's controls.
#pragma once

#include <QImage>

namespace skin {

// Paints the whole skin and cuts its outline: white outside the rounded
// corners, never white inside. The result is 24-bit RGB.
QImage PaintSkin();

}  // namespace skin
