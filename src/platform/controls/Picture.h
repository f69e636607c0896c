// Reading the pictures of picture and speed buttons.
#pragma once

#include <QImage>
#include <QString>

namespace platform {

// A picture read by Qt's own reader for its name's suffix (BMP, PNG). Left to
// guess, Qt would first load every image format plugin (GIF, ICO, JPEG and
// their libraries) only to ask each whether it reads that suffix, which costs
// the start-up a few milliseconds. A name whose suffix misleads is read the
// usual way.
QImage ReadPicture(const QString& name);

}  // namespace platform
