// The process entry: the application object, the unit's start-up, the one
// form and its message loop (unless the session's player takes this start
// over), then the unit's finish.
#include "app/Form1.h"
#include "app/Mainform.h"
#include "platform/controls/Application.h"
#include "platform/runtime/Runtime.h"

int main(int argc, char** argv) {
  platform::Runtime runtime(argc, argv);
  if (!runtime.Ready()) return 1;
  platform::TApplication application;
  MainformStartup();
  if (HandedToSessionPlayer()) {
    MainformFinish();
    return 0;
  }
  const int result = platform::RunProgram(Form1);
  application.DestroyForms();
  Form1 = nullptr;
  MainformFinish();
  return result;
}
