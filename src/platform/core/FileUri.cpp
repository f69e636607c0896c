// file: URIs read and written byte for byte, without a URL class: Qt's would
// turn a name that is not UTF-8 into replacement characters.
#include "platform/core/FileUri.h"

#include <unistd.h>

#include <array>
#include <cctype>
#include <cstring>

#include "platform/core/Files.h"
#include "platform/core/TextMarks.h"

namespace platform {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
// What GLib's g_filename_to_uri leaves as it is in a path besides letters and
// digits, so the desktop is told the URI every GLib program would write.
constexpr char kPathSafe[] = "-._~/!$&'()*+,:=@";

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexValue(char c) {
  if (IsAsciiDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The scheme of a URI (RFC 3986: a letter, then letters, digits, "+-."), lower
// case, or empty when the text does not begin with one and a colon.
std::string SchemeOf(const std::string& text) {
  if (text.empty() || !IsAsciiLetter(text[0])) return {};
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ':') return Lower(text.substr(0, i));
    if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.') return {};
  }
  return {};
}

std::string ThisComputersName() {
  std::array<char, 256> name{};
  if (::gethostname(name.data(), name.size() - 1) != 0) return {};
  return Lower(name.data());
}

bool IsThisComputer(const std::string& host) {
  const std::string name = Lower(host);
  return name.empty() || name == "localhost" || name == ThisComputersName();
}

// The bytes the escapes stand for; false on a "%" without two hex digits, an
// escaped NUL, which no file name holds, or an escaped "/": decoded, it would
// be a step of the path ("a%2F..%2Fb" is "b"), so the URI would name another
// file than its text shows. GLib's g_filename_from_uri refuses both as well.
bool Unescape(const std::string& escaped, std::string& bytes) {
  bytes.clear();
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] != '%') {
      bytes += escaped[i];
      continue;
    }
    const int high = i + 2 < escaped.size() ? HexValue(escaped[i + 1]) : -1;
    const int low = i + 2 < escaped.size() ? HexValue(escaped[i + 2]) : -1;
    if (high < 0 || low < 0) return false;
    const char byte = static_cast<char>(high * 16 + low);
    if (byte == '\0' || byte == '/') return false;
    bytes += byte;
    i += 2;
  }
  return true;
}

NamedFile Named(std::string path) {
  NamedFile named;
  named.path = std::move(path);
  return named;
}

NamedFile Refused(const char* form, std::vector<std::string> values) {
  NamedFile refused;
  refused.refusal = FillIn(form, values);
  refused.refusal_form = form;
  refused.refusal_values = std::move(values);
  return refused;
}

// The path with its empty, "." and ".." steps resolved as text, as a shell
// user reads them; links are not looked at.
std::string WithoutDotSteps(const std::string& path) {
  std::vector<std::string> steps;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string step = path.substr(start, end - start);
    if (step == "..") {
      if (!steps.empty()) steps.pop_back();
    } else if (!step.empty() && step != ".") {
      steps.push_back(step);
    }
    start = end + 1;
  }
  std::string joined;
  for (const std::string& step : steps) joined += "/" + step;
  return joined.empty() ? "/" : joined;
}

}  // namespace

NamedFile FileOfUri(const std::string& uri) {
  if (SchemeOf(uri) != "file")
    return Refused(
        TranslateLater("FileUri",
                       "%1 is not a local file; only files on this computer can be played."),
        {uri});
  std::string rest = uri.substr(5);  // after "file:"
  // A query or a fragment is no part of the file's name (a name's own "?"
  // and "#" are escaped).
  rest = rest.substr(0, rest.find_first_of("?#"));
  if (rest.compare(0, 2, "//") == 0) {
    const std::size_t path_start = std::min(rest.find('/', 2), rest.size());
    const std::string host = rest.substr(2, path_start - 2);
    if (!IsThisComputer(host))
      return Refused(TranslateLater("FileUri",
                                    "%1 names a file on another computer (%2); only files on "
                                    "this computer can be played."),
                     {uri, host});
    rest = rest.substr(path_start);
  }
  std::string path;
  if (rest.empty() || rest[0] != '/' || !Unescape(rest, path))
    return Refused(TranslateLater("FileUri", "%1 is not a well-formed file: URI."), {uri});
  return Named(path);
}

NamedFile FileOfArgument(const std::string& argument, const std::string& folder) {
  if (argument.empty())
    return Refused(TranslateLater("FileUri", "An empty argument names no file."), {});
  if (argument[0] == '/') return Named(argument);
  std::string base = folder;
  if (base.empty() || base.back() != '/') base += '/';
  if (!SchemeOf(argument).empty() && !FileExists(base + argument)) return FileOfUri(argument);
  return Named(WithoutDotSteps(base + argument));
}

std::string PercentEncoded(const std::string& bytes, const char* also_safe) {
  std::string encoded;
  for (const char c : bytes) {
    if (IsAsciiLetter(c) || IsAsciiDigit(c) || std::strchr(also_safe, c) != nullptr) {
      encoded += c;
    } else {
      const auto byte = static_cast<unsigned char>(c);
      encoded += '%';
      encoded += kHexDigits[byte >> 4];
      encoded += kHexDigits[byte & 0x0f];
    }
  }
  return encoded;
}

std::string FileUriOf(const std::string& path) {
  return "file://" + PercentEncoded(path, kPathSafe);
}

std::vector<std::string> UriListEntries(const std::string& uri_list) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  while (start < uri_list.size()) {
    const std::size_t end = std::min(uri_list.find('\n', start), uri_list.size());
    std::string line = uri_list.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') entries.push_back(line);
    start = end + 1;
  }
  return entries;
}

}  // namespace platform
