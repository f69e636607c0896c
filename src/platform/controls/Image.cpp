// The picture control on a Qt label.
#include "platform/controls/Image.h"

#include <QPainter>
#include <QPixmap>

#include "platform/controls/Picture.h"
#include "platform/core/QtText.h"

namespace platform {

TImage::TImage(QWidget* parent) : QLabel(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TImage::LoadPicture(const std::string& resource) {
  drawn_ = ScaledPicture(TextFromBytes(resource));
  picture_ = drawn_.AtOne().toImage().convertToFormat(QImage::Format_RGB32);
  update();
}

// Drawn over the whole control, from the drawing that fits the screen: the
// shape cut from the picture at 1 lies on the picture at 2 exactly.
void TImage::paintEvent(QPaintEvent*) {
  const QPixmap& drawing = drawn_.For(devicePixelRatioF());
  if (drawing.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(rect(), drawing);
}

std::uint32_t TImage::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= picture_.width() || y >= picture_.height()) return 0xFFFFFFFFu;
  const QRgb rgb = picture_.pixel(x, y);
  return static_cast<std::uint32_t>(qRed(rgb)) | static_cast<std::uint32_t>(qGreen(rgb)) << 8 |
         static_cast<std::uint32_t>(qBlue(rgb)) << 16;
}

}  // namespace platform
