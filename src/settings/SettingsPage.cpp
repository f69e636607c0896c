// The Setup page's switches for the morning run: shown from the settings file
// and written back to it at every change; they take effect at the next
// morning run (the greeting on return at once: src/autostart).
#include "app/Form1.h"
#include "settings/UserSettings.h"

void TForm1::ShowSettings() {
  settings_ = settingsfile::Read(SettingsFilePath());
  CheckBox1->SetChecked(settings_.heard_when_muted);
  SpinEdit1->SetValue(settings_.volume_floor_percent);
  CheckBox2->SetChecked(settings_.fade_in);
  CheckBox3->SetChecked(settings_.greet_on_return);
}

void TForm1::SaveSettings(TObject*) {
  settings_.heard_when_muted = CheckBox1->Checked();
  settings_.volume_floor_percent = SpinEdit1->Value();
  settings_.fade_in = CheckBox2->Checked();
  settings_.greet_on_return = CheckBox3->Checked();
  settingsfile::Write(SettingsFilePath(), settings_);
}
