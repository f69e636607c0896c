// The panel control on a Qt frame: its bevel, caption and video picture.
#include "platform/controls/Panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/core/Display.h"
#include "platform/core/QtText.h"

namespace platform {

TPanel::TPanel(QWidget* parent) : QFrame(parent) {}

void TPanel::SetCaption(const std::string& caption) {
  caption_ = TextFromBytes(caption);
  update();
}

std::string TPanel::Caption() const {
  return BytesFromText(caption_);
}

void TPanel::SetBevel(TBevel bevel) {
  bevel_ = bevel;
  update();
}

VideoArea TPanel::PictureArea() {
  const qreal scale = devicePixelRatioF();
  VideoArea area{static_cast<int>(std::lround(width() * scale)),
                 static_cast<int>(std::lround(height() * scale))};
  // On X11 the engine's own X sink draws into the panel's window: it costs
  // less there than pictures the program paints.
  if (CurrentDisplay().window_on_x11) {
    setAttribute(Qt::WA_NativeWindow);
    area.window = static_cast<std::uintptr_t>(winId());
  }
  return area;
}

void TPanel::ShowFrame(const VideoFrame& frame) {
  frame_ = frame;
  picture_ = frame_.pixels ? QImage(frame_.pixels.get(), frame_.width, frame_.height, frame_.stride,
                                    QImage::Format_RGB32)
                           : QImage();
  // A picture covers the whole panel: what lies beneath need not be painted.
  setAttribute(Qt::WA_OpaquePaintEvent, !picture_.isNull());
  update();
}

void TPanel::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void TPanel::paintEvent(QPaintEvent* event) {
  if (!picture_.isNull()) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);  // drawn for another scale
    painter.drawImage(rect(), picture_);
    return;
  }
  QFrame::paintEvent(event);
  QPainter painter(this);
  if (bevel_ == TBevel::Raised) {
    painter.setPen(palette().color(QPalette::Window).lighter(150));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(palette().color(QPalette::Window).darker(170));
    painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
  }
  if (!caption_.isEmpty()) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, caption_);
  }
}

}  // namespace platform
