// The skin's region and the comparison of a screenshot with it.
#include "support/SkinShape.h"

#include <QColor>
#include <cstdint>

#include "app/WindowRegion.h"

// Builds a map of which skin pixels lie inside the window region and checks a screenshot against
// it. The constructor feeds the picture's colours to BuildWindowRegion and marks the resulting
// rectangles in inside_, row by row. CheckShape then walks the same pixels, shifted by the
// window's origin on the screen.
Skin::Skin()
    : picture_(QImage(AUBADE_SOURCE_DIR "/assets/skin.bmp").convertToFormat(QImage::Format_RGB32)) {
  const int w = picture_.width();
  const int h = picture_.height();
  inside_.assign(static_cast<std::size_t>(w * h), false);
  const platform::Region region = BuildWindowRegion(w, h, [this](int x, int y) {
    const QRgb rgb = picture_.pixel(x, y);
    // Red goes into the lowest byte, unlike in QRgb: red 0x12, green 0x34, blue 0x56 become
    // 0x563412.
    return static_cast<std::uint32_t>(qRed(rgb)) | static_cast<std::uint32_t>(qGreen(rgb)) << 8 |
           static_cast<std::uint32_t>(qBlue(rgb)) << 16;
  });
  for (const platform::PixelRect& r : region.Rectangles())
    for (int y = r.y0; y < r.y1; ++y)
      for (int x = r.x0; x < r.x1; ++x) inside_[static_cast<std::size_t>(y * w + x)] = true;
}

bool IsBackground(QRgb pixel) {
  // Half of 0xc0 is 96, so a shadowed green of 100 still passes and one of 90 does not.
  return qRed(pixel) <= 8 && qBlue(pixel) <= 8 && qGreen(pixel) >= kBackgroundGreen / 2;
}

ShapeCheck CheckShape(const QImage& screen, QPoint origin, const Skin& skin) {
  ShapeCheck check;
  auto fault = [&](const char* what, int x, int y, QRgb pixel) {
    if (check.first_fault.empty())
      check.first_fault = std::string(what) + " at (" + std::to_string(x) + ", " +
                          std::to_string(y) + "): " + QColor(pixel).name().toStdString();
  };
  for (int y = 0; y < skin.Height(); ++y) {
    // Both stay -1 in a row that lies wholly outside the region, and the loop below then skips
    // them.
    int first = -1, last = -1;
    for (int x = 0; x < skin.Width(); ++x) {
      const QRgb shown = screen.pixel(origin + QPoint(x, y));
      if (skin.Inside(x, y)) {
        if (first < 0) first = x;
        last = x;
      } else if (!IsBackground(shown)) {
        ++check.cut_wrong;
        fault("cut pixel shows no background", x, y, shown);
      }
    }
    for (int x : {first, last}) {
      if (x < 0) continue;
      const QRgb shown = screen.pixel(origin + QPoint(x, y));
      // The mask drops the alpha byte, which may differ between the two images without any visible
      // difference.
      if ((shown & 0xffffff) != (skin.Pixel(x, y) & 0xffffff)) {
        ++check.skin_wrong;
        fault("skin pixel differs", x, y, shown);
      }
    }
  }
  return check;
}
