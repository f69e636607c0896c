// libFuzzer target for the window region builder: the input is a small skin
// picture, and the region cut from it must stay inside the picture, above its
// last row, in canonical spans, and show exactly the skin between each row's ends.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/WindowRegion.h"

namespace {

using platform::PixelRect;
using platform::Region;

[[noreturn]] void Fail(const char* what, int x, int y) {
  std::fprintf(stderr, "window region invariant broken at (%d, %d): %s\n", x, y, what);
  std::abort();
}

void Check(bool holds, const char* what, int x = -1, int y = -1) {
  if (!holds) Fail(what, x, y);
}

// The colours a pixel byte selects with its low two bits: the background, and
// three skin colours, white with the alpha byte set among them.
constexpr std::uint32_t kPalette[] = {kSkinBackground, 0xFFFFFFFFu, 0x00000000u, 0x00336699u};

// The input as a picture: byte 0 the width, byte 1 the height (1..64 each),
// then one byte per pixel, row by row; pixels past the input's end are white.
class Picture {
 public:
  Picture(const std::uint8_t* data, std::size_t size)
      : width_(size > 0 ? 1 + data[0] % 64 : 1), height_(size > 1 ? 1 + data[1] % 64 : 1) {
    pixels_.assign(static_cast<std::size_t>(width_ * height_), kSkinBackground);
    for (std::size_t i = 0; i < pixels_.size() && i + 2 < size; ++i) {
      pixels_[i] = kPalette[data[i + 2] & 3];
    }
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint32_t At(int x, int y) const {
    Check(x >= 0 && x < width_ && y >= 0 && y < height_, "pixel read outside the picture", x, y);
    return pixels_[static_cast<std::size_t>(y * width_ + x)];
  }
  bool IsSkin(int x, int y) const { return At(x, y) != kSkinBackground; }
  SkinPixel Reader() const {
    return [this](int x, int y) { return At(x, y); };
  }

 private:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};

// Which pixels the region's rectangles cover, with a frame of one pixel all
// round so that anything just outside the picture shows up too.
class Coverage {
 public:
  Coverage(int width, int height)
      : width_(width + 2), cells_(static_cast<std::size_t>((width + 2) * (height + 2)), 0) {}
  void Paint(const PixelRect& r) {
    for (int y = r.y0; y < r.y1; ++y) {
      for (int x = r.x0; x < r.x1; ++x) {
        int& cell = cells_[static_cast<std::size_t>((y + 1) * width_ + x + 1)];
        Check(cell == 0, "two rectangles overlap", x, y);
        cell = 1;
      }
    }
  }
  bool Covered(int x, int y) const {
    return cells_[static_cast<std::size_t>((y + 1) * width_ + x + 1)] != 0;
  }

 private:
  int width_;
  std::vector<int> cells_;
};

bool InSpans(const std::vector<Region::Span>& spans, int x) {
  for (const auto& span : spans) {
    if (x >= span.first && x < span.second) return true;
  }
  return false;
}

// Every row's spans are non-empty, sorted and apart (touching spans would be
// one span), and only rows 0..H-2 hold any.
void CheckSpans(const Region& region, const Picture& picture) {
  for (int y = -1; y <= picture.Height(); ++y) {
    const auto spans = region.Row(y);
    if (y < 0 || y >= picture.Height() - 1) Check(spans.empty(), "a row outside 0..H-2", 0, y);
    for (std::size_t i = 0; i < spans.size(); ++i) {
      Check(spans[i].first < spans[i].second, "an empty span", spans[i].first, y);
      Check(spans[i].first >= 0 && spans[i].second <= picture.Width(), "a span outside 0..W-1",
            spans[i].first, y);
      if (i > 0) Check(spans[i - 1].second < spans[i].first, "spans unsorted or touching", 0, y);
    }
  }
}

// Rectangles() and Contains() and Row() all describe the same pixels.
void CheckRectangles(const Region& region, const Picture& picture) {
  const int w = picture.Width();
  const int h = picture.Height();
  Coverage coverage(w, h);
  for (const PixelRect& r : region.Rectangles()) {
    Check(r.x0 < r.x1 && r.y0 < r.y1, "an empty rectangle", r.x0, r.y0);
    Check(r.x0 >= 0 && r.x1 <= w && r.y0 >= 0 && r.y1 <= h - 1, "a rectangle outside the picture",
          r.x0, r.y0);
    coverage.Paint(r);
  }
  for (int y = -1; y <= h; ++y) {
    const auto spans = region.Row(y);
    for (int x = -1; x <= w; ++x) {
      const bool inside = region.Contains(x, y);
      Check(inside == coverage.Covered(x, y), "Rectangles() and Contains() disagree", x, y);
      Check(inside == InSpans(spans, x), "Row() and Contains() disagree", x, y);
    }
  }
}

int FirstSkin(const Picture& picture, int y) {
  for (int x = 0; x < picture.Width(); ++x) {
    if (picture.IsSkin(x, y)) return x;
  }
  return -1;
}

int LastSkin(const Picture& picture, int y) {
  for (int x = picture.Width() - 1; x >= 0; --x) {
    if (picture.IsSkin(x, y)) return x;
  }
  return -1;
}

// Rows with skin of their own (white rows borrow the row above's ends, and the
// outline may slant across them). On such a row the outline runs from just
// right of the first skin pixel to the last, so the window shows the skin
// strictly between them and no white; a row of one skin pixel crosses the
// outline over itself and shows that pixel. The outline turns back at the last
// row with skin, so that row, like the picture's last row, shows nothing.
void CheckSkinRows(const Region& region, const Picture& picture) {
  int lastSkinRow = -1;
  for (int y = 0; y < picture.Height(); ++y) {
    if (FirstSkin(picture, y) >= 0) lastSkinRow = y;
  }
  for (int y = 0; y < picture.Height(); ++y) {
    const int first = FirstSkin(picture, y);
    if (first < 0) continue;
    const int last = LastSkin(picture, y);
    for (int x = first + 1; x < last; ++x) {
      if (!picture.IsSkin(x, y)) Check(!region.Contains(x, y), "a white pixel inside a row", x, y);
    }
    for (int x = 0; x < picture.Width(); ++x) {
      bool shown = y < lastSkinRow && picture.IsSkin(x, y) && first < x && x < last;
      if (first == last) shown = y < lastSkinRow && x == first;
      Check(region.Contains(x, y) == shown, "a skin row shows other pixels than its skin", x, y);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Picture picture(data, size);
  const Region region = BuildWindowRegion(picture.Width(), picture.Height(), picture.Reader());
  CheckSpans(region, picture);
  CheckRectangles(region, picture);
  CheckSkinRows(region, picture);
  return 0;
}
