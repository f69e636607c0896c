// Brushed-metal painting helpers shared by the skin's bands and panels.
#include "Metal.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "Hash.h"

namespace metal {
namespace {

// A value in [-1, 1] from a hash.
double Signed(quint32 value) {
  // The low 16 bits run from 0 to 65535, so dividing by 32767.5 gives 0 to 2 and the result
  // reaches both -1 and 1.
  return (Hash32(value) & 0xFFFF) / 32767.5 - 1.0;
}

// Smooth one-dimensional noise in [-1, 1]: hashed values at whole steps,
// eased in between, so the streaks fade along their length.
double StreakNoise(double position, quint32 row) {
  const double whole = std::floor(position);
  const double t = position - whole;
  // The easing curve is flat at t = 0 and t = 1, so neighbouring steps join without a kink; at t =
  // 0.25 it gives 0.156.
  const double ease = t * t * (3.0 - 2.0 * t);
  const auto step = static_cast<quint32>(static_cast<qint64>(whole));
  const double a = Signed(row * 7919u + step);
  const double b = Signed(row * 7919u + step + 1u);
  return a + (b - a) * ease;
}

// Rounds and limits a channel to 254, one below full, so brushed metal never comes out as pure
// white, the skin's key colour.
int Channel(double value) {
  return std::clamp(static_cast<int>(std::lround(value)), 0, 254);
}

// The brightness offset of one pixel: a per-row tone, long faint streaks and a
// trace of grain.
double BrushOffset(int x, int y, quint32 seed) {
  const quint32 row = Hash32(seed ^ static_cast<quint32>(y) * 2654435761u);
  const double rowTone = Signed(row) * 1.6;
  // Streak steps are 18 to 54 pixels long, and the shift by row % 997 below starts rows at
  // different points, so the steps don't line up in columns.
  const double wavelength = 18.0 + (row % 37);
  const double streak = StreakNoise((x + (row % 997)) / wavelength, row) * 3.2;
  const double grain = Signed(row ^ (static_cast<quint32>(x) * 40503u)) * 0.9;
  return rowTone + streak + grain;
}

}  // namespace

QImage Brushed(QSize size, QColor top, QColor bottom, quint32 seed) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    // A picture one row high takes the top colour, which avoids dividing by zero; with three rows
    // t runs 0, 0.5, 1.
    const double t = size.height() > 1 ? y / double(size.height() - 1) : 0.0;
    const double r = top.red() + (bottom.red() - top.red()) * t;
    const double g = top.green() + (bottom.green() - top.green()) * t;
    const double b = top.blue() + (bottom.blue() - top.blue()) * t;
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      const double d = BrushOffset(x, y, seed);
      line[x] = qRgb(Channel(r + d), Channel(g + d), Channel(b + d * 1.1));
    }
  }
  return image;
}

void FillBrushed(QPainter& painter, const QRect& area, QColor top, QColor bottom, quint32 seed,
                 qreal radius) {
  painter.save();
  if (radius > 0) {
    QPainterPath clip;
    clip.addRoundedRect(QRectF(area), radius, radius);
    painter.setClipPath(clip, Qt::IntersectClip);
  }
  // Brushed at the picture's own scale, so that a picture drawn at 2 gets
  // grain of its own pixels' size rather than the grain at 1 blown up.
  const qreal scale = painter.device()->devicePixelRatio();
  // The noise counts from the patch's own corner, so the same seed and pixel size give the same
  // streaks wherever it is placed. At a ratio of 2, a 10 by 10 area is brushed as 20 by 20 pixels,
  // and setting the ratio on the image makes it cover 10 by 10 again.
  QImage brushed = Brushed(area.size() * scale, top, bottom, seed);
  brushed.setDevicePixelRatio(scale);
  painter.drawImage(area.topLeft(), brushed);
  painter.restore();
}

