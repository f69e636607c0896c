// The speed button control: its group rule and its own flat painting.
#include "platform/controls/SpeedButton.h"

#include <QPainter>

#include "platform/controls/Keys.h"
#include "platform/controls/Picture.h"
#include "platform/core/QtText.h"

namespace platform {

// Runs a flat button that can stay down as one of a group, and paints it without the style's help.
// Qt's clicked signal leads to Clicked(), which settles the group and then fires OnClick. The
// setters and the hover events only store their state and call update(); paintEvent later reads
// the group's down_, the hover flag and Qt's own pressed state together.
TSpeedButton::TSpeedButton(QWidget* parent) : QAbstractButton(parent) {
  // Tab reaches the button, but a mouse click leaves the focus where it was.
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_Hover);
  connect(this, &QAbstractButton::clicked, this, [this] { Clicked(); });
}

void TSpeedButton::SetGlyph(const std::string& resource) {
  glyph_ = ScaledPicture(TextFromBytes(resource));
  update();
}

void TSpeedButton::Clicked() {
  // Group 0 means no group, so such a button never latches here. Otherwise the direct children of
  // the same parent with the same group number come up and this one goes down; clicking a button
  // already down leaves it down.
  if (group_ != 0) {
    for (auto* sibling : parentWidget()->findChildren<TSpeedButton*>(Qt::FindDirectChildrenOnly))
      if (sibling != this && sibling->group_ == group_) sibling->SetDown(false);
    SetDown(true);
  }
  // Fired last, so the handler finds the group already settled.
  Fire(OnClick, this);
}

void TSpeedButton::SetDown(bool down) {
  down_ = down;
  update();
}

void TSpeedButton::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void TSpeedButton::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}

void TSpeedButton::keyPressEvent(QKeyEvent* event) {
  // Qt's own key handling sees only the keys that HandleButtonKey does not take.
  if (!HandleButtonKey(*this, *event)) QAbstractButton::keyPressEvent(event);
}

void TSpeedButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // down_ lasts until the group changes it, while isDown() holds only during a press; either gives
  // the sunken look.
  const bool pressed = down_ || isDown();
  const QRect frame = rect().adjusted(0, 0, -1, -1);
  QColor face = palette().color(QPalette::Button);
  painter.fillRect(rect(), pressed ? face.darker(115) : face);
  // A button with only a glyph stays flat until it is hovered or pressed; one with text has its
  // edges at all times.
  if (pressed || hovered_ || !text().isEmpty()) {
    painter.setPen(pressed ? face.darker(180) : face.lighter(160));
    painter.drawLine(frame.topLeft(), frame.topRight());
    painter.drawLine(frame.topLeft(), frame.bottomLeft());
    painter.setPen(pressed ? face.lighter(160) : face.darker(180));
    painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomRight());
  }
  const QPoint shift = pressed ? QPoint(1, 1) : QPoint(0, 0);
  const QPixmap& glyph = glyph_.For(devicePixelRatioF());
  if (!glyph.isNull()) {
    // The size comes from the picture at 1 even when the one at 2 is drawn, so both fill the same
    // place. A 32 by 16 glyph in a 24 by 24 button becomes 24 by 12, placed at (0, 6).
    const QSize size = glyph_.AtOne().size().scaled(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2) + shift,
                       size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, glyph);
  }
  if (!text().isEmpty()) {
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect().translated(shift), Qt::AlignCenter, text());
  }
}

}  // namespace platform
