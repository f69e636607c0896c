// The keys that work wherever the focus is. The focused control has its own
// keys first (a text field what it types, the play list and the seek bar
// their arrows, a button Space and Enter); the form hears the rest here.
// Each key runs what its button runs, or what the desktop's media control of
// the same name runs, so a key and a click never differ.
#include "app/Form1.h"
#include "platform/desktop/PlayerRemote.h"

using platform::TShiftState;

// Ctrl with a letter: the two keys a desktop program answers so everywhere.
bool TForm1::AnswerCtrlKey(std::uint16_t key) {
  switch (key) {
    case 'Q':
      SpeedButton3Click(SpeedButton3);
      return true;
    case 'O':
      SpeedButton4Click(SpeedButton4);
      return true;
    default:
      return false;
  }
}

// A key alone (or with Shift): the player, the volume strip, the loop toggle,
// loading, and the window.
bool TForm1::AnswerPlainKey(std::uint16_t key, bool shift) {
  switch (key) {
    case platform::VK_SPACE:
      desktop_remote_->PlayPause();
      return true;
    case 'S':
      desktop_remote_->Stop();
      return true;
    case platform::VK_LEFT:
    case platform::VK_RIGHT: {
      const int step = shift ? kKeyLongSeekMs : kKeySeekMs;
      desktop_remote_->SeekBy(key == platform::VK_RIGHT ? step : -step);
      return true;
    }
    case platform::VK_UP:
    case platform::VK_OEM_PLUS:
    case platform::VK_ADD:
      SpeedButton13Click(SpeedButton13);
      return true;
    case platform::VK_DOWN:
    case platform::VK_OEM_MINUS:
    case platform::VK_SUBTRACT:
      SpeedButton12Click(SpeedButton12);
      return true;
    case 'M':
      SpeedButton14Click(SpeedButton14);
      return true;
    case 'L':
      SpeedButton11Click(SpeedButton11);
      return true;
    case 'O':
      SpeedButton4Click(SpeedButton4);
      return true;
    case platform::VK_ESCAPE:
      Button4Click(Button4);
      return true;
    default:
      return false;
  }
}

void TForm1::FormKeyDown(TObject*, std::uint16_t& Key, TShiftState Shift) {
  if (Shift.alt) return;
  const bool answered = Shift.ctrl ? AnswerCtrlKey(Key) : AnswerPlainKey(Key, Shift.shift);
  if (answered) Key = platform::VK_NONE;
}
