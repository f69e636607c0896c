// Qt's key events as virtual keys, and the keys the layer's buttons share.
#include "platform/controls/Keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <cstring>

namespace platform {

namespace {

bool IsArrow(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

std::uint16_t ArrowOf(int key) {
  switch (key) {
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Up:
      return VK_UP;
    default:
      return VK_DOWN;
  }
}

// The sign keys, on the number pad or in the main block ("=" shares its key
// with "+").
std::uint16_t SignOf(int key, bool keypad) {
  if (key == Qt::Key_Plus || key == Qt::Key_Equal) return keypad ? VK_ADD : VK_OEM_PLUS;
  return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
}

// The Latin letters of the letter keys, by the kernel's key code (the
// keyboard's rows as the common Latin layout labels them).
constexpr struct {
  int first_code;
  const char* letters;
} kLetterRows[] = {{16, "QWERTYUIOP"}, {30, "ASDFGHJKL"}, {44, "ZXCVBNM"}};
// X11 and Wayland name a key by its XKB keycode: the kernel's key code plus 8.
constexpr quint32 kXkbKeycodeOffset = 8;

// Whether the key typed a letter of a script other than Latin (Cyrillic,
// Greek, Arabic, ...): a layout whose letter keys carry no Latin letter.
bool TypedAnotherScript(const QKeyEvent& event) {
  const QString text = event.text();
  return text.size() == 1 && text[0].isLetter() && text[0].script() != QChar::Script_Latin;
}

// The Latin letter of a letter key under a layout of another script, as
// desktop players match their letter keys: the letter the key carries on
// the Latin layout beside it (the key's place, from its scan code). 0 where
// the key is no letter key or its place is not known.
int LatinLetterOf(const QKeyEvent& event) {
  if (!TypedAnotherScript(event) || event.nativeScanCode() < kXkbKeycodeOffset) return 0;
  const auto code = static_cast<int>(event.nativeScanCode() - kXkbKeycodeOffset);
  for (const auto& row : kLetterRows) {
    const int at = code - row.first_code;
    if (at >= 0 && at < static_cast<int>(std::strlen(row.letters))) return row.letters[at];
  }
  return 0;
}

}  // namespace

std::uint16_t VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<std::uint16_t>(key);
  if (const int latin = LatinLetterOf(event)) return static_cast<std::uint16_t>(latin);
  if (IsArrow(key)) return ArrowOf(key);
  switch (key) {
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      return SignOf(key, event.modifiers().testFlag(Qt::KeypadModifier));
    default:
      return VK_NONE;
  }
}

TShiftState ShiftStateOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  return {held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier),
          held.testFlag(Qt::AltModifier)};
}

bool HandleButtonKey(QAbstractButton& button, QKeyEvent& event) {
  if (IsArrow(event.key())) {
    event.ignore();
    return true;
  }
  const bool plain = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)) {
    button.click();
    return true;
  }
  return false;
}

}  // namespace platform
