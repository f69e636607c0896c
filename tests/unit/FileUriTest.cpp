// File URIs byte for byte: what the desktop is told of a file whose name is
// not UTF-8, and the file such a URI opens, as GLib's g_filename_to_uri and
// g_filename_from_uri have them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/FileUri.h"

namespace {

using platform::FileUriOf;
using platform::LocalPathOf;

// Every byte but NUL after a slash, and its URI as g_filename_to_uri writes it.
std::string EveryByte() {
  std::string path = "/";
  for (int byte = 1; byte < 256; ++byte) path += static_cast<char>(byte);
  return path;
}
const char* const kEveryByteUri =
    "file:///%01%02%03%04%05%06%07%08%09%0A%0B%0C%0D%0E%0F%10%11%12%13%14%15%16%17%18%19%1A%1B%1C"
    "%1D%1E%1F%20!%22%23$%25&'()*+,-./0123456789:%3B%3C=%3E%3F@ABCDEFGHIJKLMNOPQRSTUVWXYZ%5B%5C%5D"
    "%5E_%60abcdefghijklmnopqrstuvwxyz%7B%7C%7D~%7F%80%81%82%83%84%85%86%87%88%89%8A%8B%8C%8D%8E"
    "%8F%90%91%92%93%94%95%96%97%98%99%9A%9B%9C%9D%9E%9F%A0%A1%A2%A3%A4%A5%A6%A7%A8%A9%AA%AB%AC%AD"
    "%AE%AF%B0%B1%B2%B3%B4%B5%B6%B7%B8%B9%BA%BB%BC%BD%BE%BF%C0%C1%C2%C3%C4%C5%C6%C7%C8%C9%CA%CB%CC"
    "%CD%CE%CF%D0%D1%D2%D3%D4%D5%D6%D7%D8%D9%DA%DB%DC%DD%DE%DF%E0%E1%E2%E3%E4%E5%E6%E7%E8%E9%EA%EB"
    "%EC%ED%EE%EF%F0%F1%F2%F3%F4%F5%F6%F7%F8%F9%FA%FB%FC%FD%FE%FF";

TEST(FileUri, NamesTheBytesOfTheFileAsGLibDoes) {
  struct Case {
    std::string path;
    std::string uri;
  };
  const std::vector<Case> cases = {
      {"/home/me/song.wav", "file:///home/me/song.wav"},
      {"/tmp/caf\xe9 #1.wav", "file:///tmp/caf%E9%20%231.wav"},  // Latin-1, not UTF-8
      {"/tmp/caf\xc3\xa9.wav", "file:///tmp/caf%C3%A9.wav"},     // UTF-8
      {"/a?b;c%d[e].mp3", "file:///a%3Fb%3Bc%25d%5Be%5D.mp3"},
      {EveryByte(), kEveryByteUri},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileUriOf(c.path).toStdString(), c.uri) << c.uri;
    EXPECT_EQ(LocalPathOf(QString::fromStdString(c.uri)), std::optional<std::string>(c.path))
        << c.uri;
  }
}

TEST(FileUri, ReadsWhatClientsSendAndRefusesWhatIsNoLocalFile) {
  struct Case {
    const char* uri;
    std::optional<std::string> path;
  };
  const std::vector<Case> cases = {
      {"file://localhost/tmp/a.wav", "/tmp/a.wav"},
      {"file:/tmp/a.wav", "/tmp/a.wav"},
      {"file:///tmp/caf%c3%a9.wav", "/tmp/caf\xc3\xa9.wav"},  // lower-case hex
      {"file:///tmp/caf\u00e9.wav", "/tmp/caf\xc3\xa9.wav"},  // not encoded at all
      {"file://elsewhere/tmp/a.wav", std::nullopt},
      {"http://example.org/a.mp3", std::nullopt},
      {"file:a.wav", std::nullopt},
      {"file:///tmp/a%00b.wav", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(LocalPathOf(QString::fromUtf8(c.uri)), c.path) << c.uri;
}

}  // namespace
