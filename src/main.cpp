// The process entry: the application object (today's song opened ahead of
// it), the unit's start-up, the one form and its message loop, then the
// unit's finish.
#include "app/Form1.h"
#include "app/Mainform.h"
#include "platform/controls/Application.h"
#include "platform/runtime/Runtime.h"
#include "schedule/SongAhead.h"

int main(int argc, char** argv) {
  // Today's song starts on a thread of its own while the window is built.
  platform::Runtime runtime(argc, argv, TodaysSongAhead);
  if (!runtime.Ready()) return 1;
  platform::TApplication application;
  MainformStartup();
  const int result = platform::RunProgram(Form1);
  application.DestroyForms();
  Form1 = nullptr;
  MainformFinish();
  return result;
}
