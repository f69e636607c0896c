// The Setup page's log-on entry buttons, which start the program at log-on
// or blank the entry so the session starts nothing, and the switch of the
// greeting on return: the watcher's own log-on entry, the setting, and the
// watcher itself, started at once and ended at once. The switch, the
// settings file, the entry and the running watcher agree after every turn.
#include "app/Form1.h"
#include "platform/autostart/Registry.h"
#include "platform/controls/Application.h"
#include "platform/core/Exception.h"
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
// when the entries' folder can be neither opened nor made. Throws
// ERegistryException when the entry cannot be written.
bool WriteEntry(const char* value, const std::string& data) {
  platform::TRegistry registry;
  registry.SetRootKey(platform::RootKey::LocalMachine);
  if (!registry.OpenKey(platform::kRunKey, false)) return false;
  registry.WriteString(value, data);
  registry.CloseKey();
  return true;
}

// Shows the error box Auto Start's failure shows, naming what was not set.
void TellNotSet(const std::string& name) {
  platform::Application->ShowException(
      platform::ERegistryException(platform::ErrorWords(platform::kSetDataFailure, {name})));
}

// The watcher's entry set to start it, or disabled: true once written; false,
// with the error box, when the entry stays as it was (its folder cannot be
// had, or the entry cannot be written).
bool WriteWatcherEntry(bool on) {
  try {
    if (WriteEntry(platform::kWatcherValue, on ? WatcherPath() : std::string())) return true;
  } catch (const platform::ERegistryException& error) {
    platform::Application->ShowException(error);
    return false;
  }
  TellNotSet(platform::kWatcherValue);
  return false;
}

// The watcher starts or ends with the switch.
void RunWatcher(bool on) {
  if (on)
    platform::services().start_return_watch(WatcherPath());
  else
    platform::services().stop_return_watch();
}

}  // namespace

// Each step only once the one before holds: the entry (which may fail), the
// setting, then the watcher. A failed step is told and undoes what came
// before it, so the switch goes back and the watcher is left as it ran.
bool TForm1::SetReturnGreeting(bool on) {
  CheckBox3->SetChecked(on);
  if (!WriteWatcherEntry(on)) {
    CheckBox3->SetChecked(!on);
    return false;
  }
  if (!SaveSetting(SettingKey::GreetOnReturn)) {
    CheckBox3->SetChecked(!on);
    TellNotSet(settingsfile::KeyName(SettingKey::GreetOnReturn));
    // The entry as it was; where even that fails, its own box follows.
    WriteWatcherEntry(!on);
    return false;
  }
  RunWatcher(on);
  return true;
}

// With the greeting on return on, the watcher's entry follows the program to
// wherever it lies now.
void TForm1::Button2Click(TObject*) {
  if (!WriteEntry(kPlayerValue, platform::Application->ExeName())) return;
  if (CheckBox3->Checked()) {
    if (!WriteWatcherEntry(true)) return;
    RunWatcher(true);
  }
  platform::ShowMessageBox(platform::Translate("Boxes", "Auto run setup successful!"),
                           platform::Translate("Boxes", "Setup info"));
}

// No greeting at all any more: the greeting on return ends too, and its
// switch shows it.
void TForm1::Button3Click(TObject*) {
  if (!WriteEntry(kPlayerValue, "")) return;
  if (CheckBox3->Checked()) {
    if (!SetReturnGreeting(false)) return;
  } else {
    RunWatcher(false);
  }
  platform::ShowMessageBox(platform::Translate("Boxes", "Auto run have canceled!"),
                           platform::Translate("Boxes", "Setup info"));
}

void TForm1::CheckBox3Click(TObject*) {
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
  SetReturnGreeting(on);
}
