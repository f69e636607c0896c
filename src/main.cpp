// The process entry: the application object, the unit's start-up, the one
// form and its message loop, then the unit's finish.
#include <cstdio>
#include <cstdlib>

#include "app/Form1.h"
#include "app/Mainform.h"
#include "platform/core/Application.h"
#include "platform/core/Runtime.h"

namespace {

// Creates the form and runs it; errors outside the form's creation handler
// are shown here and end the program.
int ProgramEntry() {
  using platform::Application;
  try {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  } catch (const std::exception& error) {
    Application->ShowException(error);
  } catch (...) {
    Application->ShowException(std::string());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  platform::Runtime runtime(argc, argv);
  if (!runtime.Ready()) return 1;
  platform::TApplication application;
  MainformStartup();
  const int result = ProgramEntry();
  application.DestroyForms();
  Form1 = nullptr;
  MainformFinish();
  return result;
}
