// The play list: loading files through the file dialog, loading an entry by
// a click, and the loop toggle.
#include "app/Form1.h"
#include "app/Mainform.h"
#include "platform/language/Language.h"

using platform::TOpenOption;
using platform::Translate;

// Fills the play list and starts its first entry, loads a clicked entry without playing it, and
// flips the loop flag. Files picked in the dialog and files handed over by the desktop meet in
// LoadFiles, which sets FileCount and NextIndex. Timer1Timer reads both, with Looping, to choose
// what follows a finished track.
void TForm1::SpeedButton4Click(TObject*) {
  OpenDialog1->SetOptions({TOpenOption::AllowMultiSelect, TOpenOption::FileMustExist});
  OpenDialog1->SetFilter(Translate("OpenDialog1", "All files (*.*)") + "|*.*|" +
                         Translate("OpenDialog1", "Voice files (*.wav)") + "|*.wav|" +
                         Translate("OpenDialog1", "Midi files (*.mid)") + "|*.mid|" +
                         Translate("OpenDialog1", "Avi files (*.avi)") + "|*.avi");
  OpenDialog1->SetTitle(Translate("OpenDialog1", "Select media files"));
  OpenDialog1->SetFilterIndex(1);
  if (!OpenDialog1->Execute()) return;
  LoadFiles(OpenDialog1->Files());
}

void TForm1::LoadFiles(const std::vector<std::string>& files) {
  ListBox1->Clear();
  Timer1->SetEnabled(true);
  MediaPlayer1->SetEnabled(true);
  for (const std::string& file : files) ListBox1->Add(file);
  FileCount = static_cast<std::int32_t>(files.size());
  // Entry 0 plays now, so entry 1 is next; with a single file this already equals FileCount, and a
  // looping list wraps to 0.
  NextIndex = 1;
  // Item(0) here and files.front() below need at least one file.
  MediaPlayer1->SetFileName(ListBox1->Item(0));
  MediaPlayer1->Open();
  MediaPlayer1->Play();
  Edit2->SetText(files.front());
  TabbedNotebook1->hide();
}

void TForm1::ListBox1Click(TObject*) {
  MediaPlayer1->SetFileName(ListBox1->Item(ListBox1->ItemIndex()));
  MediaPlayer1->SetDisplay(Panel1);
  MediaPlayer1->Open();
  MediaPlayer1->Stop();
  MediaPlayer1->SetNotify(true);
}

void TForm1::SpeedButton11Click(TObject*) {
  if (!Looping) {
    Looping = true;
    Edit10->SetText(Translate("Form1", " Looping... "));
  } else {
    Looping = false;
    Edit10->SetText(Translate("Form1", " One Off... "));
  }
  // Told after the flip, since the desktop reads Looping back.
  TellDesktop();
}
