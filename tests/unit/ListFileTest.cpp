// The weekday list file byte for byte: the default form, reading every line
// ending, rewriting, and the rewrite that never loses the old list.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

#include "FileCalls.h"
#include "platform/core/Exception.h"
#include "platform/core/Files.h"
#include "schedule/ListFile.h"
#include "support/LogCapture.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// Runs `attempt` in a child process without root's privilege (as "nobody"
// when the tests run as root), for whom a folder's mode bits count; its
// answer, or nothing when the privilege could not be given up.
std::optional<bool> AsUnprivileged(const std::function<bool()>& attempt) {
  constexpr int kNotDropped = 2;
  const pid_t child = fork();
  if (child == 0) {
    const bool dropped =
        geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0);
    _exit(!dropped ? kNotDropped : attempt() ? 0 : 1);
  }
  int status = 0;
  if (child <= 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) == kNotDropped)
    return std::nullopt;
  return WEXITSTATUS(status) == 0;
}

// The names in a folder.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ListFileTest : public ::testing::Test {
 protected:
  // A test may leave the folder read-only; its removal needs it writable.
  void TearDown() override {
    chmod(folder_.c_str(), 0755);
    filecalls::refuse_unnamed_files = false;
    filecalls::before_fsync = nullptr;
  }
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

// A list in a folder that cannot be written, or linked into one, stays as it
// is; the new file may not be made beside it, so nothing changes anywhere.
TEST_F(ListFileTest, RewriteInAFolderThatCannotBeWrittenKeepsTheOldList) {
  const std::string old_bytes = "sun\rmon\rtue\rwed\rthu\rfri\rsat\r";
  const std::string store = folder_ + "/store";
  mkdir(store.c_str(), 0755);
  std::ofstream(store + "/list.txt") << old_bytes;
  Write(old_bytes);
  const std::string linked = folder_ + "/linked.txt";
  symlink("store/list.txt", linked.c_str());
  // Open to anyone but the two folders the lists are in; the lists themselves
  // are writable by their mode bits, so only the folder stops the rewrite.
  chmod(folder_.c_str(), 0555);
  chmod(store.c_str(), 0555);
  chmod(path_.c_str(), 0666);
  chmod((store + "/list.txt").c_str(), 0666);
  for (const std::string& list : {path_, linked}) {
    const std::optional<bool> rewritten = AsUnprivileged([&list] {
      return platform::ReplaceFileAtomically(list, listfile::RewrittenListBytes(Lines(7, "new")));
    });
    if (!rewritten) GTEST_SKIP() << "root's privilege cannot be given up here";
    EXPECT_FALSE(*rewritten) << list;
  }
  chmod(store.c_str(), 0755);
  EXPECT_EQ(Bytes(), old_bytes);
  EXPECT_EQ(platform::ReadWholeFile(store + "/list.txt"), old_bytes);
  EXPECT_EQ(fs::read_symlink(linked), "store/list.txt");
  EXPECT_EQ(Names(store), Lines({"list.txt"}));
  EXPECT_EQ(Names(folder_), Lines({"linked.txt", "list.txt", "store"}));
}

// Every name in a folder with what it holds: a link's text after "->", a
// file's bytes, "<folder>" for a folder.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const fs::path& at = entry.path();
    contents[at.filename().string()] =
        fs::is_symlink(fs::symlink_status(at)) ? "->" + fs::read_symlink(at).string()
        : fs::is_directory(at)                 ? "<folder>"
                               : platform::ReadWholeFile(at).value_or("<unreadable>");
  }
  return contents;
}

