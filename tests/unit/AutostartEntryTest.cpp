// The log-on entry: the desktop entry text with its quoted Exec line, and the
// Run key's folder and files in a temporary autostart folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/autostart/Registry.h"
#include "platform/core/Exception.h"
#include "platform/core/Services.h"
#include "support/FileBytes.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using platform::AutostartEntryText;
using platform::TRegistry;

// The value of the Exec key in the entry text.
std::string ExecValue(const std::string& entry) {
  const std::string key = "\nExec=";
  const auto at = entry.find(key);
  if (at == std::string::npos) return "<no Exec>";
  const auto from = at + key.size();
  return entry.substr(from, entry.find('\n', from) - from);
}

// Undoes the escapes of a string value: \s \n \t \r \\.
std::optional<std::string> UnescapeString(const std::string& value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      out += value[i];
      continue;
    }
    if (++i == value.size()) return std::nullopt;
    switch (value[i]) {
      case 's':
        out += ' ';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case '\\':
        out += '\\';
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

// The single double-quoted argument of a command line, unquoted; nothing when the
// line is not exactly one such argument or has an escape the rules do not allow.
std::optional<std::string> UnquoteSingleArgument(const std::string& command) {
  if (command.size() < 2 || command.front() != '"' || command.back() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i + 1 < command.size(); ++i) {
    char c = command[i];
    if (c == '"') return std::nullopt;  // an unescaped quote would end the argument early
    if (c == '\\') {
      c = command[++i];
      if (i + 1 == command.size() || (c != '"' && c != '`' && c != '$' && c != '\\'))
        return std::nullopt;
    }
    out += c;
  }
  return out;
}

// `%%` is a literal percent sign; any other `%` would be a field code.
std::optional<std::string> ExpandPercents(const std::string& argument) {
  std::string out;
  for (std::size_t i = 0; i < argument.size(); ++i) {
    if (argument[i] == '%' && (i + 1 == argument.size() || argument[++i] != '%'))
      return std::nullopt;
    out += argument[i];
  }
  return out;
}

// The program a desktop session would start from the Exec value.
std::optional<std::string> DecodeExec(const std::string& exec) {
  const auto command = UnescapeString(exec);
  const auto argument = command ? UnquoteSingleArgument(*command) : std::nullopt;
  return argument ? ExpandPercents(*argument) : std::nullopt;
}

struct ExecCase {
  std::string path;
  std::string exec;  // the Exec value, written out by hand
};

// Each character the quoting rules escape, alone and mixed with others.
const ExecCase kExecCases[] = {
    {"/usr/bin/aubade", R"("/usr/bin/aubade")"},
    {"/home/me/My Music/aubade", R"("/home/me/My Music/aubade")"},
    {R"(/opt/"quoted"/aubade)", R"("/opt/\\"quoted\\"/aubade")"},
    {"/opt/$HOME/aubade", R"("/opt/\\$HOME/aubade")"},
    {"/opt/100%/aubade", R"("/opt/100%%/aubade")"},
    {"/opt/%f %%/aubade", R"("/opt/%%f %%%%/aubade")"},
    {R"(/opt/back\slash/aubade)", R"("/opt/back\\\\slash/aubade")"},
    {"/opt/`tick`/aubade", R"("/opt/\\`tick\\`/aubade")"},
    {"/home/zo\xC3\xAB/M\xC3\xBCsik/aubade", "\"/home/zo\xC3\xAB/M\xC3\xBCsik/aubade\""},
    {"/opt/tab\there/aubade", R"("/opt/tab\there/aubade")"},
    {"/opt/'single'/aubade", R"("/opt/'single'/aubade")"},
    {R"(/a b/"c"/$d/%e/\f/`g`)", R"("/a b/\\"c\\"/\\$d/%%e/\\\\f/\\`g\\`")"},
    // Not UTF-8: cannot be expressed in a desktop entry, so it is written as is.
    {"/opt/\xFF\xFE/aubade", "\"/opt/\xFF\xFE/aubade\""},
};

TEST(AutostartEntryText, QuotesAndEscapesTheExecLine) {
  for (const ExecCase& c : kExecCases) {
    SCOPED_TRACE(c.path);
    const std::string entry = AutostartEntryText(c.path);
    EXPECT_EQ(ExecValue(entry), c.exec);
    EXPECT_EQ(DecodeExec(ExecValue(entry)), c.path) << "a session would start another program";
  }
}

// The entry without its "Key[language]=" lines, and those lines' keys, one
// "Key[language]" each.
std::string Untranslated(const std::string& entry, std::vector<std::string>* keys = nullptr) {
  std::string kept;
  std::size_t start = 0;
  while (start < entry.size()) {
    const std::size_t end = entry.find('\n', start);
    const std::string line = entry.substr(start, end - start + 1);
    start = end == std::string::npos ? entry.size() : end + 1;
    const std::size_t bracket = line.find('[');
    if (bracket != std::string::npos && bracket > 0 && bracket < line.find('=')) {
      if (keys) keys->push_back(line.substr(0, line.find('=')));
    } else {
      kept += line;
    }
  }
  return kept;
}

TEST(AutostartEntryText, EnabledEntryStartsTheProgramWithoutAWorkingFolder) {
  std::vector<std::string> translated;
  EXPECT_EQ(Untranslated(AutostartEntryText("/usr/bin/aubade"), &translated),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Aubade\n"
            "Comment=Plays today's song at log-on\n"
            "Exec=\"/usr/bin/aubade\"\n"
            "Terminal=false\n"
            "X-GNOME-Autostart-enabled=true\n"
            "X-Aubade-LogOnEntry=true\n");
  // The comment in every shipped language; the name is the program's own.
  EXPECT_EQ(translated,
            (std::vector<std::string>{"Comment[de]", "Comment[es]", "Comment[fr]", "Comment[it]",
                                      "Comment[ja]", "Comment[pl]", "Comment[pt_BR]", "Comment[ru]",
                                      "Comment[zh_CN]"}));
}

TEST(AutostartEntryText, EmptyPathGivesADisabledEntryThatStartsNothing) {
  const std::string entry = AutostartEntryText("");
  EXPECT_EQ(Untranslated(entry),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Aubade\n"
            "Exec=\n"
            "Hidden=true\n"
            "X-GNOME-Autostart-enabled=false\n"
            "X-Aubade-LogOnEntry=true\n");
}

TEST(AutostartEntryText, TheWatchersEntrySaysWhatItStarts) {
  std::vector<std::string> translated;
  EXPECT_EQ(Untranslated(AutostartEntryText("/usr/bin/aubade-watch", platform::EntryKind::Watcher),
                         &translated),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Aubade return greeting\n"
            "Comment=Plays today's song on the first return to the computer each day\n"
            "Exec=\"/usr/bin/aubade-watch\"\n"
            "Terminal=false\n"
            "X-GNOME-Autostart-enabled=true\n"
            "X-Aubade-LogOnEntry=true\n");
  EXPECT_EQ(translated.size(), 18u);  // its name and its comment in nine languages
  EXPECT_EQ(Untranslated(AutostartEntryText("", platform::EntryKind::Watcher)),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Aubade return greeting\n"
            "Exec=\n"
            "Hidden=true\n"
            "X-GNOME-Autostart-enabled=false\n"
            "X-Aubade-LogOnEntry=true\n");
}

// Runs desktop-file-validate on the file: its exit code and what it said.
std::pair<int, std::string> Validate(const fs::path& file, const fs::path& report) {
  const std::string command =
      "desktop-file-validate '" + file.string() + "' >'" + report.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileBytes(report)};
}

