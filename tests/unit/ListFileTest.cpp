// The weekday list file byte for byte: the default form, reading every line
// ending, rewriting, and the rewrite that never loses the old list.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "FileCalls.h"
#include "platform/core/Exception.h"
#include "platform/core/Files.h"
#include "schedule/ListFile.h"
#include "support/TestFolder.h"

namespace {

class ListFileTest : public ::testing::Test {
 protected:
  // A test may leave the folder read-only; its removal needs it writable.
  void TearDown() override { chmod(folder_.c_str(), 0755); }
  void Write(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }
  std::string Bytes() const {
    std::ifstream file(path_, std::ios::binary);
    std::ostringstream out;
    out << file.rdbuf();
    return out.str();
  }

  TestFolder scratch_{"aubade-list"};
  std::string folder_ = scratch_.Path().string();
  std::string path_ = folder_ + "/list.txt";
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

  // A list.txt that nobody may write is left as it is, also for root, whom
  // the kernel would let write it: its mode bits decide.
  chmod(path_.c_str(), 0444);
  listfile::Rewrite(path_, Lines(7, "new"));
  EXPECT_EQ(Bytes(), old_bytes);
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
  const auto entries = std::filesystem::directory_iterator(folder_);
  EXPECT_EQ(std::distance(begin(entries), end(entries)), 2);
}

TEST_F(ListFileTest, RewriteInAFolderThatCannotBeWrittenKeepsTheOldList) {
  if (geteuid() == 0)
    GTEST_SKIP() << "run as root, which may write into any folder whatever its mode";
  const std::string old_bytes = "sun\rmon\rtue\rwed\rthu\rfri\rsat\r";
  Write(old_bytes);
  chmod(folder_.c_str(), 0555);
  listfile::Rewrite(path_, Lines(7, "new"));
  EXPECT_EQ(Bytes(), old_bytes);
}

// Files of the user's beside the list, whatever their names, are never taken
// for leftovers of a killed writer; the program's own leftovers are cleared.
TEST_F(ListFileTest, RewriteClearsOnlyItsOwnLeftovers) {
  struct Case {
    const char* name;
    bool kept;
  };
  const std::vector<Case> cases = {
      {".list.txt.backup", true},
      {".list.txt.a1B2c3", true},
      {".list.txt.aubade-new-", true},
      {".list.txt.aubade-new-a1B2c3d", true},
      {".list.txt.aubade-new-a1B2-3", true},
      {".list.txt.aubade-new-a1B2c3", false},
  };
  for (const auto& c : cases) std::ofstream(folder_ + "/" + c.name) << "mine";
  Write("old\r\n");
  listfile::Rewrite(path_, {"a"});
  for (const auto& c : cases)
    EXPECT_EQ(std::ifstream(folder_ + "/" + c.name).good(), c.kept) << c.name;
  EXPECT_EQ(Bytes(), listfile::RewrittenListBytes({"a"}));
}

// A file another thread creates meanwhile gets the umask the process has.
TEST_F(ListFileTest, RewriteLeavesTheProcessUmaskAlone) {
  filecalls::umask_changes = 0;
  listfile::Rewrite(path_, {"a"});
  EXPECT_EQ(filecalls::umask_changes, 0);
}

// A power cut just after a rewrite keeps the new list: the folder that holds
// the new name is synced once the name is in place.
TEST_F(ListFileTest, RewriteSyncsTheFolderOnceTheNewListIsInPlace) {
  Write("old\r\n");
  struct stat folder {};
  ASSERT_EQ(stat(folder_.c_str(), &folder), 0);
  std::vector<std::string> lists_at_folder_sync;
  filecalls::before_fsync = [&](int fd) {
    struct stat info {};
    if (fstat(fd, &info) == 0 && info.st_dev == folder.st_dev && info.st_ino == folder.st_ino)
      lists_at_folder_sync.push_back(Bytes());
  };
  listfile::Rewrite(path_, {"a"});
  filecalls::before_fsync = nullptr;
  EXPECT_EQ(lists_at_folder_sync, Lines({listfile::RewrittenListBytes({"a"})}));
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
