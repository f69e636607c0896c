// Reading the pictures of picture and speed buttons.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace platform {

// A picture read by Qt's own reader for its name's suffix (BMP, PNG). Left to
// guess, Qt would first load every image format plugin (GIF, ICO, JPEG and
// their libraries) only to ask each whether it reads that suffix, which costs
// the start-up a few milliseconds. A name whose suffix misleads is read the
// usual way.
QImage ReadPicture(const QString& name);

// A picture and, where the program carries one, the same picture drawn at 2
// (`name@2x.suffix` beside it), for screens at scale 2. The one at 2 is read
// only once a scaled screen asks for it, so a start at 1 reads no more.
class ScaledPicture {
 public:
  ScaledPicture() = default;
  explicit ScaledPicture(const QString& name);
  const QPixmap& AtOne() const { return at_one_; }
  // The drawing that fits a device of pixel ratio `ratio`: the one at 2 on
  // any scaled screen (at 1.5 it is drawn down, which keeps it sharper than
  // the one at 1 drawn up), else the one at 1.
  const QPixmap& For(qreal ratio);

 private:
  QString name_;
  QPixmap at_one_;
  QPixmap at_two_;  // its device pixel ratio is 2
  bool looked_for_two_ = false;
};

}  // namespace platform
