// Colours as the form names them: fixed RGB colours and the desktop scheme's.
#pragma once

#include <cstdint>

namespace platform {

enum class TColor : std::uint32_t {
  clMaroon,
  clGreen,
  clTeal,
  clSilver,
  clWhite,
  clBtnFace,
  clBtnText,
  clWindowText,
  clBackground,
  clAppWorkSpace,
};

// 0x00RRGGBB of a colour on this desktop.
std::uint32_t ColorRgb(TColor color);

}  // namespace platform
