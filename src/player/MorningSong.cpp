// A morning run's song is made heard on the output before it sounds and, when
// the user asks for it, fades in; once it plays, its date counts as greeted.
#include "player/MorningSong.h"

#include <algorithm>

#include "app/Form1.h"
#include "app/Mainform.h"
#include "platform/core/Services.h"
#include "volume/MorningOutput.h"
#include "watch/GreetingDay.h"

double FadeShare(std::int64_t position_ms) {
  return std::clamp(static_cast<double>(position_ms) / static_cast<double>(kFadeInMs), 0.0, 1.0);
}

void TForm1::ReadyMorningSong() {
  // The volume steps go on from the level the user now hears.
  if (const auto percent = MakeOutputHeard(settings_))
    VolumePercent = static_cast<std::uint16_t>(*percent);
  if (!settings_.fade_in) return;
  MediaPlayer1->SetStreamVolume(0.0);
  fading_open_ = MediaPlayer1->OpenCount();
  Timer2->SetEnabled(true);
}

void TForm1::Timer2Timer(TObject*) {
  // Another file opened since has its own full loudness.
  if (!MediaPlayer1->DeviceOpen() || MediaPlayer1->OpenCount() != fading_open_) {
    Timer2->SetEnabled(false);
    return;
  }
  const double share = FadeShare(MediaPlayer1->Position());
  MediaPlayer1->SetStreamVolume(share);
  if (share >= 1.0) Timer2->SetEnabled(false);
}

void NoteMorningGreeting(const platform::LocalDate& played) {
  WriteGreetingNote(GreetingNotePath(platform::services().user_data_dir()),
                    DayText(played.year, played.month, played.day));
}
