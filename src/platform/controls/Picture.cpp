// Reading a picture by its suffix's reader.
#include "platform/controls/Picture.h"

#include <QFileInfo>
#include <QImageReader>

namespace platform {

QImage ReadPicture(const QString& name) {
  QImageReader reader(name, QFileInfo(name).suffix().toLatin1());
  reader.setAutoDetectImageFormat(false);
  const QImage picture = reader.read();
  return picture.isNull() ? QImage(name) : picture;
}

}  // namespace platform
