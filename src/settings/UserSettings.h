// The user's own settings, kept in settings.txt beside list.txt: plain text,
// one key=value a line. They change what a morning run does and when one
// comes, never what list.txt holds. A missing file means the defaults; a line that cannot be
// understood means its key's default and one warning, never a failed start.
#pragma once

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

namespace settingsfile {

// The lines of a key=value text: split at line feeds, each trimmed of
// surrounding blanks, empty lines and `#` comments left out.
std::vector<std::string> ContentLines(const std::string& bytes);
// The settings a file's bytes give; each line that cannot be understood is
// told in `problems` and leaves its key at the default.
UserSettings Parse(const std::string& bytes, std::vector<std::string>& problems);
// The file's text: every known key, then the lines kept as they were.
std::string Format(const UserSettings& settings);

// The settings in the file: the defaults when it is missing; the defaults
// with one warning when it cannot be read or holds lines that make no sense.
UserSettings Read(const std::string& path);
// Replaces the file atomically; false, with a warning, when it cannot.
bool Write(const std::string& path, const UserSettings& settings);

}  // namespace settingsfile

// The path of the settings file: the user's files folder and "settings.txt".
std::string SettingsFilePath();