TEST(AutostartEntryText, DesktopFileValidateAcceptsTheEntries) {
  if (QStandardPaths::findExecutable("desktop-file-validate").isEmpty())
    GTEST_SKIP() << "desktop-file-validate is not installed (package desktop-file-utils)";
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const fs::path root = folder.path().toStdString();
  for (const auto kind : {platform::EntryKind::Player, platform::EntryKind::Watcher}) {
    for (const char* path : {R"(/a b/"c"/$d/%e/aubade)", R"(/opt/back\slash/`tick`/aubade)",
                             "/home/zo\xC3\xAB/aubade", ""}) {
      SCOPED_TRACE(path);
      std::ofstream(root / "aubade.desktop", std::ios::binary) << AutostartEntryText(path, kind);
      const auto [code, said] = Validate(root / "aubade.desktop", root / "report.txt");
      EXPECT_EQ(code, 0) << said;
      EXPECT_EQ(said.find("error"), std::string::npos) << said;
    }
  }
}

// A temporary autostart folder in force as services().autostart_dir for the
// test, and a temporary system-wide one beside it.
class RunKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    SetAutostartDir(root() / "config" / "autostart");
    platform::services().system_autostart_dirs = [this] {
      return std::vector<std::string>{SystemDir().string()};
    };
  }
  void TearDown() override {
    platform::services().autostart_dir = saved_;
    platform::services().system_autostart_dirs = saved_system_;
  }
  fs::path SystemDir() const { return root() / "xdg" / "autostart"; }

  fs::path root() const { return temp_.path().toStdString(); }
  void SetAutostartDir(const fs::path& folder) {
    autostart_ = folder;
    platform::services().autostart_dir = [folder] { return folder.string(); };
  }
  fs::path Entry() const { return autostart_ / "autorun.desktop"; }

  QTemporaryDir temp_;
  fs::path autostart_;
  std::function<std::string()> saved_ = platform::services().autostart_dir;
  std::function<std::vector<std::string>()> saved_system_ =
      platform::services().system_autostart_dirs;
};

