// The skin picture as the program reads it, the region cut from it, and a
// screenshot of the window held against both: where the region cuts, the
// desktop's background must show; inside it, the skin.
#pragma once

#include <QImage>
#include <QPoint>
#include <string>
#include <vector>

class Skin {
 public:
  Skin();
  int Width() const { return picture_.width(); }
  int Height() const { return picture_.height(); }
  bool Inside(int x, int y) const { return inside_[static_cast<std::size_t>(y * Width() + x)]; }
  QRgb Pixel(int x, int y) const { return picture_.pixel(x, y); }

 private:
  QImage picture_;
  std::vector<bool> inside_;
};

// The compositors' background in the window tests: pure green, which the
// skin's greys and blues never are.
inline constexpr int kBackgroundGreen = 0xc0;

// The background, darkened at most by a drop shadow a compositor lays around
// a window.
bool IsBackground(QRgb pixel);

// What the screen shows of the window, compared with the skin: every cut
// pixel must show the background; the ends of every row inside the region,
// the skin's own border that no control covers, must show the skin.
struct ShapeCheck {
  int cut_wrong = 0;
  int skin_wrong = 0;
  std::string first_fault;
};

ShapeCheck CheckShape(const QImage& screen, QPoint origin, const Skin& skin);