// A rewrite that fails says why, and changes nothing: the old list, its
// links and its folder stay as they were. Each case fails for root as well.
// A list whose mode bits let nobody write it is locked on purpose, not failed.
TEST_F(ListFileTest, AFailedRewriteSaysWhyAndChangesNothing) {
  struct Case {
    const char* name;
    std::function<std::string(const std::string& at)> arrange;  // makes the case, gives the path
    Lines lines;
    listfile::RewriteResult result;
    std::string reason;
  };
  const std::string old_bytes = "sun\rmon\rtue\rwed\rthu\rfri\rsat\r";
  const auto plain_list = [&old_bytes](const std::string& at) {
    std::ofstream(at + "/list.txt") << old_bytes;
    return at + "/list.txt";
  };
  using listfile::RewriteResult;
  const std::vector<Case> cases = {
      {"a link to a folder",
       [](const std::string& at) {
         fs::create_directory(at + "/store");
         fs::create_directory_symlink("store", at + "/list.txt");
         return at + "/list.txt";
       },
       Lines(7, "new"), RewriteResult::Failed, "Is a directory"},
      {"a link loop",
       [](const std::string& at) {
         fs::create_symlink("list.txt", at + "/list.txt");
         return at + "/list.txt";
       },
       Lines(7, "new"), RewriteResult::Failed, "Too many levels of symbolic links"},
      {"a file where the folder should be",
       [](const std::string& at) {
         std::ofstream(at + "/plain") << "x";
         return at + "/plain/list.txt";
       },
       Lines(7, "new"), RewriteResult::Failed, "Not a directory"},
      {"an entry holding LF", plain_list, Lines({"a", "b\nc"}), RewriteResult::Failed,
       "an entry holds a line break"},
      {"an entry holding CR", plain_list, Lines({"a\rb"}), RewriteResult::Failed,
       "an entry holds a line break"},
      {"a list nobody may write",
       [&plain_list](const std::string& at) {
         const std::string path = plain_list(at);
         chmod(path.c_str(), 0444);
         return path;
       },
       Lines(7, "new"), RewriteResult::Locked, "Permission denied"},
  };
  int number = 0;
  for (const Case& c : cases) {
    const std::string at = folder_ + "/" + std::to_string(++number);
    fs::create_directory(at);
    const std::string path = c.arrange(at);
    const auto before = Contents(at);
    const listfile::RewriteOutcome outcome = listfile::Rewrite(path, c.lines);
    EXPECT_EQ(outcome.result, c.result) << c.name;
    EXPECT_EQ(outcome.reason.Logged(), c.reason) << c.name;
    EXPECT_EQ(Contents(at), before) << c.name;
  }
  // Lines after the seventh are not written, so a break there harms nothing.
  Lines eight(7, "day");
  eight.push_back("after\nthe week");
  EXPECT_EQ(listfile::Rewrite(path_, eight).result, listfile::RewriteResult::Written);
  EXPECT_EQ(Bytes(), listfile::RewrittenListBytes(Lines(7, "day")));
}

