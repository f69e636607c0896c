// Today's song at start-up: make sure list.txt exists, take today's entry,
// and start playing it. A start given files makes sure of the list alone.
#include "app/Form1.h"
#include "app/Mainform.h"
#include "platform/controls/Application.h"
#include "platform/core/Files.h"
#include "platform/core/Services.h"
#include "platform/language/Language.h"
#include "player/MorningSong.h"

bool TForm1::EnsureListFile() {
  const std::string list_path = ListFilePath();
  Edit1->SetText(list_path);
  if (platform::FileExists(list_path)) return true;
  Edit2->SetText(DefaultTunePath());
  CreateDefaultList();
  return false;
}

void TForm1::PlayTodaysSong() {
  // One reading of the date: the song's weekday and the date noted once it
  // plays are the same day's, whenever midnight comes.
  const platform::LocalDate today = platform::services().today();
  if (EnsureListFile()) {
    ReadList(Memo1);
    Edit2->SetText(Memo1->Line(today.weekday - 1));
  }

  if (!platform::FileExists(Edit2->Text())) {
    platform::ShowMessageBox(platform::Translate("Boxes", "The song of today is lost!"),
                             platform::Translate("Boxes", "Message"));
    return;
  }
  Timer1->SetEnabled(true);
  MediaPlayer1->SetEnabled(true);
  MediaPlayer1->SetFileName(Edit2->Text());
  // At log-on the sound server may still be starting: the song waits for it
  // rather than play unheard.
  if (InStartupMode()) MediaPlayer1->AwaitSoundServerAtNextOpen();
  MediaPlayer1->Open();
  // Once the song's output exists, and before it sounds.
  if (InStartupMode()) ReadyMorningSong();
  MediaPlayer1->Play();
  ListBox1->Add(Edit2->Text());
  MediaPlayer1->SetNotify(true);
  // Noted once the song plays, off the road to its first sound.
  if (InStartupMode()) NoteMorningGreeting(today);
}
