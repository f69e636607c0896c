// file: URIs read and written byte for byte, as GLib's g_filename_to_uri and
// g_filename_from_uri have them; a start's arguments as paths or URIs, and
// as the files the system opens for them; a dropped text/uri-list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/FileUri.h"
#include "platform/core/StartFiles.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::FileOfArgument;
using platform::FileOfUri;
using platform::FileUriOf;

std::string HostName() {
  std::array<char, 256> name{};
  ::gethostname(name.data(), name.size() - 1);
  return name.data();
}

TEST(FileUri, LocalFileUrisNameTheirFilesByteForByte) {
  struct Case {
    std::string uri;
    std::string path;
  };
  const std::vector<Case> cases = {
      {"file:///home/me/song.mp3", "/home/me/song.mp3"},
      {"file:///home/me/My%20Song%20%231.mp3", "/home/me/My Song #1.mp3"},
      // Not UTF-8: the byte the escape stands for, not a replacement character.
      {"file:///tmp/caf%E9%FF.wav", "/tmp/caf\xe9\xff.wav"},
      {"file:///tmp/%C3%A9t%C3%A9.ogg", "/tmp/\xc3\xa9t\xc3\xa9.ogg"},
      {"FILE:///tmp/a.wav", "/tmp/a.wav"},
      {"file:/tmp/a.wav", "/tmp/a.wav"},
      {"file://localhost/tmp/a.wav", "/tmp/a.wav"},
      {"file://LocalHost/tmp/a.wav", "/tmp/a.wav"},
      {"file://" + HostName() + "/tmp/a.wav", "/tmp/a.wav"},
      {"file:///tmp/a.wav?x=1#t=10", "/tmp/a.wav"},
      {"file:///tmp/a%3Fb%23c.wav", "/tmp/a?b#c.wav"},
  };
  for (const Case& c : cases) {
    const platform::NamedFile file = FileOfUri(c.uri);
    EXPECT_EQ(file.path, c.path) << c.uri;
    EXPECT_EQ(file.refusal, "") << c.uri;
  }
}

TEST(FileUri, AnythingButALocalFileIsRefusedWithItsReason) {
  struct Case {
    std::string uri;
    std::string reason;  // a part of the refusal
  };
  const std::vector<Case> cases = {
      {"https://example.com/song.mp3", "is not a local file"},
      {"smb://server/share/song.mp3", "is not a local file"},
      {"/tmp/a.wav", "is not a local file"},  // a path is no URI
      {"file://elsewhere.example/tmp/a.wav", "another computer (elsewhere.example)"},
      {"file:relative.wav", "not a well-formed"},
      {"file://", "not a well-formed"},
      {"file:///tmp/a%2.wav", "not a well-formed"},
      {"file:///tmp/a%zz.wav", "not a well-formed"},
      {"file:///tmp/a%00.wav", "not a well-formed"},
      // An escaped "/" would make a path that is not the one the text shows
      // ("a/../b.ogg" is "/music/b.ogg"), so GLib refuses it too.
      {"file:///music/a%2F..%2Fb.ogg", "not a well-formed"},
      {"file:///music/a%2f..%2fb.ogg", "not a well-formed"},
  };
  for (const Case& c : cases) {
    const platform::NamedFile file = FileOfUri(c.uri);
    EXPECT_EQ(file.path, "") << c.uri;
    EXPECT_NE(file.refusal.find(c.uri), std::string::npos) << file.refusal;
    EXPECT_NE(file.refusal.find(c.reason), std::string::npos) << file.refusal;
  }
}

TEST(FileUri, WrittenUrisArePlainAsciiAndReadBackToTheSameBytes) {
  for (const std::string path : {"/tmp/plain-name_1.0~.wav", "/tmp/with space/and%percent.mp3",
                                 "/tmp/caf\xe9\xff\x01.wav", "/tmp/a?b#c&d;e.ogg"}) {
    const std::string uri = FileUriOf(path);
    for (const char c : uri) EXPECT_TRUE(c > ' ' && c < 127) << uri;
    EXPECT_EQ(FileOfUri(uri).path, path) << uri;
  }
  EXPECT_EQ(FileUriOf("/tmp/a b.wav"), "file:///tmp/a%20b.wav");
}

