// The list file's formats and operations.
#include "schedule/ListFile.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

#include "platform/core/Exception.h"
#include "platform/core/Files.h"
#include "platform/core/LogNote.h"
#include "platform/core/SystemWords.h"

namespace listfile {

// Turns the weekday list between bytes and lines and moves it to and from the disk. CreateDefault
// writes one entry for all seven days, Read splits at whatever line endings it finds, and Rewrite
// puts out exactly seven lines. Each logs its outcome; beyond that, CreateDefault tells its caller
// nothing, Read throws on failure, and Rewrite returns a result.
std::string DefaultListBytes(const std::string& entry) {
  std::string bytes;
  bytes.reserve(kWeekdays * (entry.size() + 1));
  for (int day = 0; day < kWeekdays; ++day) bytes += entry + '\r';
  return bytes;
}

std::vector<std::string> ParseLines(const std::string& bytes) {
  // With no NUL, find gives npos and substr takes the whole text.
  const std::string text = bytes.substr(0, bytes.find('\0'));
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    // Steps over the LF of a CR LF pair, which would otherwise count as an empty line; two CRs in
    // a row do give one.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

bool FitsOnALine(const std::string& entry) {
  return entry.find_first_of("\r\n") == std::string::npos;
}

std::string RewrittenListBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (int day = 0; day < kWeekdays; ++day) {
    // Lines past the seventh are dropped; three lines give three entries and four bare CR LF.
    if (day < static_cast<int>(lines.size())) bytes += lines[static_cast<std::size_t>(day)];
    bytes += "\r\n";
  }
  return bytes;
}

namespace {

void Note(const std::string& text) {
  platform::LogNote(platform::LogArea::List, text);
}

void Warn(const std::string& text) {
  platform::LogWarning(platform::LogArea::List, text);
}

// What the system said of the last failed call, in its own words.
platform::ErrorWords Reason() {
  // errno holds only until another call changes it, so this must come right after the failure.
  return platform::SystemReason(errno);
}

}  // namespace

void CreateDefault(const std::string& path, const std::string& entry) {
  if (platform::WriteNewFile(path, DefaultListBytes(entry)))
    Note("made the default list " + path);
  else
    Warn("could not make the default list " + path + ": " + Reason().Logged());
}

std::vector<std::string> Read(const std::string& path) {
  const auto bytes = platform::ReadWholeFile(path);
  if (!bytes) {
    Warn("could not read " + path + ": " + Reason().Logged());
    throw platform::EFOpenError(
        platform::ErrorWords(platform::TranslateLater("Errors", "Cannot open file %1"), {path}));
  }
  std::vector<std::string> lines = ParseLines(*bytes);
  Note("read " + path + ": " + std::to_string(lines.size()) + " lines");
  return lines;
}

RewriteOutcome Rewrite(const std::string& path, const std::vector<std::string>& lines) {
  // Only the lines that will be written are checked, so a break in an eighth refuses nothing.
  const std::size_t written = std::min<std::size_t>(lines.size(), kWeekdays);
  const auto written_end = lines.begin() + static_cast<std::ptrdiff_t>(written);
  RewriteOutcome outcome;
  if (!std::all_of(lines.begin(), written_end, FitsOnALine)) {
    outcome = {RewriteResult::Failed, platform::ErrorWords(platform::TranslateLater(
                                          "Errors", "an entry holds a line break"))};
  } else if (!platform::ReplaceFileAtomically(path, RewrittenListBytes(lines),
                                              platform::ReplacedMode::KeepOld)) {
    outcome.reason = Reason();  // before anything else can change errno
    // Both results leave the old file in place, but RewriteList shows the user a box only for
    // Failed.
    outcome.result = platform::WriteLocked(path) ? RewriteResult::Locked : RewriteResult::Failed;
  } else {
    Note("rewrote " + path);
    // The outcome still holds its initial Written here.
    return outcome;
  }
  Warn("could not rewrite " + path + ": " + outcome.reason.Logged() + "; the old list stays");
  return outcome;
}

}  // namespace listfile
