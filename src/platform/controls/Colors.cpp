// The colour table. The scheme colours take the classic desktop's values, so
// the window looks the same on every desktop theme.
#include "platform/controls/Colors.h"

namespace platform {

std::uint32_t ColorRgb(TColor color) {
  switch (color) {
    case TColor::clMaroon:
      return 0x800000;
    case TColor::clGreen:
      return 0x008000;
    case TColor::clTeal:
      return 0x008080;
    case TColor::clSilver:
      return 0xC0C0C0;
    case TColor::clWhite:
      return 0xFFFFFF;
    case TColor::clBtnFace:
      return 0xD4D0C8;
    case TColor::clBtnText:
      return 0x000000;
    case TColor::clWindowText:
      return 0x000000;
    case TColor::clBackground:
      return 0x3A6EA5;
    case TColor::clAppWorkSpace:
      return 0x808080;
  }
  return 0;
}

}  // namespace platform
