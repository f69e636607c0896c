// Draws the button glyphs with antialiased outlined shapes and small bold
// Liberation lettering, sized for buttons of a couple of dozen pixels.
#include "Glyphs.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace glyphs {
namespace {

// The speaker, the VOL lettering and the captions all take this colour, so a change here alters
// them together.
const QColor kInk(0x1C, 0x26, 0x33);
const QColor kYellowOutline(0x6E, 0x52, 0x06);

// The scale the glyphs are drawn at; each is drawn at its button's size.
int canvas_scale = 1;

// Width and height are logical units. At scale 2, Canvas(20, 20) holds 40 by 40 pixels, yet with
// the device pixel ratio set a painter on it still works in 0 to 20, so the drawing code never
// mentions the scale.
QImage Canvas(int width, int height) {
  QImage image(width * canvas_scale, height * canvas_scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(canvas_scale);
  // QImage leaves new pixels uninitialised; without the fill, noise would show around the shapes.
  image.fill(Qt::transparent);
  return image;
}

// Render hints belong to a painter, not to its image, so each glyph has to set them on the painter
// it opens.
void Prepare(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
}

// A bright yellow that darkens towards the bottom, like a lit enamel inlay.
QLinearGradient Yellow(qreal top, qreal bottom) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0.0, QColor(0xFF, 0xE8, 0x6E));
  g.setColorAt(1.0, QColor(0xEC, 0xAE, 0x12));
  return g;
}

// The area a pen of `width` would cover along `line`, as a fillable shape.
QPainterPath Thicken(const QPolygonF& line, qreal width, Qt::PenJoinStyle join) {
  QPainterPath path;
  path.addPolygon(line);
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setJoinStyle(join);
  stroker.setCapStyle(Qt::FlatCap);
  // Merges the overlapping parts of the stroke, so that an outline drawn later follows the outer
  // edge and does not cross the inside at the joins.
  return stroker.createStroke(path).simplified();
}

// The pen is centred on the shape's edge, so half of outlineWidth falls outside it: shapes near
// the canvas border need that margin. The painter keeps this pen and brush afterwards.
void FillOutlined(QPainter& p, const QPainterPath& shape, const QBrush& fill, QColor outline,
                  qreal outlineWidth) {
  p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(shape);
}

// A size in pixels, unlike one in points, does not vary with the screen's DPI, which the fixed
// canvases rely on.
QFont BoldFont(const QString& family, int pixelSize) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(true);
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// The word under an emblem, centred on the glyph's width.
void DrawCaption(QPainter& p, int width, qreal baseline, const QString& word) {
  const QFont font = BoldFont(QStringLiteral("Liberation Sans"), 10);
  const qreal advance = QFontMetricsF(font).horizontalAdvance(word);
  p.setFont(font);
  p.setPen(kInk);
  // Rounding starts the word on a whole logical pixel: an advance of 22.4 in a width of 49 gives
  // 13.3, drawn at 13.
  p.drawText(QPointF(std::round((width - advance) / 2.0), baseline), word);
}

QImage ChevronUp() {
  QImage image = Canvas(20, 20);
  QPainter p(&image);
  Prepare(p);
  QPainterPath chevrons;
  // The apexes are 7 apart and a 3.2 stroke on these near 45-degree arms is about 4.5 tall, which
  // leaves some 2.5 between the chevrons before the outlines narrow it.
  for (const qreal apex : {3.0, 10.0}) {
    chevrons.addPath(
        Thicken(QPolygonF({QPointF(3.5, apex + 6.5), QPointF(10, apex), QPointF(16.5, apex + 6.5)}),
                3.2, Qt::MiterJoin));
  }
  FillOutlined(p, chevrons, Yellow(2, 18), kYellowOutline, 1.0);
  return image;
}

QImage Loop() {
  QImage image = Canvas(20, 20);
  QPainter p(&image);
  Prepare(p);
  const QPolygonF arrow({{10, 1.5},
                         {16, 7.5},
                         {12, 7.5},
                         {12, 12.5},
                         {16, 12.5},
                         {10, 18.5},
                         {4, 12.5},
                         {8, 12.5},
                         {8, 7.5},
                         {4, 7.5}});
  QPainterPath shape;
  shape.addPolygon(arrow);
  // addPolygon leaves the path open. The fill would close itself, but the outline would lack the
  // edge from the last point back to the top tip.
  shape.closeSubpath();
  FillOutlined(p, shape, Yellow(1.5, 18.5), kYellowOutline, 1.0);
  return image;
}

