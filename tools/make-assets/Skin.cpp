// Paints the skin band by band, from the title band at the top to the volume
// band at the bottom, then cuts the rounded outline.
#include "Skin.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "Metal.h"
#include "SkinProfile.h"

namespace skin {
namespace {

// Where the window's controls sit (x, y, width, height), so the panels under
// them line up.
const QRect kStatusLabel(140, 9, 34, 13);
const QRect kTitleField(184, 6, 161, 19);
const QRect kMinimiseButton(470, 22, 15, 6);
const QRect kPlayList(8, 88, 377, 201);
const QRect kSeekBar(391, 88, 9, 205);
const QRect kNavigationStrip(408, 96, 73, 129);
const QRect kVideoPanel(408, 232, 73, 57);
const QRect kControlStrip(16, 302, 126, 21);
const QRect kMottoField(144, 302, 233, 22);
const QRect kVolumeStrip(136, 336, 217, 13);

// The bands of the face, top to bottom, inside the three-pixel side rims.
const QRect kHeaderBar(3, 33, 482, 49);
const QRect kBody(3, 84, 482, 213);
const QRect kBottomBar(3, 298, 482, 31);

const QColor kRimLight(0xAE, 0xBC, 0xCB);
const QColor kRimDark(0x5A, 0x6B, 0x80);
const QColor kOutline(0x2C, 0x37, 0x46);
const QColor kWell(0x22, 0x2C, 0x3A);

void PaintFrame(QPainter& p) {
  metal::FillBrushed(p, QRect(0, 0, kWidth, 33), kRimLight, QColor(0x7E, 0x8F, 0xA4), 11);
  metal::FillBrushed(p, QRect(0, 33, kWidth, 296), QColor(0x7E, 0x8F, 0xA4),
                     QColor(0x74, 0x85, 0x9A), 12);
  metal::FillBrushed(p, QRect(0, 329, kWidth, 27), QColor(0x8E, 0x9D, 0xB0), kRimDark, 13);
}

// The raised plate carrying the status label and the title field, with a
// screw at each end of the band and a slot for the minimise button.
void PaintTopBand(QPainter& p) {
  metal::DrawRaisedPlate(p, QRect(130, 3, 226, 26), 5, QColor(0xC2, 0xCD, 0xD9),
                         QColor(0x93, 0xA3, 0xB6), 21);
  metal::DrawSunkenFrame(p, kStatusLabel.adjusted(-1, -1, 1, 1), 1, QColor(0x6E, 0x7F, 0x94));
  metal::DrawSunkenFrame(p, kTitleField.adjusted(-1, -1, 1, 1), 1, kWell);
  metal::DrawSunkenFrame(p, kMinimiseButton.adjusted(-1, -1, 0, 1), 1, QColor(0x4A, 0x58, 0x6B));
  metal::DrawScrew(p, QPointF(14.5, 16.5), 3.6, 0.6);
  metal::DrawScrew(p, QPointF(115.5, 16.5), 3.0, 2.2);
  metal::DrawScrew(p, QPointF(370.5, 16.5), 3.0, 1.1);
  metal::DrawScrew(p, QPointF(476.5, 11.5), 3.6, 2.5);
}

// A half sun rising on the line the product name stands on.
void PaintDawn(QPainter& p, QPointF centre, qreal radius) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setClipRect(QRectF(0, 0, kWidth, centre.y()));
  QRadialGradient glow(centre, radius * 2.6);
  glow.setColorAt(0.0, QColor(0xF4, 0xC8, 0x7A, 90));
  glow.setColorAt(1.0, QColor(0xF4, 0xC8, 0x7A, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(centre, radius * 2.6, radius * 2.6);
  p.setPen(QPen(QColor(0xF1, 0xC2, 0x6E, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
  for (int ray = 0; ray < 7; ++ray) {
    const qreal angle = M_PI * (ray + 0.5) / 7.0;
    const QPointF dir(-std::cos(angle), -std::sin(angle));
    p.drawLine(centre + dir * (radius + 3.0), centre + dir * (radius + 7.5));
  }
  QLinearGradient disc(centre - QPointF(0, radius), centre);
  disc.setColorAt(0.0, QColor(0xF8, 0xD9, 0x8C));
  disc.setColorAt(1.0, QColor(0xE4, 0x9A, 0x4E));
  p.setPen(QPen(QColor(0x8A, 0x5A, 0x2A, 160), 0.8));
  p.setBrush(disc);
  p.drawEllipse(centre, radius, radius);
  p.restore();
}

// The bare header: a darker recessed bar with the dawn motif and the engraved
// product name standing on its horizon line.
void PaintHeader(QPainter& p) {
  metal::FillBrushed(p, kHeaderBar, QColor(0x6A, 0x7B, 0x91), QColor(0x5D, 0x6E, 0x84), 31);
  metal::DrawBevel(p, kHeaderBar, 120, 150, true);
  const qreal horizon = 66.5;
  QLinearGradient line(14, 0, 470, 0);
  line.setColorAt(0.0, QColor(0x2E, 0x3A, 0x4A, 200));
  line.setColorAt(1.0, QColor(0x2E, 0x3A, 0x4A, 0));
  p.fillRect(QRectF(14, horizon, 456, 1), line);
  line.setColorAt(0.0, QColor(0xB8, 0xC6, 0xD4, 150));
  line.setColorAt(1.0, QColor(0xB8, 0xC6, 0xD4, 0));
  p.fillRect(QRectF(14, horizon + 1, 456, 1), line);
  PaintDawn(p, QPointF(36, horizon), 10.5);
  QFont name(QStringLiteral("Liberation Serif"));
  name.setPixelSize(27);
  name.setBold(true);
  name.setItalic(true);
  name.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  metal::DrawEngravedText(p, QPointF(64, horizon - 2), name, QStringLiteral("Aubade"),
                          QColor(0x34, 0x41, 0x53), QColor(0xA8, 0xB6, 0xC6, 220));
}

// A recessed groove the seek bar's thumb runs in.
void PaintSeekGroove(QPainter& p) {
  const QRect groove = kSeekBar;
  QLinearGradient across(groove.left(), 0, groove.right() + 1, 0);
  across.setColorAt(0.0, QColor(0x2A, 0x35, 0x44));
  across.setColorAt(0.5, QColor(0x4A, 0x58, 0x6B));
  across.setColorAt(1.0, QColor(0x5E, 0x6D, 0x81));
  p.fillRect(groove, across);
  metal::DrawBevel(p, groove.adjusted(-1, -1, 1, 1), 170, 170, true);
  metal::DrawBevel(p, groove, 40, 120, true);
  p.fillRect(QRect(groove.center().x(), groove.top() + 4, 1, groove.height() - 8),
             QColor(0x1C, 0x24, 0x30, 170));
}

// The light body: the play list well, the seek groove and the two side panels.
void PaintBody(QPainter& p) {
  metal::FillBrushed(p, kBody, QColor(0xBC, 0xC8, 0xD5), QColor(0xA6, 0xB4, 0xC4), 41);
  metal::DrawBevel(p, kBody, 150, 120, false);
  metal::DrawSunkenFrame(p, kPlayList.adjusted(-1, -1, 1, 1), 2, kWell);
  PaintSeekGroove(p);
  metal::DrawSunkenFrame(p, kNavigationStrip.adjusted(-1, -1, 1, 1), 2, QColor(0x8C, 0x9B, 0xAE));
  metal::DrawSunkenFrame(p, kVideoPanel.adjusted(-1, -1, 1, 1), 2, QColor(0x14, 0x1A, 0x22));
}

// A row of short vent slots, pressed into the bottom bar beside the motto.
void PaintVents(QPainter& p, QPoint origin, int count) {
  for (int slot = 0; slot < count; ++slot) {
    const QRect cut(origin.x() + slot * 7, origin.y(), 3, 14);
    p.fillRect(cut, QColor(0x3A, 0x47, 0x58));
    metal::DrawBevel(p, cut.adjusted(-1, -1, 1, 1), 130, 110, true);
  }
}

// The bottom bar: one tray holding the control strip and the motto field.
void PaintBottomBar(QPainter& p) {
  metal::FillBrushed(p, kBottomBar, QColor(0x9C, 0xAA, 0xBB), QColor(0x86, 0x96, 0xAA), 51);
  metal::DrawBevel(p, kBottomBar, 140, 130, false);
  const QRect tray = kControlStrip.united(kMottoField).adjusted(-3, -2, 3, 2);
  metal::DrawSunkenFrame(p, tray, 1, QColor(0x7A, 0x8A, 0x9F));
  metal::DrawSunkenFrame(p, kControlStrip, 1, QColor(0x8E, 0x9D, 0xB0));
  metal::DrawSunkenFrame(p, kMottoField, 1, QColor(0x2E, 0x3A, 0x4A));
  PaintVents(p, QPoint(396, 306), 11);
}

// The bottom band: a raised plate holding the volume strip, screws at the ends.
void PaintBottomBand(QPainter& p) {
  metal::DrawRaisedPlate(p, QRect(124, 331, 241, 22), 5, QColor(0xB4, 0xC0, 0xCE),
                         QColor(0x86, 0x96, 0xAA), 61);
  metal::DrawSunkenFrame(p, kVolumeStrip.adjusted(-1, -1, 1, 1), 1, QColor(0x4A, 0x58, 0x6B));
  metal::DrawScrew(p, QPointF(14.5, 342.5), 3.6, 1.9);
  metal::DrawScrew(p, QPointF(473.5, 342.5), 3.6, 0.4);
}

// Blends `colour` over the pixel by `amount` in [0, 1].
QRgb Blend(QRgb pixel, QColor colour, double amount) {
  const auto mix = [amount](int a, int b) { return int(std::lround(a + (b - a) * amount)); };
  return qRgb(mix(qRed(pixel), colour.red()), mix(qGreen(pixel), colour.green()),
              mix(qBlue(pixel), colour.blue()));
}

bool Outside(int x, int y) {
  return y < 0 || y >= kHeight || x < RowStart(y) || x > RowEnd(y);
}

// The dark outline along the rounded edge, and inside it a lit upper-left and
// shaded lower-right rim, following the corner steps exactly.
QRgb EdgeShade(QRgb pixel, int x, int y) {
  if (Outside(x - 1, y) || Outside(x + 1, y) || Outside(x, y - 1) || Outside(x, y + 1)) {
    return kOutline.rgb();
  }
  if (Outside(x - 2, y) || Outside(x, y - 2) || Outside(x - 1, y - 1)) {
    return Blend(pixel, QColor(0xEE, 0xF2, 0xF6), 0.55);
  }
  if (Outside(x + 2, y) || Outside(x, y + 2) || Outside(x + 1, y + 1)) {
    return Blend(pixel, kOutline, 0.45);
  }
  return pixel;
}

// White outside the outline and at the stray hole, never white inside. At a
// scale above 1 each pixel follows the one it lies in at 1, so the picture
// drawn at 2 has exactly the outline the window's region is cut from.
QImage CutOutline(const QImage& painted, int scale) {
  QImage cut = painted.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < cut.height(); ++y) {
    for (int x = 0; x < cut.width(); ++x) {
      const int at_x = x / scale;
      const int at_y = y / scale;
      QRgb pixel = EdgeShade(cut.pixel(x, y), at_x, at_y) | 0xFF000000;
      if (pixel == kKey) pixel = kBrightest;
      cut.setPixel(x, y, IsSkin(at_x, at_y) ? pixel : kKey);
    }
  }
  cut.setDevicePixelRatio(1);
  return cut.convertToFormat(QImage::Format_RGB888);
}

}  // namespace

QImage PaintSkin(int scale) {
  QImage canvas(kWidth * scale, kHeight * scale, QImage::Format_ARGB32_Premultiplied);
  canvas.setDevicePixelRatio(scale);
  canvas.fill(kRimDark);
  {
    QPainter p(&canvas);
    PaintFrame(p);
    PaintTopBand(p);
    PaintHeader(p);
    PaintBody(p);
    PaintBottomBar(p);
    PaintBottomBand(p);
  }
  return CutOutline(canvas, scale);
}

}  // namespace skin
