// Navigation between the play list and the notebook, the two Exit buttons,
// the usage text, and the motto field's reset.
#include "app/Form1.h"
#include "app/Motto.h"

// "MainMenu": the notebook over the list, always opening without the list view.
void TForm1::SpeedButton1Click(TObject*) {
  Memo3->hide();
  TabbedNotebook1->show();
}

// "MusicList": the play list again.
void TForm1::SpeedButton2Click(TObject*) {
  TabbedNotebook1->hide();
}

void TForm1::SpeedButton3Click(TObject*) {
  Close();
}

void TForm1::SpeedButton5Click(TObject*) {
  Close();
}

void TForm1::SpeedButton6Click(TObject*) {
  Memo4->show();
}

void TForm1::SpeedButton7Click(TObject*) {
  Memo4->hide();
}

void TForm1::Edit10MouseMove(TObject*, int, int) {
  Edit10->SetText(Motto());
}
