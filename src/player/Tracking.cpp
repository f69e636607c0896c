// Position tracking each second, seeking with the bar, and what happens when
// a file has played to its end.
#include <algorithm>
#include <climits>

#include "app/Form1.h"
#include "app/Mainform.h"

namespace {
int BarValue(std::int64_t ms) {
  return static_cast<int>(std::clamp<std::int64_t>(ms, 0, INT_MAX));
}
}  // namespace

void TForm1::Timer1Timer(TObject*) {
  // After a failed open there is no device until the user opens another
  // file; the error was shown once, so the ticks wait quietly.
  if (!MediaPlayer1->DeviceOpen()) return;
  // The tick alone watches the play: a length that moved on is told, and a
  // play that stands still is given up, to be found at its end below.
  MediaPlayer1->Watch();
  TrackBar1->SetMax(BarValue(MediaPlayer1->Length()));
  MediaPlayer1->SetTimeFormat(0);
  if (PositionGuard) {
    PositionGuard = false;
  } else {
    PositionGuard = true;
    TrackBar1->SetPosition(BarValue(MediaPlayer1->Position()));
  }
  if (MediaPlayer1->Position() != MediaPlayer1->Length()) return;

  if (InStartupMode()) {
    Close();
    return;
  }
  if (Looping) {
    if (NextIndex == FileCount) {
      NextIndex = 0;
      ListBox1->SetItemIndex(0);
    } else {
      ListBox1->SetItemIndex(NextIndex);
    }
    MediaPlayer1->SetFileName(ListBox1->Item(ListBox1->ItemIndex()));
    MediaPlayer1->Open();
    MediaPlayer1->Play();
    NextIndex = NextIndex + 1;
  } else {
    MediaPlayer1->Stop();
  }
}

void TForm1::TrackBar1Change(TObject*) {
  if (PositionGuard) {
    PositionGuard = false;
    return;
  }
  PositionGuard = true;
  MediaPlayer1->SetPosition(TrackBar1->Position());
  MediaPlayer1->Play();
}