TEST_F(RunKeyTest, OpeningTheRunKeyCreatesTheMissingFolder) {
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(platform::kRunKey, true));
  EXPECT_TRUE(fs::is_directory(autostart_));
  registry.WriteString("autorun", "/usr/bin/aubade");
  EXPECT_EQ(FileBytes(Entry()), AutostartEntryText("/usr/bin/aubade"));
  // Only the entry is left: the temporary it was written through is gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(autostart_), fs::directory_iterator()), 1);
}

TEST_F(RunKeyTest, BothRootsAreTheUsersAutostartFolder) {
  TRegistry registry;
  registry.SetRootKey(platform::RootKey::LocalMachine);
  ASSERT_TRUE(registry.OpenKey(platform::kRunKey, true));
  registry.WriteString("autorun", "/usr/bin/aubade");
  EXPECT_TRUE(fs::is_regular_file(Entry()));
}

TEST_F(RunKeyTest, OtherKeysAndUnusableFoldersDoNotOpen) {
  TRegistry registry;
  EXPECT_FALSE(registry.OpenKey("Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce", true));
  EXPECT_FALSE(registry.OpenKey("Software/Microsoft/Windows/CurrentVersion/Run", true));
  EXPECT_FALSE(registry.OpenKey("", true));
  EXPECT_FALSE(fs::exists(autostart_)) << "a refused key made the folder";
  // The Run key always exists: its missing folder is made even without leave to create.
  EXPECT_TRUE(registry.OpenKey(platform::kRunKey, false));
  EXPECT_TRUE(fs::is_directory(autostart_));
  fs::remove(autostart_);

  fs::create_directories(autostart_.parent_path());
  std::ofstream(autostart_) << "a file where the folder belongs";
  EXPECT_FALSE(registry.OpenKey(platform::kRunKey, true));

  SetAutostartDir(autostart_ / "below-a-file");
  EXPECT_FALSE(registry.OpenKey(platform::kRunKey, true));
}

TEST_F(RunKeyTest, WritingWithoutAnOpenKeyFails) {
  TRegistry registry;
  EXPECT_THROW(registry.WriteString("autorun", "/usr/bin/aubade"), platform::ERegistryException);
  ASSERT_TRUE(registry.OpenKey(platform::kRunKey, true));
  registry.CloseKey();
  EXPECT_THROW(registry.WriteString("autorun", "/usr/bin/aubade"), platform::ERegistryException);
}

// A directory where the entry belongs makes the replacing rename fail, even for
// root (whom a read-only folder would not stop). The failure is also a
// warning, on by default, with the entry's path and the system's reason.
TEST_F(RunKeyTest, AnEntryThatCannotBeWrittenThrowsWithTheValueName) {
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(platform::kRunKey, true));
  fs::create_directory(Entry());
  LogCapture log;
  try {
    registry.WriteString("autorun", "/usr/bin/aubade");
    FAIL() << "no exception";
  } catch (const platform::ERegistryException& e) {
    EXPECT_EQ(e.Message(), "Failed to set data for 'autorun'");
  }
  EXPECT_EQ(log.Warnings("aubade.autostart"),
            std::vector<std::string>(
                {"could not write the log-on entry " + Entry().string() + ": Is a directory"}));
  EXPECT_TRUE(fs::is_directory(Entry()));
  EXPECT_EQ(std::distance(fs::directory_iterator(autostart_), fs::directory_iterator()), 1)
      << "a temporary was left behind";
}

TEST_F(RunKeyTest, CancellingReplacesTheEnabledEntryWithADisabledOne) {
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(platform::kRunKey, true));
  registry.WriteString("autorun", "/usr/bin/aubade");
  registry.WriteString("autorun", "");
  EXPECT_EQ(FileBytes(Entry()), AutostartEntryText(""));
}

