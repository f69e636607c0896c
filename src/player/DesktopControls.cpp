// The desktop's own media controls (media keys, the desktop's media panel and
// lock screen, playerctl) steer the player as the window's controls do: the
// player's buttons, the play list's entries in turn, the loop button, the
// volume strip, a picked file, the Exit button. Their seeks are the media
// player control's own.
#include "app/Form1.h"
#include "app/Mainform.h"
#include "platform/core/Services.h"
#include "platform/desktop/PlayerRemote.h"
#include "volume/VolumeRoutines.h"

void TForm1::ConnectDesktopControls() {
  platform::ProgramRemote program;
  program.can_go_next = [this] { return NextEntry() >= 0; };
  program.can_go_previous = [this] { return PlayingEntry() > 0; };
  program.next = [this] { PlayEntry(NextEntry()); };
  program.previous = [this] { PlayEntry(PlayingEntry() - 1); };
  program.looping = [] { return Looping; };
  program.set_looping = [this](bool) { SpeedButton11Click(SpeedButton11); };
  program.volume_percent = [this] { return ProgressBar1->Position(); };
  program.set_volume_percent = [this](int percent) {
    EndOutputSettling();
    VolumePercent = static_cast<std::uint16_t>(percent);
    SetVolume(1, VolumePercent);
    ShowVolume();
  };
  program.open_file = [this](const std::string& path) { LoadFiles({path}); };
  program.raise = [this] { Restore(); };
  program.quit = [this] { SpeedButton3Click(SpeedButton3); };
  desktop_remote_ = std::make_unique<platform::PlayerRemote>(*MediaPlayer1, std::move(program));
  platform::services().publish_media_controls(*desktop_remote_);
}

void TForm1::TellDesktop() {
  if (desktop_remote_) desktop_remote_->StateChanged();
}

// The entry the list shows chosen when it is the file in the player, else the
// one the loop played last, else the first that names the file.
int TForm1::PlayingEntry() const {
  const std::string& playing = MediaPlayer1->FileName();
  if (playing.empty()) return -1;
  const int count = ListBox1->Count();
  for (const int candidate : {ListBox1->ItemIndex(), NextIndex - 1}) {
    if (candidate >= 0 && candidate < count && ListBox1->Item(candidate) == playing)
      return candidate;
  }
  for (int i = 0; i < count; ++i) {
    if (ListBox1->Item(i) == playing) return i;
  }
  return -1;
}

// A looping list goes on from its last entry to its first, as the loop does at
// the end of a track.
int TForm1::NextEntry() const {
  const int next = PlayingEntry() + 1;
  if (next < ListBox1->Count()) return next;
  return Looping && ListBox1->Count() > 0 ? 0 : -1;
}

// Another entry plays as the loop moves on to it at the end of a track.
void TForm1::PlayEntry(int index) {
  ListBox1->SetItemIndex(index);
  MediaPlayer1->SetFileName(ListBox1->Item(index));
  MediaPlayer1->Open();
  MediaPlayer1->Play();
  NextIndex = index + 1;
}