QImage Speaker() {
  QImage image = Canvas(13, 13);
  QPainter p(&image);
  Prepare(p);
  QPainterPath body;
  body.addPolygon(QPolygonF({{0.5, 4.5}, {3, 4.5}, {6.5, 1}, {6.5, 12}, {3, 8.5}, {0.5, 8.5}}));
  body.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawPath(body);
  // Two sound waves before the cone, kept a clear pixel apart at this size.
  const QPointF centre(5.0, 6.5);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, 1.1, Qt::SolidLine, Qt::RoundCap));
  // drawArc counts in sixteenths of a degree from three o'clock, so -40 with a span of 80 opens
  // evenly to the right. The outer wave reaches x = 11.4, or 11.95 with half the pen, within the
  // 13 available.
  for (const qreal radius : {3.6, 6.4}) {
    p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), -40 * 16,
              80 * 16);
  }
  return image;
}

// "VOL" followed by a drawn minus or plus: the font's own signs are too small
// to read on a 13-pixel button, so the sign is laid on whole pixels.
QImage VolumeWord(bool up) {
  QImage image = Canvas(25, 13);
  QPainter p(&image);
  Prepare(p);
  // Vertical hinting keeps the narrow bold stems dark at this small size; a
  // touch of negative spacing makes room for the sign.
  QFont font = BoldFont(QStringLiteral("Liberation Sans Narrow"), 11);
  font.setHintingPreference(QFont::PreferVerticalHinting);
  font.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
  // Measured only after the spacing is set, because the metrics describe the font as it is at this
  // point.
  const QFontMetricsF metrics(font);
  const QString word = QStringLiteral("VOL");
  constexpr int kSign = 6;
  constexpr int kGap = 1;
  const qreal wordWidth = metrics.horizontalAdvance(word);
  // Centres word, gap and sign as one group: a word 14 wide gives (25 - 14 - 1 - 6) / 2 = 2. A
  // word too wide for the button starts at 0.
  const int left = std::max(0, static_cast<int>(std::floor((25 - wordWidth - kGap - kSign) / 2.0)));
  const int baseline = static_cast<int>(std::round((13 + metrics.capHeight()) / 2.0));
  p.setFont(font);
  p.setPen(kInk);
  p.drawText(QPointF(left, baseline), word);
  // With left 2 and a word 14 wide the sign starts at 17 and ends at 23. The limit of 19 keeps the
  // sign whole on the button, even if it must then touch a wide word.
  const int signLeft = std::min(25 - kSign, static_cast<int>(std::round(left + wordWidth)) + kGap);
  const int middle = baseline - static_cast<int>(std::round(metrics.capHeight() / 2.0));
  p.fillRect(QRect(signLeft, middle - 1, kSign, 2), kInk);
  // Both bars are two thick and centred on the same point: the upright takes columns 2 and 3 of
  // the six, and three rows on either side of middle.
  if (up) p.fillRect(QRect(signLeft + kSign / 2 - 1, middle - 3, 2, 6), kInk);
  return image;
}

// The emblems share a centre above the caption.
const QPointF kEmblemCentre(24.5, 13.0);
constexpr qreal kEmblemRadius = 10.5;
constexpr qreal kCaptionBaseline = 35.0;

// The light centre sits up and to the left of the emblem's. The radius of 15.75 lets the dark
// colour be reached just inside the lower right rim, about 16.2 away.
QRadialGradient Enamel(QColor light, QColor dark) {
  QRadialGradient g(kEmblemCentre - QPointF(3.5, 4.5), kEmblemRadius * 1.5);
  g.setColorAt(0.0, light);
  g.setColorAt(1.0, dark);
  return g;
}

