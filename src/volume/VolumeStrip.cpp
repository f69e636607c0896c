// The volume strip: step the wave volume by 10 percent, mute and unmute, and
// show the level read back from the mixer.
#include "app/Form1.h"
#include "app/Mainform.h"
#include "volume/VolumeRoutines.h"

void TForm1::ShowVolume() {
  ProgressBar1->SetPosition(GetVolume(1));
  TellDesktop();
}

void TForm1::SpeedButton13Click(TObject*) {
  VolumePercent = VolumePercent <= 90 ? static_cast<std::uint16_t>(VolumePercent + 10) : 100;
  SetVolume(1, VolumePercent);
  ShowVolume();
}

void TForm1::SpeedButton12Click(TObject*) {
  VolumePercent = VolumePercent >= 10 ? static_cast<std::uint16_t>(VolumePercent - 10) : 0;
  SetVolume(1, VolumePercent);
  ShowVolume();
}

void TForm1::SpeedButton14Click(TObject*) {
  SetMute(1, MuteNext);
  MuteNext = !MuteNext;
}
