// The settings file changed one key at a time: the key's line is set, every
// other line stays byte for byte, whatever the file holds around it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "settings/UserSettings.h"
#include "support/FileBytes.h"
#include "support/TestFolder.h"

namespace {

TEST(SettingsFile, OneKeyIsSetAndEveryOtherLineKept) {
  UserSettings settings;
  settings.fade_in = true;
  struct Case {
    const char* what;
    std::string before;
    std::string after;
  };
  const Case cases[] = {
      {"changed in its place", "# mine\nheard-when-muted=off\nfade-in=off\nlater-key=7\n",
       "# mine\nheard-when-muted=off\nfade-in=on\nlater-key=7\n"},
      {"blanks around it", "  fade-in = off \r\n\nvolume-floor=banana\n",
       "fade-in=on\n\nvolume-floor=banana\n"},
      {"a later line of the key would win: it goes", "fade-in=off\nx=1\nfade-in=off\n",
       "fade-in=on\nx=1\n"},
      {"missing: added at the end", "volume-floor=30", "volume-floor=30\nfade-in=on\n"},
      {"only alike: a comment, a longer key", "#fade-in=off\nfade-in-later=off\n",
       "#fade-in=off\nfade-in-later=off\nfade-in=on\n"},
      {"an empty file", "", "fade-in=on\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(settingsfile::WithSetting(c.before, SettingKey::FadeIn, settings), c.after) << c.what;
}

// No file yet: the defaults' text with the one change. A file that cannot be
// replaced (a folder in its place) stays as it is, and nothing is said kept.
TEST(SettingsFile, AWriteStartsFromTheDefaultsAndLeavesWhatItCannotReplace) {
  TestFolder folder("aubade-settings");
  const std::string path = (folder.Path() / "settings.txt").string();
  UserSettings settings;
  settings.volume_floor_percent = 65;
  const auto kept = settingsfile::WriteSetting(path, SettingKey::VolumeFloor, settings);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->volume_floor_percent, 65);
  EXPECT_EQ(FileBytes(path),
            "# Aubade's settings: what a morning run does, and when one comes.\n"
            "heard-when-muted=on\n"
            "volume-floor=65\n"
            "fade-in=off\n"
            "greet-on-return=off\n");

  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  EXPECT_FALSE(settingsfile::WriteSetting(path, SettingKey::VolumeFloor, settings));
  EXPECT_TRUE(std::filesystem::is_empty(path));
}

}  // namespace