void DrawBevel(QPainter& painter, const QRect& area, int lightAlpha, int darkAlpha, bool sunken) {
  const QColor light(255, 255, 255, lightAlpha);
  const QColor dark(0, 8, 24, darkAlpha);
  const QColor& upper = sunken ? dark : light;
  const QColor& lower = sunken ? light : dark;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  // The four strips don't overlap, because translucent colour painted twice would show as a
  // stronger corner pixel. The top right pixel belongs to the right-hand strip, and the bottom
  // left one stays as it was.
  painter.fillRect(QRect(area.left(), area.top(), area.width() - 1, 1), upper);
  painter.fillRect(QRect(area.left(), area.top() + 1, 1, area.height() - 2), upper);
  painter.fillRect(QRect(area.left() + 1, area.bottom(), area.width() - 1, 1), lower);
  painter.fillRect(QRect(area.right(), area.top(), 1, area.height() - 1), lower);
  painter.restore();
}

void DrawSunkenFrame(QPainter& painter, const QRect& inner, int depth, QColor fill) {
  painter.fillRect(inner, fill);
  // Outer rings are gentle, the ring next to the content the strongest, as if
  // light grazed a bevelled cut from the top left.
  for (int ring = depth; ring >= 1; --ring) {
    // With depth 2 the outer ring has closeness 0.5, giving light 100 and dark 115, and the inner
    // ring has 1, giving 70 and 170. The rings lie outside the inner rectangle, so callers must
    // leave room for them.
    const double closeness = double(depth - ring + 1) / depth;
    DrawBevel(painter, inner.adjusted(-ring, -ring, ring, ring), int(70 + 60 * (1 - closeness)),
              int(60 + 110 * closeness), true);
  }
}

void DrawRaisedPlate(QPainter& painter, const QRect& area, qreal radius, QColor top, QColor bottom,
                     quint32 seed) {
  const QRectF box = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath outline;
  outline.addRoundedRect(box, radius, radius);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 8, 24, 55));
  // The shadow is painted first, so the plate then covers all but the sliver that sticks out at
  // the right and bottom.
  painter.drawPath(outline.translated(1.0, 1.5));
  FillBrushed(painter, area, top, bottom, seed, radius);
  painter.setBrush(Qt::NoBrush);
  QPainterPath lit;
  lit.addRoundedRect(box.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
  painter.setPen(QPen(QColor(255, 255, 255, 110), 1.0));
  // Each clip replaces the one before, so the same inner path is stroked light in its upper half
  // and dark in its lower half.
  painter.setClipRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.5));
  painter.drawPath(lit);
  painter.setClipRect(QRectF(box.left(), box.center().y(), box.width(), box.height() * 0.5));
  painter.setPen(QPen(QColor(0, 8, 24, 50), 1.0));
  painter.drawPath(lit);
  painter.setClipping(false);
  painter.setPen(QPen(QColor(38, 48, 62, 210), 1.0));
  painter.drawPath(outline);
  painter.restore();
}

void DrawScrew(QPainter& painter, QPointF centre, qreal radius, qreal slotAngle) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 90));
  painter.drawEllipse(centre + QPointF(0.4, 0.6), radius + 0.6, radius + 0.6);
  QRadialGradient head(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.6);
  head.setColorAt(0.0, QColor(0xD8, 0xE0, 0xE9));
  head.setColorAt(1.0, QColor(0x5E, 0x6E, 0x82));
  painter.setBrush(head);
  painter.setPen(QPen(QColor(40, 50, 64, 200), 0.8));
  painter.drawEllipse(centre, radius, radius);
  const qreal reach = radius * 0.72;
  // The angle is in radians, and as y grows downwards a larger one turns the slot clockwise.
  const QPointF arm(reach * std::cos(slotAngle), reach * std::sin(slotAngle));
  painter.setPen(QPen(QColor(40, 50, 64, 220), 1.0, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(centre - arm, centre + arm);
  painter.restore();
}

void DrawEngravedText(QPainter& painter, QPointF baseline, const QFont& font, const QString& text,
                      QColor ink, QColor edge) {
  QPainterPath letters;
  letters.addText(baseline, font, text);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(edge);
  // The edge goes first, one unit lower, so the letters then cover all of it but a thin line
  // beneath them.
  painter.drawPath(letters.translated(0.0, 1.0));
  painter.setBrush(ink);
  painter.drawPath(letters);
  painter.restore();
}

}  // namespace metal
