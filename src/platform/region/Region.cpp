// The span-per-row window region: rectangles, even-odd polygons with an exact
// pixel rule, and row-by-row AND/XOR, each linear in rows times spans.
#include "platform/region/Region.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace platform {

namespace {

using Span = Region::Span;
using Spans = std::vector<Span>;

// Walks the boundaries of two sorted span lists together and keeps the columns
// where keep(in_a, in_b) holds. Touching input spans toggle twice at the shared
// boundary, so they read as one; the output never has touching spans.
template <typename Keep>
Spans Combine(const Spans& a, const Spans& b, Keep keep) {
  Spans out;
  const std::size_t end_a = a.size() * 2;
  const std::size_t end_b = b.size() * 2;
  auto boundary = [](const Spans& s, std::size_t k) {
    return k % 2 == 0 ? s[k / 2].first : s[k / 2].second;
  };
  std::size_t i = 0;
  std::size_t j = 0;
  bool in_a = false;
  bool in_b = false;
  bool in_out = false;
  int start = 0;
  while (i < end_a || j < end_b) {
    int x = 0;
    if (i < end_a && j < end_b) {
      x = std::min(boundary(a, i), boundary(b, j));
    } else {
      x = i < end_a ? boundary(a, i) : boundary(b, j);
    }
    for (; i < end_a && boundary(a, i) == x; ++i) in_a = !in_a;
    for (; j < end_b && boundary(b, j) == x; ++j) in_b = !in_b;
    const bool now = keep(in_a, in_b);
    if (now && !in_out) start = x;
    if (!now && in_out) out.emplace_back(start, x);
    in_out = now;
  }
  return out;
}

// XORs `add` into `row`. Spans that all lie right of the row are appended
// directly: building a region hole by hole, left to right, stays linear.
void XorRow(Spans& row, const Spans& add) {
  if (add.empty()) return;
  if (row.empty() || add.front().first >= row.back().second) {
    auto first = add.begin();
    if (!row.empty() && first->first == row.back().second) {
      row.back().second = first->second;
      ++first;
    }
    row.insert(row.end(), first, add.end());
    return;
  }
  row = Combine(row, add, [](bool a, bool b) { return a != b; });
}

// A polygon edge that crosses some rows, kept with its upper end first.
struct Edge {
  std::int64_t top_x, top_y;
  std::int64_t dx, dy;  // dy > 0
  std::int64_t BottomY() const { return top_y + dy; }
};

// Floor of n / d for d > 0.
std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
  const std::int64_t q = n / d;
  return (n % d != 0 && n < 0) ? q - 1 : q;
}

// The smallest integer column at or right of the point where the edge meets
// row y, computed exactly. With t = y - top_y in [0, dy) and dx = q*dy + r,
// 0 <= r < dy, the crossing is top_x + t*q + t*r/dy; t*r < dy*dy < 2^64 fits
// unsigned even for edges spanning the whole int32 range.
std::int64_t CeilCrossing(const Edge& e, std::int64_t y) {
  const std::int64_t t = y - e.top_y;
  const std::int64_t q = FloorDiv(e.dx, e.dy);
  const std::int64_t r = e.dx - q * e.dy;
  const std::uint64_t part = static_cast<std::uint64_t>(t) * static_cast<std::uint64_t>(r);
  const std::uint64_t den = static_cast<std::uint64_t>(e.dy);
  const std::int64_t up = static_cast<std::int64_t>(part / den + (part % den != 0 ? 1 : 0));
  return e.top_x + t * q + up;
}

// The polygon's non-horizontal edges, the closing edge included, sorted by top row.
std::vector<Edge> EdgesOf(const std::vector<Point>& points) {
  std::vector<Edge> edges;
  for (std::size_t i = 0; i < points.size(); ++i) {
    Point a = points[i];
    Point b = points[(i + 1) % points.size()];
    if (a.y == b.y) continue;
    if (a.y > b.y) std::swap(a, b);
    edges.push_back({a.x, a.y, std::int64_t{b.x} - a.x, std::int64_t{b.y} - a.y});
  }
  std::sort(edges.begin(), edges.end(),
            [](const Edge& l, const Edge& r) { return l.top_y < r.top_y; });
  return edges;
}

// Pairs the sorted crossing columns of one row into spans [c0, c1), [c2, c3), ...
Spans PairCrossings(std::vector<std::int64_t>& crossings) {
  std::sort(crossings.begin(), crossings.end());
  Spans row;
  for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
    const int x0 = static_cast<int>(crossings[k]);
    const int x1 = static_cast<int>(crossings[k + 1]);
    if (x0 == x1) continue;
    if (!row.empty() && row.back().second == x0) {
      row.back().second = x1;
    } else {
      row.emplace_back(x0, x1);
    }
  }
  return row;
}

}  // namespace

