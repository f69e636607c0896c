// The keyboard as the program sees it: the virtual key codes of the keys it
// answers, the shift state beside them, and the key rules the layer's buttons
// share.
#pragma once

#include <cstdint>

class QAbstractButton;
class QKeyEvent;

namespace platform {

// Virtual key codes; a letter key's code is its capital letter ('A'..'Z').
enum TVirtualKey : std::uint16_t {
  VK_NONE = 0,
  VK_RETURN = 0x0D,
  VK_ESCAPE = 0x1B,
  VK_SPACE = 0x20,
  VK_LEFT = 0x25,
  VK_UP = 0x26,
  VK_RIGHT = 0x27,
  VK_DOWN = 0x28,
  VK_ADD = 0x6B,       // + on the number pad
  VK_SUBTRACT = 0x6D,  // - on the number pad
  VK_OEM_PLUS = 0xBB,  // the "=" and "+" key
  VK_OEM_MINUS = 0xBD,
};

// The modifier keys held down with a key.
struct TShiftState {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// The virtual key of a Qt key event; VK_NONE for a key the program has no
// code for. A letter key under a layout of another script (Russian, Greek)
// is the Latin letter the key carries on the Latin layout.
std::uint16_t VirtualKeyOf(const QKeyEvent& event);
TShiftState ShiftStateOf(const QKeyEvent& event);

// The keys every button of the layer shares: Enter presses it, as Space does,
// and the arrow keys are left to the form (the keyboard's seek and volume);
// true when the key was dealt with here.
bool HandleButtonKey(QAbstractButton& button, QKeyEvent& event);

}  // namespace platform
