// The play list: loading files through the file dialog, loading an entry by
// a click, and the loop toggle.
#include "app/Form1.h"
#include "app/Mainform.h"

using platform::TOpenOption;

void TForm1::SpeedButton4Click(TObject*) {
  OpenDialog1->SetOptions({TOpenOption::AllowMultiSelect, TOpenOption::FileMustExist});
  OpenDialog1->SetFilter(
      "All files (*.*)|*.*|Voice files (*.wav)|*.wav|Midi files (*.mid)|*.mid|Avi files "
      "(*.avi)|*.avi");
  OpenDialog1->SetTitle("Select media files");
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
  NextIndex = 1;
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
    Edit10->SetText(" Looping... ");
  } else {
    Looping = false;
    Edit10->SetText(" One Off... ");
  }
  TellDesktop();
}
