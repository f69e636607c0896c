// The shape of the player's window, cut from its skin picture: the skin's
// outline row by row, less the white pixels inside it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/region/Region.h"

// Reads the skin picture's colour at (x, y) as 0x00BBGGRR.
using SkinPixel = std::function<std::uint32_t(int x, int y)>;

// The one colour the window is cut away at; every other value, 0xFFFFFFFF
// included, is skin.
constexpr std::uint32_t kSkinBackground = 0x00FFFFFF;

// The skin's outline as 2 * height points: point y is the left end of row y,
// point 2 * height - 1 - y its right end, so the list runs down the left side
// and back up the right.
std::vector<platform::Point> WindowOutline(int width, int height, const SkinPixel& pixel);

// The window region for a width x height skin: the outline polygon, with the
// white pixels between each row's outline points cut out.
platform::Region BuildWindowRegion(int width, int height, const SkinPixel& pixel);