TEST(FileUri, ArgumentsArePathsFromTheStartFolderOrUris) {
  TestFolder folder("aubade-uri");
  const std::string here = folder.Path().string() + "/";
  std::FILE* colon = std::fopen((here + "remix:2.wav").c_str(), "w");
  ASSERT_NE(colon, nullptr);
  std::fclose(colon);
  struct Case {
    std::string argument;
    std::string path;  // empty: refused
  };
  const std::vector<Case> cases = {
      {"/abs/../song.wav", "/abs/../song.wav"},  // an absolute path is taken as it is
      {"song.wav", here + "song.wav"},
      {"./sub/../song \xff.wav", here + "song \xff.wav"},
      {"../up.wav", folder.Path().parent_path().string() + "/up.wav"},
      {"file:///tmp/x%20y.wav", "/tmp/x y.wav"},
      {"remix:2.wav", here + "remix:2.wav"},  // a file of that name is there
      {"remix:3.wav", ""},                    // none is: read as a URI of scheme "remix"
      {"http://example.com/a.mp3", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    const platform::NamedFile file = FileOfArgument(c.argument, here);
    EXPECT_EQ(file.path, c.path) << c.argument;
    EXPECT_EQ(file.refusal.empty(), !c.path.empty()) << c.argument << ": " << file.refusal;
  }
  // A folder given without its closing "/" is the same folder.
  EXPECT_EQ(FileOfArgument("song.wav", folder.Path().string()).path, here + "song.wav");
}

TEST(FileUri, AUriListGivesItsUrisWithoutCommentsOrLineEnds) {
  EXPECT_EQ(platform::UriListEntries("# from the file manager\r\nfile:///a.wav\r\n"
                                     "file:///b%20c.wav\r\n\r\nhttp://x/y\n"),
            (std::vector<std::string>{"file:///a.wav", "file:///b%20c.wav", "http://x/y"}));
  EXPECT_TRUE(platform::UriListEntries("").empty());
}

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
    EXPECT_EQ(FileUriOf(c.path), c.uri) << c.uri;
    EXPECT_EQ(FileOfUri(c.uri).path, c.path) << c.uri;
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
  for (const Case& c : cases) EXPECT_EQ(FileOfUri(c.uri).path, c.path.value_or("")) << c.uri;
}

// A start's file is the one the system opens for its name: with "l" a link
// to "a/b", "l/../x.wav" is a/x.wav, though ./x.wav is there too; paths and
// file: URIs alike, the folders' links followed, and a ".." never taken away
// as text; a file that is a link keeps its name.
TEST(StartFiles, AnArgumentIsTheFileTheSystemOpensForIt) {
  TestFolder folder("aubade-start");
  const std::string here = fs::canonical(folder.Path()).string() + "/";
  fs::create_directories(here + "a/b");
  fs::create_directory_symlink("a/b", here + "l");
  for (const char* file : {"a/x.wav", "x.wav"}) std::ofstream(here + file) << file;
  fs::create_symlink("a/x.wav", here + "song-link.wav");
  fs::create_symlink("x.wav", here + "a/song-link.wav");
  struct Case {
    std::string argument;
    std::string path;  // empty: refused
  };
  const std::vector<Case> cases = {
      {"l/../x.wav", here + "a/x.wav"},
      {"./l/../x.wav", here + "a/x.wav"},
      {"l/../../x.wav", here + "x.wav"},
      {here + "l/../x.wav", here + "a/x.wav"},
      {FileUriOf(here + "l/../x.wav"), here + "a/x.wav"},
      {"song-link.wav", here + "song-link.wav"},  // a link keeps its own name
      {"l/../song-link.wav", here + "a/song-link.wav"},
      {"l/../gone.wav", here + "a/gone.wav"},         // not there: its folder resolved
      {"l/../gone/x.wav", here + "l/../gone/x.wav"},  // nor its folder: as given
      {"https://example.com/a.mp3", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    const platform::NamedFile file = platform::FileOfStartArgument(c.argument, here);
    EXPECT_EQ(file.path, c.path) << c.argument;
    EXPECT_EQ(file.refusal.empty(), !c.path.empty()) << c.argument << ": " << file.refusal;
  }
  EXPECT_EQ(platform::FileOfHandedUri(FileUriOf(here + "l/../x.wav")).path, here + "a/x.wav");
  EXPECT_FALSE(platform::FileOfHandedUri("ftp://example.com/x.wav").refusal.empty());
}

}  // namespace
