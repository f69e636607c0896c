// Assigning play list entries to weekdays, and looking over the list.
#include "app/Form1.h"
#include "platform/controls/Application.h"
#include "platform/language/Language.h"
#include "schedule/ListFile.h"

void TForm1::WeekIndicatorChange(TObject*) {
  const std::string text = WeekIndicator->Text();
  // The combo box's texts, the days in the user's language Sunday first,
  // choose the weekday numbers.
  const std::vector<std::string> days = platform::WeekdayNames();
  for (int day = 0; day < listfile::kWeekdays; ++day)
    if (text == days[static_cast<std::size_t>(day)]) Edit4->SetText(std::to_string(day));
  TabbedNotebook1->hide();
  platform::ShowMessageBox(platform::Translate("Boxes", "Please select and DoubleClick"),
                           platform::Translate("Boxes", "Setup weekindicator"));
}

void TForm1::ListBox1DblClick(TObject*) {
  Edit1->SetText(ListFilePath());
  ReadList(Memo1);
  const int day = std::stoi(Edit4->Text());
  Edit3->SetText(Memo1->Line(day));
  const std::string entry = ListBox1->Item(ListBox1->ItemIndex());
  Edit2->SetText(entry);
  // A name with a line break would split its line and move every later day.
  if (listfile::FitsOnALine(entry)) {
    Memo1->SetLine(day, Edit2->Text());
    RewriteList();
  } else {
    platform::ShowMessageBox(
        platform::Translate("Boxes",
                            "This file's name holds a line break, which the weekday list cannot "
                            "hold, so it was not assigned to the day. The list stays as it was."),
        platform::Translate("Boxes", "Weekday list"));
  }
  MediaPlayer1->Stop();
  MediaPlayer1->SetFileName(ListBox1->Item(ListBox1->ItemIndex()));
  MediaPlayer1->Play();
  MediaPlayer1->SetNotify(true);
}

void TForm1::Button8Click(TObject*) {
  Memo3->show();
  Memo3->SetLines(listfile::Read(ListFilePath()));
}

void TForm1::Memo3DblClick(TObject*) {
  Memo3->hide();
}
