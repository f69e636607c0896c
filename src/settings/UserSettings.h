// The user's own settings, kept in settings.txt beside list.txt: plain text,
// one key=value a line. They change what a morning run does and when one
// comes, never what list.txt holds. A missing file means the defaults; a line that cannot be
// understood means its key's default and one warning, never a failed start.
// Two windows of the program (a morning run's, the player's) may change it
// at once, so a change writes its one key onto what the file holds then.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct UserSettings {
  // A morning run unmutes a muted output and raises one below the floor, and
  // gives the user's mute and level back when it ends.
  bool heard_when_muted = true;
  int volume_floor_percent = 40;  // 0 to 100
  // The morning song rises from silence over its first five seconds.
  bool fade_in = false;
  // A watcher greets the first return to the computer each day (a resume, an
  // unlock) with a morning run, as a log-on is greeted.
  bool greet_on_return = false;
  // Lines of keys this program does not know, kept as they are on a rewrite.
  std::vector<std::string> other_lines;
};

// The settings the Setup page changes, each on its own.
enum class SettingKey { HeardWhenMuted, VolumeFloor, FadeIn, GreetOnReturn };

namespace settingsfile {

// The lines of a key=value text: split at line feeds, each trimmed of
// surrounding blanks, empty lines and `#` comments left out.
std::vector<std::string> ContentLines(const std::string& bytes);
// The settings a file's bytes give; each line that cannot be understood is
// told in `problems` and leaves its key at the default.
UserSettings Parse(const std::string& bytes, std::vector<std::string>& problems);
// The name of a setting's key in the file ("greet-on-return").
const char* KeyName(SettingKey key);
// The file's text: every known key, then the lines kept as they were.
std::string Format(const UserSettings& settings);
// The file's text `bytes` with the line of `key` set to the value `settings`
// holds for it: the first line of that key changed, any later one left out
// (it would win), every other line as it was; the line added at the end where
// the key had none.
std::string WithSetting(const std::string& bytes, SettingKey key, const UserSettings& settings);

// The settings in the file: the defaults when it is missing; the defaults
// with one warning when it cannot be read or holds lines that make no sense.
UserSettings Read(const std::string& path);
// Writes the one setting `key`, as `settings` holds it, onto what the file
// holds now (the defaults' text where there is no file), atomically. The
// settings the file then holds, or nothing, with a warning, when it could not
// be read or written: the file stays as it was.
std::optional<UserSettings> WriteSetting(const std::string& path, SettingKey key,
                                         const UserSettings& settings);

}  // namespace settingsfile

// The path of the settings file: the user's files folder and "settings.txt".
std::string SettingsFilePath();
