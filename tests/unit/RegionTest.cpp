// The span region: rectangles, the even-odd polygon's pixel rule, XOR/AND and
// the rectangle list a shaped window is given.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/region/Region.h"

namespace {

using platform::PixelRect;
using platform::Point;
using platform::Region;
using Spans = std::vector<Region::Span>;
using Rows = std::map<int, Spans>;  // every non-empty row, by y

// Reads back every row of the region between y0 and y1 that holds pixels.
Rows RowsOf(const Region& region, int y0 = -20, int y1 = 20) {
  Rows rows;
  for (int y = y0; y < y1; ++y) {
    Spans spans = region.Row(y);
    if (!spans.empty()) rows[y] = spans;
  }
  return rows;
}

TEST(RegionTest, RectangleHoldsItsColumnsAndRowsOnly) {
  const Region r = Region::Rectangle(2, 1, 5, 3);
  EXPECT_EQ(RowsOf(r), (Rows{{1, {{2, 5}}}, {2, {{2, 5}}}}));
  EXPECT_TRUE(r.Contains(2, 1));
  EXPECT_TRUE(r.Contains(4, 2));
  EXPECT_FALSE(r.Contains(5, 1));
  EXPECT_FALSE(r.Contains(2, 3));
  EXPECT_FALSE(r.Contains(1, 1));
  EXPECT_FALSE(r.Contains(2, 0));
  EXPECT_FALSE(r.Empty());
}

TEST(RegionTest, DegenerateRectanglesAreEmpty) {
  EXPECT_TRUE(Region().Empty());
  EXPECT_TRUE(Region::Rectangle(3, 0, 3, 5).Empty());
  EXPECT_TRUE(Region::Rectangle(0, 4, 5, 4).Empty());
  EXPECT_TRUE(Region::Rectangle(5, 0, 2, 5).Empty());
  EXPECT_TRUE(Region::Rectangle(3, 0, 3, 5).Row(0).empty());
}

TEST(RegionTest, XorKeepsTheSymmetricDifference) {
  Region r = Region::Rectangle(0, 0, 4, 3);
  r.Xor(Region::Rectangle(2, 1, 6, 5));
  EXPECT_EQ(RowsOf(r), (Rows{{0, {{0, 4}}},
                             {1, {{0, 2}, {4, 6}}},
                             {2, {{0, 2}, {4, 6}}},
                             {3, {{2, 6}}},
                             {4, {{2, 6}}}}));
}

TEST(RegionTest, XorJoinsTouchingSpansAndGrowsUpwards) {
  Region r = Region::Rectangle(0, 5, 2, 6);
  r.Xor(Region::Rectangle(2, 5, 4, 6));
  r.Xor(Region::Rectangle(-3, -2, -1, -1));
  EXPECT_EQ(RowsOf(r), (Rows{{-2, {{-3, -1}}}, {5, {{0, 4}}}}));
  EXPECT_TRUE(r.Row(0).empty());
}

TEST(RegionTest, XorWithItselfEmptiesAndTheRegionStaysUsable) {
  Region r = Region::Rectangle(1, 1, 4, 4);
  r.Xor(Region::Rectangle(1, 1, 4, 4));
  EXPECT_TRUE(r.Empty());
  EXPECT_FALSE(r.Contains(1, 1));
  r.Xor(Region::Rectangle(7, 8, 9, 9));
  EXPECT_EQ(RowsOf(r), (Rows{{8, {{7, 9}}}}));
}

TEST(RegionTest, XorOfSpansLeftOfExistingOnesMergesCorrectly) {
  // Holes punched right to left must not take the append-only shortcut.
  Region r = Region::Rectangle(0, 0, 10, 1);
  r.Xor(Region::Rectangle(6, 0, 7, 1));
  r.Xor(Region::Rectangle(2, 0, 3, 1));
  r.Xor(Region::Rectangle(9, 0, 12, 1));
  EXPECT_EQ(r.Row(0), (Spans{{0, 2}, {3, 6}, {7, 9}, {10, 12}}));
}

TEST(RegionTest, AndKeepsTheOverlapOnly) {
  Region r = Region::Rectangle(0, 0, 4, 3);
  r.Xor(Region::Rectangle(1, 1, 2, 2));  // a hole that must survive the AND
  r.And(Region::Rectangle(1, 1, 6, 5));
  EXPECT_EQ(RowsOf(r), (Rows{{1, {{2, 4}}}, {2, {{1, 4}}}}));

  Region apart = Region::Rectangle(0, 0, 2, 2);
  apart.And(Region::Rectangle(2, 0, 4, 2));
  EXPECT_TRUE(apart.Empty());
  Region below = Region::Rectangle(0, 0, 2, 2);
  below.And(Region::Rectangle(0, 5, 2, 7));
  EXPECT_TRUE(below.Empty());
}

struct PolygonCase {
  const char* name;
  std::vector<Point> points;
  Rows rows;
};

class RegionPolygonTest : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(RegionPolygonTest, FillsByTheTopLeftRule) {
  EXPECT_EQ(RowsOf(Region::Polygon(GetParam().points)), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RegionPolygonTest,
    ::testing::Values(
        // Left and top edges are in, right and bottom edges out.
        PolygonCase{"Square",
                    {{0, 0}, {4, 0}, {4, 3}, {0, 3}},
                    {{0, {{0, 4}}}, {1, {{0, 4}}}, {2, {{0, 4}}}}},
        PolygonCase{"SquareAnticlockwise",
                    {{0, 3}, {4, 3}, {4, 0}, {0, 0}},
                    {{0, {{0, 4}}}, {1, {{0, 4}}}, {2, {{0, 4}}}}},
        // Crossings at 1.5 round up: column 1 is in, column 2 is not. The tip
        // at (0, 0) lies on the right edge too, so row 0 is empty.
        PolygonCase{"TriangleHalfColumns",
                    {{0, 0}, {3, 2}, {0, 4}},
                    {{1, {{0, 2}}}, {2, {{0, 3}}}, {3, {{0, 2}}}}},
        PolygonCase{"TriangleDiagonal",
                    {{0, 0}, {6, 0}, {0, 6}},
                    {{0, {{0, 6}}},
                     {1, {{0, 5}}},
                     {2, {{0, 4}}},
                     {3, {{0, 3}}},
                     {4, {{0, 2}}},
                     {5, {{0, 1}}}}},
        // Negative crossings round up towards zero: -1.5 ends the span at -1.
        PolygonCase{
            "TriangleNegative", {{0, 0}, {-3, 2}, {-3, 0}}, {{0, {{-3, 0}}}, {1, {{-3, -1}}}}},
        // Two triangles meeting at (2, 2): the meeting row is whole.
        PolygonCase{"BowTie",
                    {{0, 0}, {4, 4}, {4, 0}, {0, 4}},
                    {{1, {{0, 1}, {3, 4}}}, {2, {{0, 4}}}, {3, {{0, 1}, {3, 4}}}}},
        // An inner square traced the same way round as the outer one: even-odd
        // leaves it out where a winding rule would fill it.
        PolygonCase{
            "NestedSameTurn",
            {{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}},
            {{0, {{0, 6}}},
             {1, {{0, 6}}},
             {2, {{0, 2}, {4, 6}}},
             {3, {{0, 2}, {4, 6}}},
             {4, {{0, 6}}},
             {5, {{0, 6}}}}},
        PolygonCase{"Flat", {{0, 2}, {5, 2}, {9, 2}}, {}}, PolygonCase{"NoPoints", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegionTest, PolygonSpanningTheWholeColumnRangeStaysExact) {
  // The slanted edge runs 2^32 - 1 columns in two rows: its width overflows
  // int32, and row 1 crosses it at exactly -0.5, which rounds up to 0.
  const std::int32_t lo = INT32_MIN;
  const std::int32_t hi = INT32_MAX;
  EXPECT_EQ(RowsOf(Region::Polygon({{lo, 0}, {hi, 0}, {lo, 2}})),
            (Rows{{0, {{lo, hi}}}, {1, {{lo, 0}}}}));
}

TEST(RegionTest, RectanglesMergeRepeatedRowsAndCoverTheRegion) {
  Region r = Region::Rectangle(0, 0, 10, 10);
  r.Xor(Region::Rectangle(0, 0, 1, 1));
  r.Xor(Region::Rectangle(4, 3, 6, 5));
  const std::vector<PixelRect> rects = r.Rectangles();
  ASSERT_EQ(rects.size(), 5u);
  const std::vector<std::vector<int>> expected = {
      {1, 0, 10, 1}, {0, 1, 10, 3}, {0, 3, 4, 5}, {6, 3, 10, 5}, {0, 5, 10, 10}};
  for (std::size_t i = 0; i < rects.size(); ++i) {
    EXPECT_EQ((std::vector<int>{rects[i].x0, rects[i].y0, rects[i].x1, rects[i].y1}), expected[i])
        << "rectangle " << i;
  }
  EXPECT_TRUE(Region().Rectangles().empty());
}

}  // namespace
