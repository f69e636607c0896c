// The weekday list file byte for byte: the default form, reading every line
// ending, rewriting, and the rewrite that never loses the old list.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/core/Exception.h"
#include "platform/core/Files.h"
#include "schedule/ListFile.h"

namespace {

class ListFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/aubade-list-XXXXXX";
    folder_ = mkdtemp(pattern);
    path_ = folder_ + "/list.txt";
  }
  void TearDown() override {
    chmod(folder_.c_str(), 0755);
    std::system(("rm -rf '" + folder_ + "'").c_str());
  }
  void Write(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }
  std::string Bytes() const {
    std::ifstream file(path_, std::ios::binary);
    std::ostringstream out;
    out << file.rdbuf();
    return out.str();
  }

  std::string folder_;
  std::string path_;
};

using Lines = std::vector<std::string>;

TEST_F(ListFileTest, DefaultFileIsSevenCrOnlyRecords) {
  const std::string entry = "/opt/Tools/Player/default.mp3";
  listfile::CreateDefault(path_, entry);
  const std::string bytes = Bytes();
  EXPECT_EQ(bytes.size(), 7 * (entry.size() + 1));
  EXPECT_EQ(bytes.find('\n'), std::string::npos);
  EXPECT_EQ(listfile::Read(path_), Lines(7, entry));
}

TEST(ListFileParse, LineEndingsNulAndFinalBreak) {
  struct Case {
    const char* name;
    std::string bytes;
    Lines lines;
  };
  const std::vector<Case> cases = {
      {"crlf", "a\r\nb\r\nc\r\n", {"a", "b", "c"}},
      {"lone cr", "a\rb\rc\r", {"a", "b", "c"}},
      {"lone lf", "a\nb\nc\n", {"a", "b", "c"}},
      {"mixed, no final break", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"empty lines kept", "\r\n\r\nx\r\n", {"", "", "x"}},
      {"cr cr is two lines", "a\r\rb", {"a", "", "b"}},
      {"lf cr is two breaks", "a\n\rb", {"a", "", "b"}},
      {"nul ends the text", std::string("a\r\nb\0c\r\nd", 10), {"a", "b"}},
      {"nul first", std::string("\0a\r\n", 4), {}},
      {"empty file", "", {}},
      {"only a break", "\r\n", {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(listfile::ParseLines(c.bytes), c.lines) << c.name;
}

TEST(ListFileParse, LongEntriesAreTakenWhole) {
  const std::string longest(1 << 20, 'x');
  EXPECT_EQ(listfile::ParseLines("/a/" + longest + "\r\nb"), Lines({"/a/" + longest, "b"}));
}

TEST_F(ListFileTest, RewriteWritesSevenCrLfLines) {
  struct Case {
    const char* name;
    Lines lines;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"empty list", {}, "\r\n\r\n\r\n\r\n\r\n\r\n\r\n"},
      {"three lines", {"a", "b", "c"}, "a\r\nb\r\nc\r\n\r\n\r\n\r\n\r\n"},
      {"nine lines drop two",
       {"0", "1", "2", "3", "4", "5", "6", "7", "8"},
       "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n"},
  };
  for (const auto& c : cases) {
    listfile::Rewrite(path_, c.lines);
    EXPECT_EQ(Bytes(), c.bytes) << c.name;
  }
  Write("");
  listfile::Rewrite(path_, listfile::Read(path_));
  EXPECT_EQ(Bytes().size(), 14u);
}

TEST_F(ListFileTest, MissingDirectoryOrLockedFileCannotBeOpened) {
  const std::string message = "Cannot open file " + path_;
  try {
    listfile::Read(path_);
    FAIL() << "a missing file was read";
  } catch (const platform::EFOpenError& error) {
    EXPECT_EQ(error.Message(), message);
  }
  mkdir(path_.c_str(), 0755);
  EXPECT_FALSE(platform::FileExists(path_));
  EXPECT_THROW(listfile::Read(path_), platform::EFOpenError);
  rmdir(path_.c_str());

  // Another program holding the file open for writing keeps it from being read.
  Write("a\r\n");
  const int writer = open(path_.c_str(), O_WRONLY);
  ASSERT_EQ(flock(writer, LOCK_EX), 0);
  EXPECT_THROW(listfile::Read(path_), platform::EFOpenError);
  close(writer);
  EXPECT_EQ(listfile::Read(path_), Lines({"a"}));
}

TEST_F(ListFileTest, FailedRewriteKeepsTheOldListWhole) {
  const std::string old_bytes = "sun\rmon\rtue\rwed\rthu\rfri\rsat\r";
  Write(old_bytes);

  // A folder that cannot be written: no new file can be made beside the old one.
  if (geteuid() != 0) {
    chmod(folder_.c_str(), 0555);
    listfile::Rewrite(path_, Lines(7, "new"));
    EXPECT_EQ(Bytes(), old_bytes);
    chmod(folder_.c_str(), 0755);
  }
  // A list.txt without write permission is left as it is.
  chmod(path_.c_str(), 0444);
  if (geteuid() != 0) {
    listfile::Rewrite(path_, Lines(7, "new"));
    EXPECT_EQ(Bytes(), old_bytes);
  }
  chmod(path_.c_str(), 0644);

  // A folder that vanished: nothing to write into, nothing to lose.
  const std::string gone = folder_ + "/gone/list.txt";
  listfile::Rewrite(gone, Lines(7, "new"));
  EXPECT_FALSE(platform::FileExists(gone));

  // A directory in the way of the new file is left as it is, with no debris.
  const std::string dir = folder_ + "/dir";
  mkdir(dir.c_str(), 0755);
  std::ofstream(dir + "/inside") << "x";
  listfile::Rewrite(dir, Lines(7, "new"));
  EXPECT_EQ(std::ifstream(dir + "/inside").get(), 'x');
  EXPECT_EQ(std::system(("test $(ls -A '" + folder_ + "' | wc -l) -eq 2").c_str()), 0);
}

TEST_F(ListFileTest, RewriteMakesANewOrdinaryFile) {
  Write("old\r\n");
  struct stat before {};
  stat(path_.c_str(), &before);
  listfile::Rewrite(path_, {"a"});
  struct stat after {};
  stat(path_.c_str(), &after);
  EXPECT_NE(before.st_ino, after.st_ino);
  EXPECT_TRUE(S_ISREG(after.st_mode));
  EXPECT_EQ(
      after.st_mode & 0777, 0666 & ~[] {
        const mode_t mask = umask(0);
        umask(mask);
        return mask;
      }());
}

TEST(FileRoutines, ExistenceAndPaths) {
  EXPECT_FALSE(platform::FileExists(""));
  EXPECT_FALSE(platform::FileExists("/tmp"));
  EXPECT_FALSE(platform::FileExists("/dev/null"));
  EXPECT_TRUE(platform::FileExists("/proc/self/exe"));
  EXPECT_EQ(platform::ExtractFilePath("/opt/player/aubade"), "/opt/player/");
  EXPECT_EQ(platform::ExtractFilePath("/aubade"), "/");
  EXPECT_EQ(platform::ExtractFilePath("aubade"), "");
}

}  // namespace
