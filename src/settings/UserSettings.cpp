// The settings file's format, reading and writing.
#include "settings/UserSettings.h"

#include <cerrno>
#include <cstring>

#include "app/Form1.h"
#include "platform/core/Files.h"
#include "platform/core/LogNote.h"

namespace settingsfile {

namespace {

constexpr const char* kHeardKey = "heard-when-muted";
constexpr const char* kFloorKey = "volume-floor";
constexpr const char* kFadeKey = "fade-in";
constexpr const char* kReturnKey = "greet-on-return";

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return std::string();
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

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
  const auto equals = line.find('=');
  if (equals == std::string::npos) return false;
  const std::string key = Trimmed(line.substr(0, equals));
  const std::string value = Trimmed(line.substr(equals + 1));
  if (key == kHeardKey) return ParseSwitch(value, settings.heard_when_muted);
  if (key == kFloorKey) return ParsePercent(value, settings.volume_floor_percent);
  if (key == kFadeKey) return ParseSwitch(value, settings.fade_in);
  if (key == kReturnKey) return ParseSwitch(value, settings.greet_on_return);
  settings.other_lines.push_back(line);
  return true;
}

const char* SwitchText(bool on) {
  return on ? "on" : "off";
}

}  // namespace

std::vector<std::string> ContentLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    auto end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    const std::string content = Trimmed(bytes.substr(start, end - start));
    start = end + 1;
    if (!content.empty() && content[0] != '#') lines.push_back(content);
  }
  return lines;
}

UserSettings Parse(const std::string& bytes, std::vector<std::string>& problems) {
  UserSettings settings;
  for (const std::string& line : ContentLines(bytes))
    if (line.find('\0') != std::string::npos || !TakeLine(line, settings)) problems.push_back(line);
  return settings;
}

std::string Format(const UserSettings& settings) {
  std::string text = "# Aubade's settings: what a morning run does, and when one comes.\n";
  text += std::string(kHeardKey) + "=" + SwitchText(settings.heard_when_muted) + "\n";
  text += std::string(kFloorKey) + "=" + std::to_string(settings.volume_floor_percent) + "\n";
  text += std::string(kFadeKey) + "=" + SwitchText(settings.fade_in) + "\n";
  text += std::string(kReturnKey) + "=" + SwitchText(settings.greet_on_return) + "\n";
  for (const std::string& line : settings.other_lines) text += line + "\n";
  return text;
}

UserSettings Read(const std::string& path) {
  if (!platform::FileExists(path)) {
    platform::LogNote(platform::LogArea::Settings, "no " + path + ": the defaults hold");
    return UserSettings();
  }
  const auto bytes = platform::ReadWholeFile(path);
  if (!bytes) {
    platform::LogWarning(
        platform::LogArea::Settings,
        "could not read " + path + ": " + std::strerror(errno) + "; the defaults hold");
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

bool Write(const std::string& path, const UserSettings& settings) {
  if (platform::ReplaceFileAtomically(path, Format(settings))) {
    platform::LogNote(platform::LogArea::Settings, "wrote " + path);
    return true;
  }
  platform::LogWarning(platform::LogArea::Settings,
                       "could not write " + path + ": " + std::strerror(errno));
  return false;
}

}  // namespace settingsfile

std::string SettingsFilePath() {
  return UserFilesFolder() + "settings.txt";
}
