// libFuzzer target for the list file's reader: any bytes at all must parse into
// lines without line breaks or NULs, lose no text, and survive both ways of
// writing the list back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "schedule/ListFile.h"

namespace {

using Lines = std::vector<std::string>;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "list file invariant broken: %s\n", what);
  std::abort();
}

void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

bool IsBreak(char c) {
  return c == '\r' || c == '\n';
}

// Each line followed by the break. A final break adds no empty line, so this
// (not a separator between lines) is the form that must read back unchanged.
std::string Joined(const Lines& lines, const std::string& lineBreak) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + lineBreak;
  return bytes;
}

// The text the reader sees: everything before the first NUL.
std::string TextOf(const std::string& bytes) {
  return bytes.substr(0, bytes.find('\0'));
}

// How many lines the text holds: one per break (CR LF counted once) plus a
// last line without a break when text follows the final break.
std::size_t CountLines(const std::string& text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsBreak(text[i])) continue;
    ++count;
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  if (!text.empty() && !IsBreak(text.back())) ++count;
  return count;
}

void CheckLines(const std::string& bytes, const Lines& lines) {
  const std::string text = TextOf(bytes);
  std::string content;
  for (const std::string& line : lines) {
    Check(line.find_first_of(std::string("\r\n\0", 3)) == std::string::npos,
          "a line holds CR, LF or NUL");
    content += line;
  }
  std::string expected;
  for (char c : text) {
    if (!IsBreak(c)) expected += c;
  }
  Check(content == expected, "the lines do not hold exactly the text's characters");
  Check(lines.size() == CountLines(text), "the number of lines does not match the breaks");
}

void CheckRoundTrips(const Lines& lines) {
  for (const char* lineBreak : {"\r\n", "\r", "\n"}) {
    Check(listfile::ParseLines(Joined(lines, lineBreak)) == lines,
          "the lines joined with breaks do not read back the same");
  }
  Lines seven(lines.begin(), lines.begin() + std::min<std::size_t>(lines.size(), 7));
  seven.resize(listfile::kWeekdays);
  Check(listfile::ParseLines(listfile::RewrittenListBytes(lines)) == seven,
        "the rewritten list does not read back as its first seven lines");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const Lines lines = listfile::ParseLines(bytes);
  CheckLines(bytes, lines);
  CheckRoundTrips(lines);
  return 0;
}