Region Region::Rectangle(int x0, int y0, int x1, int y1) {
  Region region;
  if (x0 >= x1 || y0 >= y1) return region;
  region.top_ = y0;
  region.rows_.assign(static_cast<std::size_t>(std::int64_t{y1} - y0), Spans{{x0, x1}});
  return region;
}

// A scanline fill: edges enter an active list at their top row and leave it at
// their bottom row, so each row costs only the edges crossing it. Sorting the
// rounded-up crossings equals rounding the sorted exact ones, since rounding up
// keeps order; and x >= c exactly when x >= ceil(c) for whole x.
Region Region::Polygon(const std::vector<Point>& points) {
  Region region;
  const std::vector<Edge> edges = EdgesOf(points);
  if (edges.empty()) return region;
  std::int64_t top = edges.front().top_y;
  std::int64_t bottom = top;
  for (const Edge& e : edges) bottom = std::max(bottom, e.BottomY());

  region.top_ = static_cast<int>(top);
  region.rows_.resize(static_cast<std::size_t>(bottom - top));
  std::vector<const Edge*> active;
  std::vector<std::int64_t> crossings;
  std::size_t next = 0;
  for (std::int64_t y = top; y < bottom; ++y) {
    active.erase(std::remove_if(active.begin(), active.end(),
                                [y](const Edge* e) { return e->BottomY() <= y; }),
                 active.end());
    for (; next < edges.size() && edges[next].top_y == y; ++next) active.push_back(&edges[next]);
    crossings.clear();
    for (const Edge* e : active) crossings.push_back(CeilCrossing(*e, y));
    region.rows_[static_cast<std::size_t>(y - top)] = PairCrossings(crossings);
  }
  region.Trim();
  return region;
}

void Region::Xor(const Region& other) {
  if (other.rows_.empty()) return;
  if (rows_.empty()) {
    *this = other;
    return;
  }
  Cover(other.top_, other.Bottom());
  for (std::size_t i = 0; i < other.rows_.size(); ++i) {
    XorRow(rows_[static_cast<std::size_t>(other.top_ - top_) + i], other.rows_[i]);
  }
  Trim();
}

void Region::And(const Region& other) {
  const int top = std::max(top_, other.top_);
  const int bottom = std::min(Bottom(), other.Bottom());
  std::vector<Spans> rows;
  if (top < bottom) rows.resize(static_cast<std::size_t>(bottom - top));
  for (int y = top; y < bottom; ++y) {
    rows[static_cast<std::size_t>(y - top)] =
        Combine(*RowAt(y), *other.RowAt(y), [](bool a, bool b) { return a && b; });
  }
  top_ = top;
  rows_ = std::move(rows);
  Trim();
}

bool Region::Contains(int x, int y) const {
  const Spans* row = RowAt(y);
  if (row == nullptr) return false;
  // The last span starting at or left of x is the only one that can hold it.
  auto after = std::upper_bound(row->begin(), row->end(), x,
                                [](int value, const Span& s) { return value < s.first; });
  return after != row->begin() && x < std::prev(after)->second;
}

bool Region::Empty() const {
  return rows_.empty();
}

std::vector<Region::Span> Region::Row(int y) const {
  const Spans* row = RowAt(y);
  return row == nullptr ? Spans{} : *row;
}

std::vector<PixelRect> Region::Rectangles() const {
  std::vector<PixelRect> rects;
  std::size_t first = 0;
  while (first < rows_.size()) {
    std::size_t last = first + 1;
    while (last < rows_.size() && rows_[last] == rows_[first]) ++last;
    const int y0 = top_ + static_cast<int>(first);
    const int y1 = top_ + static_cast<int>(last);
    for (const Span& s : rows_[first]) rects.push_back({s.first, y0, s.second, y1});
    first = last;
  }
  return rects;
}

const std::vector<Region::Span>* Region::RowAt(int y) const {
  if (y < top_ || y >= Bottom()) return nullptr;
  return &rows_[static_cast<std::size_t>(y - top_)];
}

void Region::Cover(int top, int bottom) {
  if (top < top_) {
    rows_.insert(rows_.begin(), static_cast<std::size_t>(top_ - top), Spans{});
    top_ = top;
  }
  if (bottom > Bottom()) rows_.resize(static_cast<std::size_t>(bottom - top_));
}

void Region::Trim() {
  while (!rows_.empty() && rows_.back().empty()) rows_.pop_back();
  auto first_full =
      std::find_if(rows_.begin(), rows_.end(), [](const Spans& s) { return !s.empty(); });
  top_ += static_cast<int>(first_full - rows_.begin());
  rows_.erase(rows_.begin(), first_full);
  if (rows_.empty()) top_ = 0;
}

}  // namespace platform
