// The window shape cut from a skin picture: outline points, white holes, the
// rows the outline polygon leaves out, and the real skin's rounded corners.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/WindowRegion.h"

namespace {

using platform::PixelRect;
using platform::Point;
using platform::Region;
using Spans = std::vector<Region::Span>;

constexpr std::uint32_t kSkin = 0x00336699;

// A skin picture in memory, all skin until white is painted on it.
class Picture {
 public:
  Picture(int width, int height, std::uint32_t fill = kSkin)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  void Set(int x, int y, std::uint32_t colour) { pixels_[Index(x, y)] = colour; }
  // Paints columns x0..x1-1 of row y white.
  void Whiten(int y, int x0, int x1) {
    for (int x = x0; x < x1; ++x) Set(x, y, kSkinBackground);
  }
  SkinPixel Reader() const {
    return [this](int x, int y) {
      EXPECT_TRUE(x >= 0 && x < width_ && y >= 0 && y < height_) << x << "," << y;
      return pixels_[Index(x, y)];
    };
  }
  Region Build() const { return BuildWindowRegion(width_, height_, Reader()); }
  std::vector<Point> Outline() const { return WindowOutline(width_, height_, Reader()); }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};

bool SamePoint(const Point& a, const Point& b) {
  return a.x == b.x && a.y == b.y;
}

// The skin colours a fully non-white picture may use, white with alpha set included.
class WindowRegionNoWhiteTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(WindowRegionNoWhiteTest, KeepsInnerColumnsAndAllButTheLastRow) {
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{8, 5}, {3, 2}, {488, 356}}) {
    const Region region = Picture(w, h, GetParam()).Build();
    for (int y = 0; y < h - 1; ++y) EXPECT_EQ(region.Row(y), (Spans{{1, w - 1}})) << w << "x" << h;
    EXPECT_TRUE(region.Row(h - 1).empty()) << w << "x" << h;
    EXPECT_EQ(region.Rectangles().size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(SkinColours, WindowRegionNoWhiteTest,
                         ::testing::Values(kSkin, 0x00000000u, 0xFFFFFFFFu, 0x00FFFFFEu,
                                           0x01FFFFFFu));

TEST(WindowRegionTest, TinyOrEmptyPicturesGiveNoWindow) {
  EXPECT_TRUE(Picture(1, 1).Build().Empty());
  EXPECT_TRUE(Picture(2, 1).Build().Empty());
  EXPECT_TRUE(BuildWindowRegion(0, 5, [](int, int) { return kSkin; }).Empty());
  EXPECT_TRUE(BuildWindowRegion(5, 0, [](int, int) { return kSkin; }).Empty());
}

TEST(WindowRegionTest, OutlineRunsDownTheLeftAndBackUpTheRight) {
  Picture picture(6, 3);
  picture.Whiten(1, 0, 2);  // row 1 starts at column 2
  picture.Whiten(2, 4, 6);  // row 2 ends at column 3
  const std::vector<Point> expected = {{1, 0}, {3, 1}, {1, 2}, {3, 2}, {5, 1}, {5, 0}};
  const std::vector<Point> outline = picture.Outline();
  ASSERT_EQ(outline.size(), expected.size());
  for (std::size_t i = 0; i < outline.size(); ++i) {
    EXPECT_TRUE(SamePoint(outline[i], expected[i]))
        << "slot " << i << ": " << outline[i].x << "," << outline[i].y;
  }
}

TEST(WindowRegionTest, WhitePixelsInsideARowBecomeHoles) {
  Picture picture(10, 5);
  picture.Set(4, 2, kSkinBackground);
  picture.Whiten(3, 3, 6);
  const Region region = picture.Build();
  EXPECT_EQ(region.Row(1), (Spans{{1, 9}}));
  EXPECT_EQ(region.Row(2), (Spans{{1, 4}, {5, 9}}));
  EXPECT_EQ(region.Row(3), (Spans{{1, 3}, {6, 9}}));
  EXPECT_FALSE(region.Contains(4, 2));
}

TEST(WindowRegionTest, RowWithOneSkinPixelStoresBothEndsAndCutsNothing) {
  Picture picture(8, 5);
  picture.Whiten(2, 0, 3);
  picture.Whiten(2, 4, 8);  // row 2 keeps only column 3
  const std::vector<Point> outline = picture.Outline();
  EXPECT_TRUE(SamePoint(outline[2], {4, 2}));
  EXPECT_TRUE(SamePoint(outline[7], {3, 2}));
  const Region region = picture.Build();
  // The outline crosses itself there, so row 2 holds just that pixel.
  EXPECT_EQ(region.Row(1), (Spans{{1, 7}}));
  EXPECT_EQ(region.Row(2), (Spans{{3, 4}}));
  EXPECT_EQ(region.Row(3), (Spans{{1, 7}}));
}

TEST(WindowRegionTest, WhiteRowKeepsTheRowAbovesPoints) {
  Picture picture(8, 5);
  picture.Whiten(1, 0, 2);
  picture.Whiten(1, 6, 8);  // row 1 is columns 2..5
  picture.Whiten(2, 0, 8);
  const std::vector<Point> outline = picture.Outline();
  EXPECT_TRUE(SamePoint(outline[2], outline[1]));
  EXPECT_TRUE(SamePoint(outline[2], {3, 1}));
  EXPECT_TRUE(SamePoint(outline[7], outline[8]));
  EXPECT_TRUE(SamePoint(outline[7], {5, 1}));
  const Region region = picture.Build();
  EXPECT_EQ(region.Row(1), (Spans{{3, 5}}));
  // Only columns 3..4, between the borrowed ends, are cut from the white row.
  // The outline slants from (3, 1) to (1, 3) and from (5, 1) to (7, 3), so it
  // crosses row 2 at columns 2 and 6: white columns 2 and 5 stay in the window.
  EXPECT_EQ(region.Row(2), (Spans{{2, 3}, {5, 6}}));
  EXPECT_EQ(region.Row(3), (Spans{{1, 7}}));
}

TEST(WindowRegionTest, WhiteTopRowsAreCutAwayWhole) {
  Picture picture(10, 7);
  for (int y = 0; y < 3; ++y) picture.Whiten(y, 0, 10);
  picture.Whiten(3, 0, 2);  // the first row with skin starts at column 2
  const std::vector<Point> outline = picture.Outline();
  EXPECT_TRUE(SamePoint(outline[0], {3, 0}));
  EXPECT_TRUE(SamePoint(outline[13], {9, 0}));
  const Region region = picture.Build();
  for (int y = 0; y < 3; ++y) EXPECT_TRUE(region.Row(y).empty()) << "row " << y;
  EXPECT_EQ(region.Row(3), (Spans{{3, 9}}));
  EXPECT_EQ(region.Row(5), (Spans{{1, 9}}));
  EXPECT_TRUE(region.Row(6).empty());

  Picture white(4, 3);
  for (int y = 0; y < 3; ++y) white.Whiten(y, 0, 4);
  EXPECT_TRUE(white.Build().Empty());
}

TEST(WindowRegionTest, TallPictureWithAHoleInEveryRow) {
  constexpr int kWidth = 64;
  constexpr int kHeight = 4000;
  Picture picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) picture.Set(2 + y % (kWidth - 4), y, kSkinBackground);
  const Region region = picture.Build();
  for (int y = 0; y < kHeight - 1; ++y) {
    const int hole = 2 + y % (kWidth - 4);
    ASSERT_EQ(region.Row(y), (Spans{{1, hole}, {hole + 1, kWidth - 1}})) << "row " << y;
  }
  EXPECT_TRUE(region.Row(kHeight - 1).empty());
}

TEST(WindowRegionTest, CheckeredRowsKeepEveryOtherPixel) {
  Picture picture(401, 3);
  for (int x = 2; x < 399; x += 2) picture.Set(x, 1, kSkinBackground);
  const Region region = picture.Build();
  const Spans row = region.Row(1);
  ASSERT_EQ(row.size(), 200u);  // columns 1, 3, ..., 399
  for (std::size_t i = 0; i < row.size(); ++i) {
    EXPECT_EQ(row[i], (Region::Span{1 + 2 * static_cast<int>(i), 2 + 2 * static_cast<int>(i)}));
  }
}

// The player's skin: a 488x356 picture with rounded corners of white, and a
// notch of white at column 1 of row 328.
Picture RoundedSkin() {
  constexpr int kW = 488;
  constexpr int kH = 356;
  Picture picture(kW, kH);
  const int firstSkin[] = {5, 3, 2, 1, 1};  // rows 0..4, mirrored by rows 355..351
  for (int i = 0; i < 5; ++i) {
    for (int y : {i, kH - 1 - i}) {
      picture.Whiten(y, 0, firstSkin[i]);
      picture.Whiten(y, kW - firstSkin[i], kW);
    }
  }
  picture.Set(1, 328, kSkinBackground);
  return picture;
}

TEST(WindowRegionTest, RoundedSkinGivesTheWindowShape) {
  const Region region = RoundedSkin().Build();
  // The outline's corners step diagonally between rows, so each corner row is
  // cut where the step down to the next row begins, and the bottom row is out.
  const std::vector<std::pair<int, Spans>> corners = {
      {0, {{6, 482}}},   {1, {{4, 484}}},   {2, {{3, 485}}},   {3, {{2, 486}}},   {4, {{2, 486}}},
      {351, {{2, 486}}}, {352, {{2, 486}}}, {353, {{3, 485}}}, {354, {{4, 484}}}, {355, {}}};
  for (const auto& [y, spans] : corners) EXPECT_EQ(region.Row(y), spans) << "row " << y;
  for (int y = 5; y <= 350; ++y) {
    const Spans expected = y == 328 ? Spans{{2, 487}} : Spans{{1, 487}};
    ASSERT_EQ(region.Row(y), expected) << "row " << y;
  }
  // Rows 0, 1, 2, 3-4, 5-327, 328, 329-350, 351-352, 353 and 354.
  const std::vector<PixelRect> rects = region.Rectangles();
  EXPECT_EQ(rects.size(), 10u);
}

}  // namespace
