// The Setup page's log-on entry buttons: start the program at log-on, or
// blank the entry so the session starts nothing.
#include "app/Form1.h"
#include "platform/autostart/Registry.h"
#include "platform/controls/Application.h"

namespace {

// Writes the log-on entry's data and confirms with `done`; ends quietly when
// the entry's folder can be neither opened nor made.
void WriteLogOnEntry(const std::string& data, const char* done) {
  platform::TRegistry registry;
  registry.SetRootKey(platform::RootKey::LocalMachine);
  if (!registry.OpenKey(platform::kRunKey, false)) return;
  registry.WriteString("autorun", data);
  registry.CloseKey();
  platform::ShowMessageBox(done, "Setup info");
}

}  // namespace

void TForm1::Button2Click(TObject*) {
  WriteLogOnEntry(platform::Application->ExeName(), "Auto run setup successful!");
}

void TForm1::Button3Click(TObject*) {
  WriteLogOnEntry("", "Auto run have canceled!");
}
