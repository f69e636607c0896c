// file: URIs read and written byte for byte; a start's arguments as paths or
// URIs; a dropped text/uri-list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <string>
#include <vector>

#include "platform/core/FileUri.h"
#include "support/TestFolder.h"

namespace {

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

}  // namespace
