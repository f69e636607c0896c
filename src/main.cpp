// The process entry: the application object, the unit's start-up, the one
// form and its message loop, then the unit's finish.
#include "app/Form1.h"
#include "app/Mainform.h"
#include "platform/controls/Application.h"
#include "platform/runtime/Runtime.h"

int main(int argc, char** argv) {
  platform::Runtime runtime(argc, argv);
  if (!runtime.Ready()) return 1;
  platform::TApplication application;
  MainformStartup();
  const int result = platform::RunProgram(Form1);
  application.DestroyForms();
  Form1 = nullptr;
  MainformFinish();
  return result;
}
