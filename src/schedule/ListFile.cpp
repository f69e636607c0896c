// The list file's formats and operations.
#include "schedule/ListFile.h"

#include <cerrno>
#include <cstring>

#include "platform/core/Exception.h"
#include "platform/core/Files.h"
#include "platform/core/LogNote.h"

namespace listfile {

std::string DefaultListBytes(const std::string& entry) {
  std::string bytes;
  bytes.reserve(kWeekdays * (entry.size() + 1));
  for (int day = 0; day < kWeekdays; ++day) bytes += entry + '\r';
  return bytes;
}

std::vector<std::string> ParseLines(const std::string& bytes) {
  const std::string text = bytes.substr(0, bytes.find('\0'));
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::string RewrittenListBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (int day = 0; day < kWeekdays; ++day) {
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
std::string Reason() {
  return std::strerror(errno);
}

}  // namespace

void CreateDefault(const std::string& path, const std::string& entry) {
  if (platform::WriteNewFile(path, DefaultListBytes(entry)))
    Note("made the default list " + path);
  else
    Warn("could not make the default list " + path + ": " + Reason());
}

std::vector<std::string> Read(const std::string& path) {
  const auto bytes = platform::ReadWholeFile(path);
  if (!bytes) {
    Warn("could not read " + path + ": " + Reason());
    throw platform::EFOpenError(platform::Format("Cannot open file %s", path));
  }
  std::vector<std::string> lines = ParseLines(*bytes);
  Note("read " + path + ": " + std::to_string(lines.size()) + " lines");
  return lines;
}

void Rewrite(const std::string& path, const std::vector<std::string>& lines) {
  if (platform::ReplaceFileAtomically(path, RewrittenListBytes(lines)))
    Note("rewrote " + path);
  else
    Warn("could not rewrite " + path + ": " + Reason() + "; the old list stays");
}

}  // namespace listfile
