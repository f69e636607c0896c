// The list file's formats and operations.
#include "schedule/ListFile.h"

#include "platform/core/Exception.h"
#include "platform/core/Files.h"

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

void CreateDefault(const std::string& path, const std::string& entry) {
  platform::WriteNewFile(path, DefaultListBytes(entry));
}

std::vector<std::string> Read(const std::string& path) {
  const auto bytes = platform::ReadWholeFile(path);
  if (!bytes) throw platform::EFOpenError(platform::Format("Cannot open file %s", path));
  return ParseLines(*bytes);
}

void Rewrite(const std::string& path, const std::vector<std::string>& lines) {
  platform::ReplaceFileAtomically(path, RewrittenListBytes(lines));
}

}  // namespace listfile
