// Drawing the media player control's buttons.
#include "platform/controls/PlayerButtons.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace platform {

namespace {

// Divides an area into equal cells side by side and paints a bevelled button with its symbol in
// each. PaintPlayerButtons takes each cell from PlayerButtonRect, then has PaintCell draw the face
// and edges before PaintSymbol fills the symbol on top. PlayerButtonAt goes the other way, from a
// mouse position to a button index. Nothing is kept between calls: the look passed in decides what
// is pressed, focused or enabled.
void PaintCell(QPainter& painter, const QRect& cell, const QColor& face, bool pressed,
               bool focused) {
  painter.fillRect(cell, pressed ? face.darker(112) : face);
  painter.setPen(pressed ? face.darker(190) : Qt::white);
  painter.drawLine(cell.topLeft(), cell.topRight());
  painter.drawLine(cell.topLeft(), cell.bottomLeft());
  painter.setPen(pressed ? Qt::white : face.darker(190));
  painter.drawLine(cell.bottomLeft(), cell.bottomRight());
  painter.drawLine(cell.topRight(), cell.bottomRight());
  if (focused) {
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // An outline drawn by drawRect reaches one pixel past the rectangle's right and bottom, so -3
    // there matches the 2 at the left and top.
    painter.drawRect(cell.adjusted(2, 2, -3, -3));
  }
}

// A play triangle, a pause pair of bars or a stop square, centred on c.
void PaintSymbol(QPainter& painter, int index, const QPointF& c, const QColor& disabled,
                 bool enabled) {
  QPainterPath symbol;
  QColor color;
  if (index == 0) {
    symbol.moveTo(c + QPointF(-3.5, -5));
    symbol.lineTo(c + QPointF(4.5, 0));
    symbol.lineTo(c + QPointF(-3.5, 5));
    symbol.closeSubpath();
    color = QColor(0x1B, 0x8A, 0x2E);
  } else if (index == 1) {
    // The bars span -4 to -1 and 1 to 4 around the centre, which leaves a gap of 2.
    symbol.addRect(QRectF(c + QPointF(-4, -5), QSizeF(3, 10)));
    symbol.addRect(QRectF(c + QPointF(1, -5), QSizeF(3, 10)));
    color = QColor(0xC9, 0x9A, 0x06);
  } else {
    symbol.addRect(QRectF(c + QPointF(-4.5, -4.5), QSizeF(9, 9)));
    color = QColor(0xB0, 0x24, 0x1F);
  }
  painter.fillPath(symbol, enabled ? color : disabled);
}

}  // namespace

QRect PlayerButtonRect(const QRect& area, int index) {
  // Multiplying before dividing makes each cell end where the next begins, so rounding leaves no
  // gap: a width of 100 gives edges at 0, 33, 66 and 100, the last cell taking the spare pixel.
  const int x0 = area.left() + index * area.width() / kPlayerButtonCount;
  const int x1 = area.left() + (index + 1) * area.width() / kPlayerButtonCount;
  return QRect(x0, area.top(), x1 - x0, area.height());
}

int PlayerButtonAt(int width, int x) {
  // A width of 0 would divide by zero, hence the minimum of 1. In a width of 90, x = 45 gives 1,
  // while x = 90 gives 3, which the clamp brings back to 2.
  const int index = x * kPlayerButtonCount / std::max(1, width);
  return std::clamp(index, 0, kPlayerButtonCount - 1);
}

void PaintPlayerButtons(QPainter& painter, const QRect& area, const PlayerButtonsLook& look) {
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor face(0xD4, 0xD0, 0xC8);
  for (int i = 0; i < kPlayerButtonCount; ++i) {
    const QRect cell = PlayerButtonRect(area, i);
    const bool pressed = look.pressed == i;
    PaintCell(painter, cell, face, pressed, look.focused == i);
    // QRectF keeps the half pixel that QRect's whole-number centre would lose. The symbol of a
    // pressed button moves one pixel right and down with its sunken face.
    const QPointF centre = QRectF(cell).center() + (pressed ? QPointF(1, 1) : QPointF(0, 0));
    PaintSymbol(painter, i, centre, face.darker(135), look.enabled[static_cast<std::size_t>(i)]);
  }
}

}  // namespace platform