// A rewritten entry is a new file that keeps the old one's mode: an entry the
// user made private stays private.
TEST_F(RunKeyTest, ARewrittenEntryKeepsItsMode) {
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(platform::kRunKey, true));
  registry.WriteString("autorun", "/usr/bin/aubade");
  ASSERT_EQ(::chmod(Entry().c_str(), 0600), 0);
  const auto before = fs::status(Entry());
  struct stat old_info {};
  ASSERT_EQ(::stat(Entry().c_str(), &old_info), 0);
  registry.WriteString("autorun", "");
  struct stat new_info {};
  ASSERT_EQ(::stat(Entry().c_str(), &new_info), 0);
  EXPECT_NE(new_info.st_ino, old_info.st_ino) << "not replaced by a new file";
  EXPECT_EQ(fs::status(Entry()).permissions(), before.permissions());
  EXPECT_EQ(FileBytes(Entry()), AutostartEntryText(""));
}

// An entry linked in from a settings folder of the user's is written where
// the link leads, keeping the target's mode; the link stays a link.
TEST_F(RunKeyTest, ALinkedEntryIsWrittenThroughItsLink) {
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(platform::kRunKey, true));
  const fs::path store = root() / "dots";
  fs::create_directories(store);
  std::ofstream(store / "autorun.desktop") << AutostartEntryText("");
  ASSERT_EQ(::chmod((store / "autorun.desktop").c_str(), 0600), 0);
  fs::create_symlink("../../dots/autorun.desktop", Entry());
  registry.WriteString("autorun", "/usr/bin/aubade");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Entry())));
  EXPECT_EQ(fs::read_symlink(Entry()), "../../dots/autorun.desktop");
  EXPECT_EQ(FileBytes(store / "autorun.desktop"), AutostartEntryText("/usr/bin/aubade"));
  EXPECT_EQ(fs::status(store / "autorun.desktop").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(std::distance(fs::directory_iterator(store), fs::directory_iterator()), 1);
}

// Every name in a folder with what it holds: a link's text after "->", a
// file's bytes; empty when the folder is missing.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  std::error_code error;
  for (const auto& item : fs::directory_iterator(folder, error)) {
    const fs::path& at = item.path();
    contents[at.filename().string()] = fs::is_symlink(fs::symlink_status(at))
                                           ? "->" + fs::read_symlink(at).string()
                                           : FileBytes(at);
  }
  return contents;
}

// Another program's log-on entry, and the program's own ones.
const std::string kOthers =
    "[Desktop Entry]\nType=Application\nName=Backup\nExec=/usr/bin/backup --daily\n";
const std::string kOlderEnabled =  // as the program wrote it before entries carried a mark
    "[Desktop Entry]\nType=Application\nName=Aubade\nComment=Plays today's song at "
    "log-on\nExec=\"/opt/old/aubade\"\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
const std::string kOlderDisabled =
    "[Desktop Entry]\nType=Application\nName=Aubade\nExec=\nHidden=true\n"
    "X-GNOME-Autostart-enabled=false\n";
const std::string kRenamed =  // the user renamed it in the desktop's start-up settings
    "[Desktop Entry]\nType=Application\nName=Morning song\nExec=\"/opt/old/aubade\"\n"
    "X-Aubade-LogOnEntry = true\n";

