// A morning run's song is made heard on the output before it sounds, and kept
// heard while the sound server settles the output; when the user asks for
// it, it fades in; once it plays, its date counts as greeted.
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
  settling_ = MakeOutputHeard(settings_);
  Timer3->SetEnabled(settling_ != nullptr);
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

void TForm1::Timer3Timer(TObject*) {
  if (settling_ && settling_->Look(platform::services().monotonic_ms())) return;
  EndOutputSettling();
  ShowVolume();  // the bar shows the level the output settled at
}

void TForm1::EndOutputSettling() {
  Timer3->SetEnabled(false);
  settling_.reset();
}

void NoteMorningGreeting(const platform::LocalDate& played) {
  WriteGreetingNote(GreetingNotePath(platform::services().user_data_dir()),
                    DayText(played.year, played.month, played.day));
}
