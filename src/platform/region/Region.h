// A window region kept as spans per row: the set of pixels a shaped window
// shows and takes the mouse on. Built from rectangles and even-odd polygons,
// combined by AND and XOR; computed by our own code, pixel-exact and testable
// without a display.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // columns x0..x1-1, rows y0..y1-1
};

class Region {
 public:
  using Span = std::pair<int, int>;  // columns [first, second)

  Region() = default;
  // Columns x0..x1-1 of rows y0..y1-1.
  static Region Rectangle(int x0, int y0, int x1, int y1);
  // The closed polygon through the points in order, filled by the even-odd rule.
  // A pixel (x, y) belongs to it when the point (x, y) lies inside: left and
  // top edges included, right and bottom edges excluded.
  static Region Polygon(const std::vector<Point>& points);

  void Xor(const Region& other);
  void And(const Region& other);

  bool Contains(int x, int y) const;
  bool Empty() const;
  // The spans of row y, sorted and disjoint; empty outside the region.
  std::vector<Span> Row(int y) const;
  // The region as disjoint rectangles, rows merged where they repeat.
  std::vector<PixelRect> Rectangles() const;

 private:
  // One past the last row held.
  int Bottom() const { return top_ + static_cast<int>(rows_.size()); }
  // The spans of row y, or null outside the rows held.
  const std::vector<Span>* RowAt(int y) const;
  // Grows the rows held so that rows top .. bottom - 1 exist (empty where new).
  void Cover(int top, int bottom);
  // Drops empty rows at either end, so an empty region holds no rows at all.
  void Trim();

  int top_ = 0;                          // y of rows_[0]
  std::vector<std::vector<Span>> rows_;  // rows top_ .. top_ + rows_.size() - 1
};

}  // namespace platform