// The name "autorun.desktop" is generic: the program's entry takes it only
// while no other program's entry holds it, in the user's folder or
// system-wide (where the user's would override or hide it); else it is
// "aubade.desktop". Another program's entry is never changed; an entry of
// the program's under the name not chosen goes, so it starts once.
TEST_F(RunKeyTest, AnotherProgramsEntryOfTheNameIsNeverChangedOrHidden) {
  using Files = std::map<std::string, std::string>;  // name -> text, or "->" and a link's text
  struct Case {
    const char* name;
    Files user;
    Files system;
    const char* written;            // the program's entry afterwards; nullptr: refused
    std::vector<std::string> gone;  // of the user's files
  };
  const std::vector<Case> cases = {
      {"nothing there", {}, {}, "autorun.desktop", {}},
      {"another program's", {{"autorun.desktop", kOthers}}, {}, "aubade.desktop", {}},
      {"another program's, linked",
       {{"autorun.desktop", "->backup.desktop"}, {"backup.desktop", kOthers}},
       {},
       "aubade.desktop",
       {}},
      {"another program's, system-wide", {}, {{"autorun.desktop", kOthers}}, "aubade.desktop", {}},
      {"the program's, system-wide",
       {},
       {{"autorun.desktop", kOlderEnabled}},
       "autorun.desktop",
       {}},
      {"the program's, from before the mark",
       {{"autorun.desktop", kOlderEnabled}},
       {},
       "autorun.desktop",
       {}},
      {"the program's disabled one, from before the mark",
       {{"autorun.desktop", kOlderDisabled}},
       {},
       "autorun.desktop",
       {}},
      {"the program's, renamed by the user",
       {{"autorun.desktop", kRenamed}},
       {},
       "autorun.desktop",
       {}},
      {"the program's, under its own name",
       {{"aubade.desktop", kRenamed}},
       {},
       "aubade.desktop",
       {}},
      {"the program's, over another's system-wide",
       {{"autorun.desktop", kOlderEnabled}},
       {{"autorun.desktop", kOthers}},
       "aubade.desktop",
       {"autorun.desktop"}},
      {"the program's under both names",
       {{"autorun.desktop", kOlderDisabled}, {"aubade.desktop", kRenamed}},
       {},
       "autorun.desktop",
       {"aubade.desktop"}},
      {"both names another's",
       {{"autorun.desktop", kOthers}, {"aubade.desktop", kOthers}},
       {},
       nullptr,
       {}},
  };
  int number = 0;
  for (const Case& c : cases) {
    for (const char* data : {"/usr/bin/aubade", ""}) {
      SCOPED_TRACE(std::string(c.name) + (*data ? ", Auto Start" : ", Cancel Auto"));
      SetAutostartDir(root() / std::to_string(++number) / "autostart");
      fs::remove_all(SystemDir());
      for (const auto& [folder, files] :
           {std::pair(autostart_, c.user), std::pair(SystemDir(), c.system)}) {
        fs::create_directories(folder);
        for (const auto& [name, text] : files) {
          if (text.rfind("->", 0) == 0)
            fs::create_symlink(text.substr(2), folder / name);
          else
            std::ofstream(folder / name, std::ios::binary) << text;
        }
      }
      const Files system_before = Contents(SystemDir());
      Files expected = Contents(autostart_);
      for (const std::string& name : c.gone) expected.erase(name);
      if (c.written) expected[c.written] = AutostartEntryText(data);

      TRegistry registry;
      ASSERT_TRUE(registry.OpenKey(platform::kRunKey, true));
      if (c.written)
        registry.WriteString("autorun", data);
      else
        EXPECT_THROW(registry.WriteString("autorun", data), platform::ERegistryException);
      EXPECT_EQ(Contents(autostart_), expected);
      EXPECT_EQ(Contents(SystemDir()), system_before);
    }
  }
}

// The watcher's entry has a name of the program's own beside the player's
// entry, wherever that one went: it never takes the player's other name, and
// where another program's entry holds its name, here or system-wide, it is
// not written and that entry stays as it is.
TEST_F(RunKeyTest, TheWatchersEntryStandsBesideThePlayersAndTakesNoOtherName) {
  using Files = std::map<std::string, std::string>;
  const std::string watcher = "/usr/bin/aubade-watch";
  fs::create_directories(autostart_);
  std::ofstream(Entry(), std::ios::binary) << kOthers;
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(platform::kRunKey, true));
  registry.WriteString("autorun", "/usr/bin/aubade");
  registry.WriteString(platform::kWatcherValue, watcher);
  EXPECT_EQ(
      Contents(autostart_),
      (Files{{"autorun.desktop", kOthers},
             {"aubade.desktop", AutostartEntryText("/usr/bin/aubade")},
             {"aubade-watch.desktop", AutostartEntryText(watcher, platform::EntryKind::Watcher)}}));
  registry.WriteString(platform::kWatcherValue, "");
  EXPECT_EQ(FileBytes(autostart_ / "aubade-watch.desktop"),
            AutostartEntryText("", platform::EntryKind::Watcher));
  EXPECT_EQ(FileBytes(autostart_ / "aubade.desktop"), AutostartEntryText("/usr/bin/aubade"));

  for (const bool system_wide : {false, true}) {
    SCOPED_TRACE(system_wide ? "another's, system-wide" : "another's, the user's");
    SetAutostartDir(root() / (system_wide ? "system" : "user") / "autostart");
    fs::create_directories(autostart_);
    fs::create_directories(SystemDir());
    std::ofstream((system_wide ? SystemDir() : autostart_) / "aubade-watch.desktop",
                  std::ios::binary)
        << kOthers;
    const Files user_before = Contents(autostart_);
    ASSERT_TRUE(registry.OpenKey(platform::kRunKey, true));
    EXPECT_THROW(registry.WriteString(platform::kWatcherValue, watcher),
                 platform::ERegistryException);
    EXPECT_EQ(Contents(autostart_), user_before);
    EXPECT_EQ(FileBytes(SystemDir() / "aubade-watch.desktop"), system_wide ? kOthers : "");
    fs::remove_all(SystemDir());
  }
}

}  // namespace
