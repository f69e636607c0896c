// Cuts the window's shape from the skin picture: outline points from a scan
// of each row from both ends, white holes between them, clipped to the outline.
#include "app/WindowRegion.h"

#include <cstddef>

using platform::Point;
using platform::Region;

namespace {

bool IsBackground(const SkinPixel& pixel, int x, int y) {
  return pixel(x, y) == kSkinBackground;
}

// The first skin column of row y from the left, or -1 when the row is all white.
int FirstSkinFromLeft(int width, int y, const SkinPixel& pixel) {
  for (int x = 0; x < width; ++x) {
    if (!IsBackground(pixel, x, y)) return x;
  }
  return -1;
}

// The first skin column of row y from the right, or -1 when the row is all white.
int FirstSkinFromRight(int width, int y, const SkinPixel& pixel) {
  for (int x = width - 1; x >= 0; --x) {
    if (!IsBackground(pixel, x, y)) return x;
  }
  return -1;
}

// The white pixels of each row between its outline points, as one region so the
// window takes them out in a single XOR. Runs are added left to right and top
// to bottom, which the region appends without re-merging.
Region HolesInside(const std::vector<Point>& outline, int height, const SkinPixel& pixel) {
  Region holes;
  const std::size_t last = outline.size() - 1;
  for (int y = 0; y < height; ++y) {
    const int left = outline[static_cast<std::size_t>(y)].x;
    const int right = outline[last - static_cast<std::size_t>(y)].x;
    int x = left;
    while (x < right) {
      if (!IsBackground(pixel, x, y)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < right && IsBackground(pixel, x, y)) ++x;
      holes.Xor(Region::Rectangle(start, y, x, y + 1));
    }
  }
  return holes;
}

// The outline ends of the topmost row that holds skin; (0, 0) when none does.
std::pair<int, int> FirstSkinRowEnds(int width, int height, const SkinPixel& pixel) {
  for (int y = 0; y < height; ++y) {
    const int left = FirstSkinFromLeft(width, y, pixel);
    if (left >= 0) return {left + 1, FirstSkinFromRight(width, y, pixel)};
  }
  return {0, 0};
}

}  // namespace

std::vector<Point> WindowOutline(int width, int height, const SkinPixel& pixel) {
  if (width <= 0 || height <= 0) return {};
  std::vector<Point> points(static_cast<std::size_t>(height) * 2);
  const std::size_t last = points.size() - 1;
  for (int y = 0; y < height; ++y) {
    const std::size_t left_slot = static_cast<std::size_t>(y);
    const std::size_t right_slot = last - left_slot;
    const int left = FirstSkinFromLeft(width, y, pixel);
    const int right = FirstSkinFromRight(width, y, pixel);
    if (left >= 0) {
      points[left_slot] = {left + 1, y};
      points[right_slot] = {right, y};
    } else if (y > 0) {
      // A white row keeps the row above's ends, so the outline runs past it.
      points[left_slot] = points[left_slot - 1];
      points[right_slot] = points[right_slot + 1];
    } else {
      // White rows at the top have no row above to borrow from: they take the
      // ends of the first row below with skin, so the outline runs straight up
      // from there and the white rows are cut away whole as holes.
      const auto [first_left, first_right] = FirstSkinRowEnds(width, height, pixel);
      points[left_slot] = {first_left, y};
      points[right_slot] = {first_right, y};
    }
  }
  return points;
}

Region BuildWindowRegion(int width, int height, const SkinPixel& pixel) {
  if (width <= 0 || height <= 0) return {};
  const std::vector<Point> outline = WindowOutline(width, height, pixel);
  Region region = Region::Rectangle(0, 0, width, height);
  region.Xor(HolesInside(outline, height, pixel));
  region.And(Region::Polygon(outline));
  return region;
}
