// The media player's notices: keep the chain of notices going, keep the
// timer on, and show the player's mode and file in the status and title.
#include "app/Form1.h"
#include "app/Mainform.h"

void TForm1::MediaPlayer1Notify(TObject*) {
  MediaPlayer1->SetNotify(true);
  Timer1->SetEnabled(true);
  // With no device open the player reads "Not ready", the first mode name.
  Label1->SetCaption(ModeNames[static_cast<std::size_t>(MediaPlayer1->Mode())]);
  Edit5->SetText(MediaPlayer1->FileName());
}