QImage Load() {
  QImage image = Canvas(49, 39);
  QPainter p(&image);
  Prepare(p);
  p.setPen(QPen(QColor(0x1D, 0x5E, 0x24), 1.0));
  p.setBrush(Enamel(QColor(0x9C, 0xE6, 0x84), QColor(0x23, 0x86, 0x33)));
  p.drawEllipse(kEmblemCentre, kEmblemRadius, kEmblemRadius);
  QPainterPath arrow;
  // The last point repeats the first, which closes the outline without closeSubpath().
  arrow.addPolygon(
      QPolygonF({{23, 6}, {26, 6}, {26, 12}, {30, 12}, {24.5, 18}, {19, 12}, {23, 12}, {23, 6}}));
  FillOutlined(p, arrow, QColor(0xFC, 0xFE, 0xF8), QColor(0x1D, 0x5E, 0x24, 160), 0.8);
  p.setPen(QPen(QColor(0xFC, 0xFE, 0xF8), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(19.5, 20), QPointF(29.5, 20));
  DrawCaption(p, 49, kCaptionBaseline, QStringLiteral("Load"));
  return image;
}

// The power symbol: a ring broken at the top with a bar through the gap.
QImage Exit() {
  QImage image = Canvas(49, 39);
  QPainter p(&image);
  Prepare(p);
  const QRectF ring(kEmblemCentre.x() - 8, kEmblemCentre.y() - 7.5, 16, 16);
  QPainterPath symbol;
  // Without this move, arcTo would first draw a line from the origin to the ring. The arc runs
  // from 125 degrees through 290 to 415, that is 55, leaving a 70-degree gap centred on the top.
  symbol.arcMoveTo(ring, 125);
  symbol.arcTo(ring, 125, 290);
  symbol.moveTo(kEmblemCentre.x(), 3.0);
  symbol.lineTo(kEmblemCentre.x(), 11.5);
  p.setBrush(Qt::NoBrush);
  // The same path is stroked twice, dark at 4.4 and then red at 2.6, so a dark rim of 0.9 remains
  // on each side. The wider stroke must come first or it would cover the red.
  p.setPen(QPen(QColor(0x7A, 0x10, 0x10), 4.4, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(symbol);
  QLinearGradient red(0, 2, 0, 24);
  red.setColorAt(0.0, QColor(0xFF, 0x6A, 0x55));
  red.setColorAt(1.0, QColor(0xD0, 0x1E, 0x1A));
  p.setPen(QPen(QBrush(red), 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(symbol);
  DrawCaption(p, 49, kCaptionBaseline, QStringLiteral("Exit"));
  return image;
}

QImage Usage() {
  QImage image = Canvas(49, 39);
  QPainter p(&image);
  Prepare(p);
  const QFont font = BoldFont(QStringLiteral("Liberation Sans"), 28);
  QPainterPath mark;
  mark.addText(QPointF(0, 0), font, QStringLiteral("?"));
  const QRectF bounds = mark.boundingRect();
  // Centres the mark by its drawn bounds, not by its baseline and advance, so it sits on the
  // emblem centre whatever the font's side bearings.
  mark.translate(kEmblemCentre - bounds.center());
  QLinearGradient blue(0, 2, 0, 24);
  blue.setColorAt(0.0, QColor(0x6A, 0xAE, 0xFF));
  blue.setColorAt(1.0, QColor(0x1A, 0x55, 0xC0));
  FillOutlined(p, mark, blue, QColor(0x0E, 0x2E, 0x6E), 1.0);
  DrawCaption(p, 49, kCaptionBaseline, QStringLiteral("Usage"));
  return image;
}

// A twelve-pointed rosette carrying a tick.
QImage About() {
  QImage image = Canvas(49, 39);
  QPainter p(&image);
  Prepare(p);
  QPolygonF rosette;
  for (int point = 0; point < 24; ++point) {
    // Even points are tips at radius 10.8, odd ones notches at 8.7, 15 degrees apart. Point 0 lies
    // straight up, and the negated cosine suits a y axis that grows downwards.
    const qreal radius = point % 2 == 0 ? kEmblemRadius + 0.3 : kEmblemRadius - 1.8;
    const qreal angle = M_PI * point / 12.0;
    rosette << kEmblemCentre + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
  }
  QPainterPath badge;
  badge.addPolygon(rosette);
  badge.closeSubpath();
  FillOutlined(p, badge, Enamel(QColor(0xFF, 0xD9, 0x7A), QColor(0xE0, 0x74, 0x18)),
               QColor(0x7A, 0x3A, 0x08), 0.9);
  const QPolygonF tick({{19.5, 13.0}, {23.0, 16.5}, {29.5, 9.0}});
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x7A, 0x3A, 0x08), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(tick);
  p.setPen(QPen(QColor(0xFF, 0xFF, 0xF4), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(tick);
  DrawCaption(p, 49, kCaptionBaseline, QStringLiteral("About"));
  return image;
}

}  // namespace

// The scale has to be stored before the list is built, since Canvas reads it for each glyph. It is
// shared by the whole file, so calls must not run at the same time. The lettering needs a running
// QGuiApplication, and scale must be at least 1 for there to be pixels to paint on.
std::vector<Glyph> PaintGlyphs(int scale) {
  canvas_scale = scale;
  return {{QStringLiteral("chevron_up.png"), ChevronUp()},
          {QStringLiteral("loop.png"), Loop()},
          {QStringLiteral("speaker.png"), Speaker()},
          {QStringLiteral("vol_down.png"), VolumeWord(false)},
          {QStringLiteral("vol_up.png"), VolumeWord(true)},
          {QStringLiteral("load.png"), Load()},
          {QStringLiteral("exit.png"), Exit()},
          {QStringLiteral("usage.png"), Usage()},
          {QStringLiteral("about.png"), About()}};
}

}  // namespace glyphs
