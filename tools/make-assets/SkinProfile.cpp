// The skin outline and the check that a painted picture keeps it exactly.
#include "SkinProfile.h"

#include <array>

namespace skin {
namespace {

// Pixels left white at each end of the first rows from the top (and, mirrored,
// the last rows from the bottom); from row 5 on the rows run full width.
constexpr std::array<int, 5> kCornerInset{5, 3, 2, 1, 1};

int CornerInset(int y) {
  const int fromEdge = y < kHeight / 2 ? y : kHeight - 1 - y;
  return fromEdge < static_cast<int>(kCornerInset.size()) ? kCornerInset[fromEdge] : 0;
}

// The expected first and last non-white columns of the corner rows, written out
// on their own so the check does not merely repeat the mask's arithmetic.
struct RowSpan {
  int first;
  int last;
};
constexpr std::array<RowSpan, 5> kExpectedCornerRows{
    {{5, 482}, {3, 484}, {2, 485}, {1, 486}, {1, 486}}};

RowSpan ExpectedSpan(int y) {
  if (y < 5) return kExpectedCornerRows[y];
  if (y > kHeight - 6) return kExpectedCornerRows[kHeight - 1 - y];
  return {0, kWidth - 1};
}

bool ExpectWhite(int x, int y) {
  const RowSpan span = ExpectedSpan(y);
  return x < span.first || x > span.last || QPoint(x, y) == kStrayHole;
}

}  // namespace

int RowStart(int y) {
  return CornerInset(y);
}
int RowEnd(int y) {
  return kWidth - 1 - CornerInset(y);
}

bool IsSkin(int x, int y) {
  return x >= RowStart(y) && x <= RowEnd(y) && QPoint(x, y) != kStrayHole;
}

QStringList CheckProfile(const QImage& image) {
  QStringList problems;
  if (image.size() != QSize(kWidth, kHeight)) {
    problems << QStringLiteral("size is %1x%2").arg(image.width()).arg(image.height());
    return problems;
  }
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool white = (image.pixel(x, y) | 0xFF000000) == kKey;
      if (white == ExpectWhite(x, y)) continue;
      problems << QStringLiteral("pixel (%1,%2) is %3")
                      .arg(x)
                      .arg(y)
                      .arg(white ? "white but should be skin" : "skin but should be white");
      if (problems.size() >= 8) return problems;
    }
  }
  return problems;
}

}  // namespace skin
