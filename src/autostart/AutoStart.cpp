// The Setup page's log-on entry buttons, which start the program at log-on
// or blank the entry so the session starts nothing, and the switch of the
// greeting on return: the watcher's own log-on entry, and the watcher itself,
// started at once and ended at once.
#include "app/Form1.h"
#include "platform/autostart/Registry.h"
#include "platform/controls/Application.h"
#include "platform/core/Files.h"
#include "platform/core/Services.h"
#include "platform/language/Language.h"

namespace {

// The player's log-on entry.
constexpr char kPlayerValue[] = "autorun";
// The watcher's file name, beside the program's.
constexpr char kWatcherName[] = "aubade-watch";

std::string WatcherPath() {
  return platform::ExtractFilePath(platform::Application->ExeName()) + kWatcherName;
}

// Writes the log-on entry `value` starting `data` (empty: disabled); false
// when the entries' folder can be neither opened nor made.
bool WriteEntry(const char* value, const std::string& data) {
  platform::TRegistry registry;
  registry.SetRootKey(platform::RootKey::LocalMachine);
  if (!registry.OpenKey(platform::kRunKey, false)) return false;
  registry.WriteString(value, data);
  registry.CloseKey();
  return true;
}

// The watcher's entry follows the switch; the watcher starts or ends with it.
void SetReturnGreeting(bool on) {
  if (!on) platform::services().stop_return_watch();
  WriteEntry(platform::kWatcherValue, on ? WatcherPath() : std::string());
  if (on) platform::services().start_return_watch(WatcherPath());
}

}  // namespace

// With the greeting on return on, the watcher's entry follows the program to
// wherever it lies now.
void TForm1::Button2Click(TObject*) {
  if (!WriteEntry(kPlayerValue, platform::Application->ExeName())) return;
  if (CheckBox3->Checked()) SetReturnGreeting(true);
  platform::ShowMessageBox(platform::Translate("Boxes", "Auto run setup successful!"),
                           platform::Translate("Boxes", "Setup info"));
}

// No greeting at all any more: the greeting on return ends too, and its
// switch shows it.
void TForm1::Button3Click(TObject* Sender) {
  if (!WriteEntry(kPlayerValue, "")) return;
  if (CheckBox3->Checked()) {
    CheckBox3->SetChecked(false);
    SaveSettings(Sender);
    SetReturnGreeting(false);
  } else {
    platform::services().stop_return_watch();
  }
  platform::ShowMessageBox(platform::Translate("Boxes", "Auto run have canceled!"),
                           platform::Translate("Boxes", "Setup info"));
}

void TForm1::CheckBox3Click(TObject* Sender) {
  const bool on = CheckBox3->Checked();
  if (on && !platform::FileExists(WatcherPath())) {
    CheckBox3->SetChecked(false);
    platform::ShowMessageBox(
        platform::FillIn(
            platform::Translate(
                "Boxes", "The greeting on return needs %1, which is not beside the program."),
            {WatcherPath()}),
        platform::Translate("Boxes", "Setup info"));
    return;
  }
  SaveSettings(Sender);
  SetReturnGreeting(on);
}