// A rewritten list keeps the old one's mode bits, so a private list stays
// private and a list shared with a group stays writable for the group.
TEST_F(ListFileTest, ARewrittenListKeepsItsMode) {
  for (const mode_t mode : {0600, 0640, 0604, 0660, 0664, 0666}) {
    Write("old\r\n");
    ASSERT_EQ(chmod(path_.c_str(), mode), 0);
    ASSERT_EQ(listfile::Rewrite(path_, {"a"}).result, listfile::RewriteResult::Written);
    struct stat after {};
    ASSERT_EQ(stat(path_.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, mode) << std::oct << mode;
    EXPECT_EQ(Bytes(), listfile::RewrittenListBytes({"a"}));
    fs::remove(path_);
  }
}

// A rewritten list keeps its owner and group where the writer may give them:
// root keeps both, a user a group of their own.
TEST_F(ListFileTest, ARewrittenListKeepsItsOwnerAndGroup) {
  // A group the writer may give: any for root, else one of the user's own.
  std::vector<gid_t> groups(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)));
  groups.resize(static_cast<std::size_t>(
      std::max(getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
  const auto other_group =
      std::find_if(groups.begin(), groups.end(), [](gid_t g) { return g != getegid(); });
  const bool root = geteuid() == 0;
  if (!root && other_group == groups.end())
    GTEST_SKIP() << "the user is in no group besides their own, and is not root";
  const uid_t owner = root ? 65534 : geteuid();
  const gid_t group = root ? 65534 : *other_group;
  Write("old\r\n");
  ASSERT_EQ(chown(path_.c_str(), owner, group), 0);
  ASSERT_EQ(chmod(path_.c_str(), 0664), 0);
  ASSERT_EQ(listfile::Rewrite(path_, {"a"}).result, listfile::RewriteResult::Written);
  struct stat after {};
  ASSERT_EQ(stat(path_.c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, owner);
  EXPECT_EQ(after.st_gid, group);
  EXPECT_EQ(after.st_mode & 07777, 0664u);
}

// A writer who may not give the new list the old one's group leaves it in a
// group of their own: that group may do no more than everyone else could,
// or the rewrite would give a group rights it never had.
TEST_F(ListFileTest, AGroupThatCannotBeKeptGainsNoRights) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make a list of a group its writer is not in";
  struct Case {
    mode_t old_mode;
    mode_t new_mode;
  };
  // Others may write each of them, so that "nobody" can rewrite it.
  for (const Case& c : std::vector<Case>{{0662, 0622}, {0666, 0666}, {0646, 0646}, {0672, 0622}}) {
    Write("old\r\n");
    ASSERT_EQ(chown(path_.c_str(), 0, 0), 0);
    ASSERT_EQ(chmod(path_.c_str(), c.old_mode), 0);
    ASSERT_EQ(chmod(folder_.c_str(), 0777), 0);
    const std::optional<bool> rewritten = AsUnprivileged([this] {
      return listfile::Rewrite(path_, {"a"}).result == listfile::RewriteResult::Written;
    });
    if (!rewritten) GTEST_SKIP() << "root's privilege cannot be given up here";
    ASSERT_TRUE(*rewritten) << std::oct << c.old_mode;
    struct stat after {};
    ASSERT_EQ(stat(path_.c_str(), &after), 0);
    EXPECT_NE(after.st_gid, 0u);
    EXPECT_EQ(after.st_mode & 07777, c.new_mode) << std::oct << c.old_mode;
    fs::remove(path_);
  }
}

// A list that could not be written or read is told as a warning, on by
// default, naming the file and the system's reason; a rewrite that
// succeeds says nothing unless asked.
TEST_F(ListFileTest, FailuresAreToldAsWarningsWithTheReason) {
  LogCapture log;
  listfile::Rewrite(path_, {"a"});
  listfile::Read(path_);
  EXPECT_TRUE(log.Warnings("aubade.list").empty());

  const std::string gone = folder_ + "/gone/list.txt";
  listfile::Rewrite(gone, {"a"});
  EXPECT_THROW(listfile::Read(gone), platform::EFOpenError);
  symlink("list.txt", (folder_ + "/loop.txt").c_str());
  rename((folder_ + "/loop.txt").c_str(), path_.c_str());
  listfile::Rewrite(path_, {"a"});
  EXPECT_EQ(log.Warnings("aubade.list"),
            Lines({"could not rewrite " + gone + ": No such file or directory; the old list stays",
                   "could not read " + gone + ": No such file or directory",
                   "could not rewrite " + path_ +
                       ": Too many levels of symbolic links; the old list stays"}));
}

// A linked list.txt (a settings folder of the user's, linked into place) is
// rewritten where its links lead: every link stays as it is, and the final
// target takes the new list in its own folder, made when it is missing.
TEST_F(ListFileTest, RewriteGoesThroughLinksToTheirFinalTarget) {
  struct Link {
    std::string at;    // under the case's folder
    std::string text;  // what it points to; "@" stands for the case's folder
  };
  struct Case {
    const char* name;
    std::vector<Link> links;  // the first is list.txt
    std::string target;       // under the case's folder
    bool target_exists;
  };
  const std::vector<Case> cases = {
      {"absolute link", {{"home/list.txt", "@/store/list.txt"}}, "store/list.txt", true},
      {"relative link, from its own folder",
       {{"home/list.txt", "../store/list.txt"}},
       "store/list.txt",
       true},
      {"chain of two",
       {{"home/list.txt", "../dots/list.txt"}, {"dots/list.txt", "@/store/list.txt"}},
       "store/list.txt",
       true},
      {"dangling link", {{"home/list.txt", "../store/new.txt"}}, "store/new.txt", false},
  };
  const std::string new_bytes = listfile::RewrittenListBytes(Lines(7, "new"));
  int number = 0;
  for (const auto& c : cases) {
    const std::string at = folder_ + "/" + std::to_string(++number);
    for (const char* sub : {"/home", "/dots", "/store"}) fs::create_directories(at + sub);
    if (c.target_exists) std::ofstream(at + "/" + c.target) << "old\r\n";
    std::vector<std::string> texts;
    for (const auto& link : c.links) {
      std::string text = link.text;
      if (text.front() == '@') text = at + text.substr(1);
      texts.push_back(text);
      ASSERT_EQ(symlink(text.c_str(), (at + "/" + link.at).c_str()), 0) << c.name;
    }
    listfile::Rewrite(at + "/" + c.links.front().at, Lines(7, "new"));
    EXPECT_EQ(platform::ReadWholeFile(at + "/" + c.target), new_bytes) << c.name;
    for (std::size_t i = 0; i < c.links.size(); ++i)
      EXPECT_EQ(fs::read_symlink(at + "/" + c.links[i].at), texts[i]) << c.name;
    // Nothing is left beside the target or the links.
    EXPECT_EQ(Names(at + "/store"), Lines({fs::path(c.target).filename().string()})) << c.name;
    EXPECT_EQ(Names(at + "/home"), Lines({"list.txt"})) << c.name;
  }
}

// A link that leads nowhere the list can be made, or round in a loop, fails
// as a list that cannot be made does, and leaves every link as it was.
TEST_F(ListFileTest, LinksThatLeadNowhereFailAndStayAsTheyAre) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // name, text
  };
  const std::vector<Case> cases = {
      {"dangling into a missing folder", {{"list.txt", "gone/list.txt"}}},
      {"loop of one", {{"list.txt", "list.txt"}}},
      {"loop of two", {{"list.txt", "other.txt"}, {"other.txt", "list.txt"}}},
  };
  for (const auto& c : cases) {
    for (const auto& [name, text] : c.links) symlink(text.c_str(), (folder_ + "/" + name).c_str());
    EXPECT_FALSE(platform::ReplaceFileAtomically(path_, "new\r\n")) << c.name;
    for (const auto& [name, text] : c.links) {
      EXPECT_EQ(fs::read_symlink(folder_ + "/" + name), text) << c.name;
      fs::remove(folder_ + "/" + name);
    }
    EXPECT_TRUE(Names(folder_).empty()) << c.name;
  }
}

