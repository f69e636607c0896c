// The volume strip: step the wave volume by 10 percent from the level the
// output shows now, keeping its balance, mute and unmute, and show the level
// read back from the mixer. A press is the user's own hand: a morning run
// stops taking the output's changes for the server's restore.
#include "app/Form1.h"
#include "app/Mainform.h"
#include "volume/VolumeRoutines.h"

void TForm1::ShowVolume() {
  ProgressBar1->SetPosition(GetVolume(1));
  TellDesktop();
}

void TForm1::StepVolume(int step) {
  EndOutputSettling();
  // The output's level now, which the server or the desktop may have moved
  // since the start; where it cannot be read, the strip's own count.
  if (const auto now = ReadVolumePercent(1)) VolumePercent = static_cast<std::uint16_t>(*now);
  if (step > 0)
    VolumePercent = VolumePercent <= 90 ? static_cast<std::uint16_t>(VolumePercent + 10) : 100;
  else
    VolumePercent = VolumePercent >= 10 ? static_cast<std::uint16_t>(VolumePercent - 10) : 0;
  SetVolume(1, VolumePercent);
  ShowVolume();
}

void TForm1::SpeedButton13Click(TObject*) {
  StepVolume(+10);
}

void TForm1::SpeedButton12Click(TObject*) {
  StepVolume(-10);
}

void TForm1::SpeedButton14Click(TObject*) {
  EndOutputSettling();
  SetMute(1, MuteNext);
  MuteNext = !MuteNext;
}
