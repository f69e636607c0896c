// The picture control on a Qt label.
#include "platform/controls/Image.h"

#include <QPixmap>

#include "platform/controls/Picture.h"
#include "platform/core/QtText.h"

namespace platform {

TImage::TImage(QWidget* parent) : QLabel(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setScaledContents(true);
}

void TImage::LoadPicture(const std::string& resource) {
  picture_ = ReadPicture(TextFromBytes(resource)).convertToFormat(QImage::Format_RGB32);
  setPixmap(QPixmap::fromImage(picture_));
}

std::uint32_t TImage::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= picture_.width() || y >= picture_.height()) return 0xFFFFFFFFu;
  const QRgb rgb = picture_.pixel(x, y);
  return static_cast<std::uint32_t>(qRed(rgb)) | static_cast<std::uint32_t>(qGreen(rgb)) << 8 |
         static_cast<std::uint32_t>(qBlue(rgb)) << 16;
}

}  // namespace platform
