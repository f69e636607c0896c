// The settings file's format, reading and writing.
#include "settings/UserSettings.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "app/Form1.h"
#include "platform/core/Files.h"
#include "platform/core/LogNote.h"
#include "platform/core/SystemWords.h"

namespace settingsfile {

namespace {

// Reads the settings file into UserSettings and writes changes back one key at a time. Read passes
// the bytes through Parse, which starts from the defaults, so a missing or senseless line leaves
// its setting alone. WriteSetting works on the text instead: under a folder lock it reads the file
// again, lets WithSetting swap the one line, replaces the file and parses the result for the
// caller. That way comments, unknown keys and another window's changes survive.
constexpr const char* kHeardKey = "heard-when-muted";
constexpr const char* kFloorKey = "volume-floor";
constexpr const char* kFadeKey = "fade-in";
constexpr const char* kReturnKey = "greet-on-return";

// Counting CR as a blank lets CR LF files read like LF ones; a text of blanks alone gives an empty
// string.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return std::string();
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Takes these exact lower-case words only; on false `into` is untouched, so the setting keeps the
// value it had.
bool ParseSwitch(const std::string& value, bool& into) {
  if (value == "on" || value == "true" || value == "1") {
    into = true;
    return true;
  }
  if (value == "off" || value == "false" || value == "0") {
    into = false;
    return true;
  }
  return false;
}

bool ParsePercent(const std::string& value, int& into) {
  // Three digits at most keep the number below 1000, so it cannot overflow; "075" gives 75, while
  // "101" and "-5" are refused.
  if (value.empty() || value.size() > 3) return false;
  int percent = 0;
  for (const char c : value) {
    if (c < '0' || c > '9') return false;
    percent = percent * 10 + (c - '0');
  }
  if (percent > 100) return false;
  into = percent;
  return true;
}

// Takes one `key=value` line into the settings; false when it makes no sense.
bool TakeLine(const std::string& line, UserSettings& settings) {
  // The first '=' splits the line; later ones belong to the value.
  const auto equals = line.find('=');
  if (equals == std::string::npos) return false;
  const std::string key = Trimmed(line.substr(0, equals));
  const std::string value = Trimmed(line.substr(equals + 1));
  if (key == kHeardKey) return ParseSwitch(value, settings.heard_when_muted);
  if (key == kFloorKey) return ParsePercent(value, settings.volume_floor_percent);
  if (key == kFadeKey) return ParseSwitch(value, settings.fade_in);
  if (key == kReturnKey) return ParseSwitch(value, settings.greet_on_return);
  // An unknown key is no problem: its line is kept whole, and Format writes it back.
  settings.other_lines.push_back(line);
  return true;
}

// These must stay words that ParseSwitch accepts, or a saved switch would not read back.
const char* SwitchText(bool on) {
  return on ? "on" : "off";
}

// Format writes the keys in this order, and would leave out a key not listed here.
constexpr SettingKey kAllKeys[] = {SettingKey::HeardWhenMuted, SettingKey::VolumeFloor,
                                   SettingKey::FadeIn, SettingKey::GreetOnReturn};

std::string ValueText(const UserSettings& settings, SettingKey key) {
  switch (key) {
    case SettingKey::HeardWhenMuted:
      return SwitchText(settings.heard_when_muted);
    case SettingKey::VolumeFloor:
      return std::to_string(settings.volume_floor_percent);
    case SettingKey::FadeIn:
      return SwitchText(settings.fade_in);
    case SettingKey::GreetOnReturn:
      return SwitchText(settings.greet_on_return);
  }
  return std::string();
}

// The line "key=value" of one setting.
std::string KeyLine(const UserSettings& settings, SettingKey key) {
  return std::string(KeyName(key)) + "=" + ValueText(settings, key);
}

// True for a line that sets the key named `name`, whatever its value.
bool SetsKey(const std::string& line, const char* name) {
  // Blanks around the line and the key are ignored, so " fade-in = off" sets fade-in, while
  // "#fade-in=on" is a comment and sets nothing.
  const std::string content = Trimmed(line);
  const auto equals = content.find('=');
  return !content.empty() && content[0] != '#' && equals != std::string::npos &&
         Trimmed(content.substr(0, equals)) == name;
}

}  // namespace

const char* KeyName(SettingKey key) {
  switch (key) {
    case SettingKey::HeardWhenMuted:
      return kHeardKey;
    case SettingKey::VolumeFloor:
      return kFloorKey;
    case SettingKey::FadeIn:
      return kFadeKey;
    case SettingKey::GreetOnReturn:
      return kReturnKey;
  }
  return kHeardKey;
}

std::vector<std::string> ContentLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    auto end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    const std::string content = Trimmed(bytes.substr(start, end - start));
    // When the last line has no LF, end is the size and start moves past it, which ends the loop.
    start = end + 1;
    if (!content.empty() && content[0] != '#') lines.push_back(content);
  }
  return lines;
}