// Two rewrites at the same moment (two copies of the program, say): the
// second one's clearing of leftovers must leave the first one's new file
// alone, or the first rewrite would fail and its list be lost. The second
// runs while the first waits for its file to reach the disk.
TEST_F(ListFileTest, OverlappingRewritesBothPutTheirListInPlace) {
  filecalls::refuse_unnamed_files = true;  // the first's new file has its name from the start
  Write("old\r\n");
  const std::string first = listfile::RewrittenListBytes({"first"});
  const std::string second = listfile::RewrittenListBytes({"second"});
  std::optional<bool> second_done;
  filecalls::before_fsync = [&](int) {
    if (second_done) return;
    second_done = false;
    second_done = platform::ReplaceFileAtomically(path_, second);
  };
  const bool first_done = platform::ReplaceFileAtomically(path_, first);
  filecalls::before_fsync = nullptr;
  EXPECT_EQ(second_done, std::optional<bool>(true));
  EXPECT_TRUE(first_done);
  EXPECT_EQ(Bytes(), first) << "the later rewrite's list is the one in place";
  EXPECT_EQ(Names(folder_), Lines({"list.txt"}));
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

// A user's settings folder and its missing parents are made for the owner
// alone; one that is there stays as it is; a file in the way is an error.
TEST(FileRoutines, MakeFoldersMakesTheMissingOnesForTheOwnerAlone) {
  TestFolder scratch("aubade-folders");
  const std::string root = scratch.Path().string();
  ASSERT_EQ(::mkdir((root + "/shared").c_str(), 0755), 0);
  std::ofstream(root + "/file") << "x";
  const mode_t mask = ::umask(022);
  struct Case {
    const char* path;
    bool made;
    int error;  // errno after a failure
  };
  const Case cases[] = {
      {"/home/.config/aubade", true, 0},  // two parents missing
      {"/home/.config/aubade", true, 0},  // there already
      {"/shared//deep/", true, 0},        // doubled and final slashes
      {"/file", false, ENOTDIR},         {"/file/aubade", false, ENOTDIR},
  };
  for (const Case& c : cases) {
    errno = 0;
    EXPECT_EQ(platform::MakeFolders(root + c.path), c.made) << c.path;
    if (!c.made) {
      EXPECT_EQ(errno, c.error) << c.path;
    }
  }
  ::umask(mask);
  for (const char* made : {"/home", "/home/.config", "/home/.config/aubade", "/shared/deep"}) {
    struct stat info {};
    ASSERT_EQ(::stat((root + made).c_str(), &info), 0) << made;
    EXPECT_TRUE(S_ISDIR(info.st_mode)) << made;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
  struct stat shared {};
  ASSERT_EQ(::stat((root + "/shared").c_str(), &shared), 0);
  EXPECT_EQ(shared.st_mode & 0777, 0755u);
  EXPECT_FALSE(platform::MakeFolders(""));
}

}  // namespace
