// The note of the date greeted, the night's hours, and the watcher's verdict.
#include "watch/GreetingDay.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/core/Files.h"
#include "platform/core/LogNote.h"
#include "platform/core/SystemWords.h"

namespace {

bool IsDay(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i != 4 && i != 7 && (text[i] < '0' || text[i] > '9')) return false;
  return true;
}

// The local time of `when` in the zone in force now: the C library reads the
// zone once unless asked again, and a laptop carried to another zone (or a
// zone the user changed) must judge night and date in the new one.
std::tm LocalTime(std::time_t when) {
  tzset();
  std::tm local{};
  localtime_r(&when, &local);
  return local;
}

}  // namespace

std::string DayText(int year, int month, int day) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

std::string DateOf(std::time_t when) {
  const std::tm local = LocalTime(when);
  return DayText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

bool InTheNight(std::time_t when) {
  const std::tm local = LocalTime(when);
  return local.tm_hour < kMorningBeginsAtHour;
}

std::string GreetingNotePath(const std::string& data_folder) {
  return data_folder + "/last-greeting.txt";
}

std::string ReadGreetingNote(const std::string& path) {
  const auto bytes = platform::ReadWholeFile(path);
  if (!bytes) return std::string();
  const std::string day = bytes->substr(0, bytes->find('\n'));
  return IsDay(day) ? day : std::string();
}

bool WriteGreetingNote(const std::string& path, const std::string& day) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  if (platform::ReplaceFileAtomically(path, day + "\n")) {
    platform::LogNote(platform::LogArea::Watch, "noted " + day + " as greeted in " + path);
    return true;
  }
  platform::LogWarning(platform::LogArea::Watch, "could not note the day greeted in " + path +
                                                     ": " + platform::EnglishReason(errno));
  return false;
}

ReturnGreeting::ReturnGreeting(std::string note_path, Clock clock)
    : note_path_(std::move(note_path)), clock_(std::move(clock)) {}

void ReturnGreeting::Begin() {
  const std::time_t now = clock_();
  if (!InTheNight(now)) NoteGreeted(DateOf(now));
}

ReturnVerdict ReturnGreeting::Judge() {
  const std::time_t now = clock_();
  if (InTheNight(now)) return ReturnVerdict::Night;
  const std::string today = DateOf(now);
  // Only today itself counts: a date after today was noted under a clock
  // that ran ahead (a wrong hardware clock, another system's), and would keep
  // every date up to it from being greeted.
  if (today == ReadGreetingNote(note_path_) || today == greeted_by_watcher_)
    return ReturnVerdict::GreetedAlready;
  greeted_by_watcher_ = today;
  NoteGreeted(today);
  return ReturnVerdict::Morning;
}

void ReturnGreeting::NoteGreeted(const std::string& today) {
  if (ReadGreetingNote(note_path_) != today) WriteGreetingNote(note_path_, today);
}