UserSettings Parse(const std::string& bytes, std::vector<std::string>& problems) {
  UserSettings settings;
  // Lines are taken in order, so a key given twice ends with its last valid value.
  for (const std::string& line : ContentLines(bytes))
    if (line.find('\0') != std::string::npos || !TakeLine(line, settings)) problems.push_back(line);
  return settings;
}

std::string Format(const UserSettings& settings) {
  std::string text = "# Aubade's settings: what a morning run does, and when one comes.\n";
  for (const SettingKey key : kAllKeys) text += KeyLine(settings, key) + "\n";
  for (const std::string& line : settings.other_lines) text += line + "\n";
  return text;
}

std::string WithSetting(const std::string& bytes, SettingKey key, const UserSettings& settings) {
  std::string text;
  bool set = false;
  std::size_t start = 0;
  while (start < bytes.size()) {
    // npos is the largest size_t, so the smaller of the two is the end of the text when no LF is
    // left.
    const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
    const std::string line = bytes.substr(start, end - start);
    start = end + 1;
    if (!SetsKey(line, KeyName(key))) {
      text += line + "\n";
    } else if (!set) {
      text += KeyLine(settings, key) + "\n";
      // Later lines of the same key are dropped. Parse lets the last one win, so with "fade-in=on"
      // written over the first line, a leftover "fade-in=off" would undo it.
      set = true;
    }
  }
  // A key the file did not hold yet goes at the end.
  if (!set) text += KeyLine(settings, key) + "\n";
  return text;
}

UserSettings Read(const std::string& path) {
  if (!platform::FileExists(path)) {
    platform::LogNote(platform::LogArea::Settings, "no " + path + ": the defaults hold");
    return UserSettings();
  }
  const auto bytes = platform::ReadWholeFile(path);
  // Gives the same defaults as a missing file, but as a warning, since settings the user made are
  // being passed over.
  if (!bytes) {
    platform::LogWarning(
        platform::LogArea::Settings,
        "could not read " + path + ": " + platform::EnglishReason(errno) + "; the defaults hold");
    return UserSettings();
  }
  std::vector<std::string> problems;
  UserSettings settings = Parse(*bytes, problems);
  if (!problems.empty())
    platform::LogWarning(platform::LogArea::Settings,
                         path + " holds " + std::to_string(problems.size()) +
                             " line(s) that make no sense, the first \"" + problems.front() +
                             "\"; their settings keep the defaults");
  return settings;
}

std::optional<UserSettings> WriteSetting(const std::string& path, SettingKey key,
                                         const UserSettings& settings) {
  // Windows of two processes may change settings at one moment: each reads
  // and rewrites the file in its turn, so neither change is lost.
  const platform::FolderLock turn(platform::ExtractFilePath(path));
  // With no file yet the full default text is the base, so the first write puts in every key, not
  // just the changed one.
  const std::optional<std::string> held =
      platform::FileExists(path) ? platform::ReadWholeFile(path) : Format(UserSettings());
  // Going on without the old text would replace the user's other settings and comments with a
  // single line.
  if (!held) {
    platform::LogWarning(
        platform::LogArea::Settings,
        "could not read " + path + ": " + platform::EnglishReason(errno) + "; left as it was");
    return std::nullopt;
  }
  const std::string bytes = WithSetting(*held, key, settings);
  if (!platform::ReplaceFileAtomically(path, bytes)) {
    platform::LogWarning(platform::LogArea::Settings,
                         "could not write " + path + ": " + platform::EnglishReason(errno));
    return std::nullopt;
  }
  platform::LogNote(platform::LogArea::Settings, "wrote " + KeyLine(settings, key) + " in " + path);
  std::vector<std::string> problems;  // told when the file was read
  // Parsed from the bytes just written, so the caller also gets what another window saved since
  // its own last read.
  return Parse(bytes, problems);
}

}  // namespace settingsfile

// Lies in the same folder as list.txt; on a system-wide installation, asking for the path also
// makes that folder.
std::string SettingsFilePath() {
  return UserFilesFolder() + "settings.txt";
}
