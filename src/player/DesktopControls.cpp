// The desktop's own media controls (media keys, the desktop's media panel and
// lock screen, playerctl) steer the player as the window's controls do: the
// player's buttons, the play list's entries in turn, the seek bar, the loop
// button, the volume strip, a picked file, the Exit button.
#include "app/Form1.h"
#include "app/Mainform.h"
#include "platform/core/Services.h"
#include "platform/desktop/PlayerRemote.h"
#include "volume/VolumeRoutines.h"

void TForm1::ConnectDesktopControls() {
  platform::ProgramRemote program;
  program.can_go_next = [this] { return PlayingEntry() + 1 < ListBox1->Count(); };
  program.can_go_previous = [this] { return PlayingEntry() > 0; };
  program.next = [this] { PlayEntry(PlayingEntry() + 1); };
  program.previous = [this] { PlayEntry(PlayingEntry() - 1); };
  program.looping = [] { return Looping; };
  program.set_looping = [this](bool) { SpeedButton11Click(SpeedButton11); };
  program.volume_percent = [this] { return ProgressBar1->Position(); };
  program.set_volume_percent = [this](int percent) {
    VolumePercent = static_cast<std::uint16_t>(percent);
    SetVolume(1, VolumePercent);
    ShowVolume();
  };
  program.seek_to = [this](std::int64_t position_ms) { SeekTo(position_ms); };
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

// Another entry plays as the loop moves on to it at the end of a track.
void TForm1::PlayEntry(int index) {
  ListBox1->SetItemIndex(index);
  MediaPlayer1->SetFileName(ListBox1->Item(index));
  MediaPlayer1->Open();
  MediaPlayer1->Play();
  NextIndex = index + 1;
}

// A seek as the seek bar's move makes one: the player jumps there and plays.
void TForm1::SeekTo(std::int64_t position_ms) {
  MediaPlayer1->SetPosition(position_ms);
  MediaPlayer1->Play();
}
