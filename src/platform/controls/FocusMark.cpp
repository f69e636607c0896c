// The focus frame: where it lies and how it is drawn.
#include "platform/controls/FocusMark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace platform {

namespace {
// The frame lies this far outside the control, so it hides none of a small
// glyph button's picture.
constexpr int kOutsetPx = 2;
const QColor kOuterTone(0x20, 0x10, 0x08);  // the skin's darkest brown
const QColor kInnerTone(0xFF, 0xD8, 0x40);  // a warm gold
}  // namespace

FocusMark::FocusMark(QWidget* window) : QWidget(window) {
  setObjectName("FocusMark");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
}

// Only a control of this window, shown and active, is framed.
void FocusMark::Follow(QWidget* focused) {
  if (marked_) marked_->removeEventFilter(this);
  const bool ours = focused && focused != parentWidget() && parentWidget()->isAncestorOf(focused);
  marked_ = ours ? focused : nullptr;
  if (!marked_) {
    hide();
    return;
  }
  marked_->installEventFilter(this);
  Place();
}

void FocusMark::Place() {
  if (!marked_ || !marked_->isVisible()) {
    hide();
    return;
  }
  const QPoint origin = marked_->mapTo(parentWidget(), QPoint(0, 0));
  setGeometry(
      QRect(origin, marked_->size()).adjusted(-kOutsetPx, -kOutsetPx, kOutsetPx, kOutsetPx));
  // The frame cuts the middle out, so it never covers the control it marks.
  setMask(QRegion(rect()).subtracted(
      QRegion(rect().adjusted(kOutsetPx, kOutsetPx, -kOutsetPx, -kOutsetPx))));
  raise();
  show();
  update();
}

// The marked control moved, changed its size or was hidden or shown.
bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
  if (watched == marked_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
        Place();
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void FocusMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(kOuterTone);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setPen(kInnerTone);
  painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

}  // namespace platform
