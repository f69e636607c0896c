// The Setup page's switches for the morning run: shown from the settings file
// and each change written to it as its one key, onto what the file holds
// then; they take effect at the next morning run (the greeting on return at
// once: src/autostart).
#include "app/Form1.h"
#include "settings/UserSettings.h"

void TForm1::ShowSettings() {
  settings_ = settingsfile::Read(SettingsFilePath());
  ShowSettingsOnPage();
}

void TForm1::ShowSettingsOnPage() {
  CheckBox1->SetChecked(settings_.heard_when_muted);
  SpinEdit1->SetValue(settings_.volume_floor_percent);
  CheckBox2->SetChecked(settings_.fade_in);
  CheckBox3->SetChecked(settings_.greet_on_return);
}

bool TForm1::SaveSetting(SettingKey key) {
  UserSettings page = settings_;
  page.heard_when_muted = CheckBox1->Checked();
  page.volume_floor_percent = SpinEdit1->Value();
  page.fade_in = CheckBox2->Checked();
  page.greet_on_return = CheckBox3->Checked();
  const std::optional<UserSettings> kept =
      settingsfile::WriteSetting(SettingsFilePath(), key, page);
  // The page shows what holds: another window's changes too, and this one's
  // only where it was kept.
  if (kept) settings_ = *kept;
  ShowSettingsOnPage();
  return kept.has_value();
}
