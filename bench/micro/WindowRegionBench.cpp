// What cutting the window region costs per pixel: the real skin's shape once,
// and pictures full of holes of growing height, so that linear growth shows
// as a flat pixels-per-second figure.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/WindowRegion.h"

namespace {

constexpr std::uint32_t kSkin = 0x00336699;

// A skin picture in memory, all skin until white is painted on it.
class Picture {
 public:
  Picture(int width, int height)
      : width_(width),
        height_(height),
        pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kSkin) {}
  int Width() const { return width_; }
  int Height() const { return height_; }
  std::int64_t Pixels() const { return static_cast<std::int64_t>(pixels_.size()); }
  void Whiten(std::size_t index) { pixels_[index] = kSkinBackground; }
  // Paints columns x0..x1-1 of row y white.
  void Whiten(int y, int x0, int x1) {
    for (int x = x0; x < x1; ++x) Whiten(static_cast<std::size_t>(y * width_ + x));
  }
  SkinPixel Reader() const {
    return [this](int x, int y) { return pixels_[static_cast<std::size_t>(y * width_ + x)]; };
  }

 private:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};

// The player's 488x356 skin: rounded corners of white (row 0 is skin from
// column 5 to 482; rows 1..4 from 3, 2, 1, 1 to 484, 485, 486, 486; the bottom
// five rows mirror the top five) and one white pixel at (1, 328).
Picture RoundedSkin() {
  Picture picture(488, 356);
  const int firstSkin[] = {5, 3, 2, 1, 1};
  for (int i = 0; i < 5; ++i) {
    for (int y : {i, picture.Height() - 1 - i}) {
      picture.Whiten(y, 0, firstSkin[i]);
      picture.Whiten(y, picture.Width() - firstSkin[i], picture.Width());
    }
  }
  picture.Whiten(328, 1, 2);
  return picture;
}

// A picture of the given height whose every 37th pixel is white: some 27 holes a row.
Picture ManyHoles(int width, int height) {
  Picture picture(width, height);
  for (std::int64_t i = 0; i < picture.Pixels(); i += 37)
    picture.Whiten(static_cast<std::size_t>(i));
  return picture;
}

void Measure(benchmark::State& state, const Picture& picture) {
  const SkinPixel reader = picture.Reader();
  for (auto _ : state) {
    platform::Region region = BuildWindowRegion(picture.Width(), picture.Height(), reader);
    benchmark::DoNotOptimize(region);
  }
  state.SetItemsProcessed(state.iterations() * picture.Pixels());
  state.counters["time_per_pixel"] = benchmark::Counter(
      static_cast<double>(picture.Pixels()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void SkinRegion(benchmark::State& state) {
  Measure(state, RoundedSkin());
}

void HolesRegion(benchmark::State& state) {
  Measure(state, ManyHoles(1000, static_cast<int>(state.range(0))));
}

}  // namespace

BENCHMARK(SkinRegion)->Unit(benchmark::kMicrosecond);
BENCHMARK(HolesRegion)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMicrosecond);
