// The panel control on a Qt frame: its bevel, caption and native window.
#include "platform/controls/Panel.h"

#include <QMouseEvent>
#include <QPainter>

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

std::uintptr_t TPanel::NativeWindow() {
  // Only an X11 window can take a video sink's picture.
  if (!CurrentDisplay().window_on_x11) return 0;
  setAttribute(Qt::WA_NativeWindow);
  return static_cast<std::uintptr_t>(winId());
}

void TPanel::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void TPanel::paintEvent(QPaintEvent* event) {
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
