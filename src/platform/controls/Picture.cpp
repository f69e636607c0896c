// Reading a picture by its suffix's reader.
#include "platform/controls/Picture.h"

#include <QFileInfo>
#include <QImageReader>

namespace platform {

// Loads pictures by trying the reader named by the suffix first, then Qt's own detection if that
// yields nothing. ScaledPicture loads its picture at 1 this way when constructed, and the one at 2
// inside For().
QImage ReadPicture(const QString& name) {
  QImageReader reader(name, QFileInfo(name).suffix().toLatin1());
  reader.setAutoDetectImageFormat(false);
  const QImage picture = reader.read();
  return picture.isNull() ? QImage(name) : picture;
}

ScaledPicture::ScaledPicture(const QString& name)
    : name_(name), at_one_(QPixmap::fromImage(ReadPicture(name))) {}

const QPixmap& ScaledPicture::For(qreal ratio) {
  if (ratio <= 1) return at_one_;
  if (!looked_for_two_) {
    // Set before the search, so a missing file is not looked for again at each paint.
    looked_for_two_ = true;
    const int dot = static_cast<int>(name_.lastIndexOf('.'));
    const QString doubled = dot < 0 ? name_ + "@2x" : name_.left(dot) + "@2x" + name_.mid(dot);
    if (QFileInfo::exists(doubled)) {
      at_two_ = QPixmap::fromImage(ReadPicture(doubled));
      at_two_.setDevicePixelRatio(2);
    }
  }
  return at_two_.isNull() ? at_one_ : at_two_;
}

}  // namespace platform
