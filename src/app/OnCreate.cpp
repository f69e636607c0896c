// The form's creation handler: the window takes its skin's shape, today's
// song (or the files the program was started with) starts, and the volume
// bar shows the wave volume.
#include <cstdlib>
#include <new>

#include "app/Form1.h"
#include "app/Mainform.h"
#include "platform/controls/Application.h"
#include "platform/language/Language.h"

void TForm1::OnCreate(TObject*) {
  SetClientSize(Image1->width(), Image1->height());
  repaint();
  try {
    BuildWindowRegion();
  } catch (const std::bad_alloc&) {
    // Without room for the window's outline there is no window to show.
    platform::ShowMessageBox(platform::Translate("Boxes", "分配内存失败！"),
                             platform::Translate("Boxes", "信息提示"));
    std::exit(0);
  }
  if (StartArguments.empty()) {
    PlayTodaysSong();
  } else {
    // The user asked for these files, so today's song waits for tomorrow;
    // the list is still made ready for assigning them to weekdays.
    platform::RunHandler([this] { EnsureListFile(); });
    LoadStartFiles();
  }
  ShowVolume();
}
