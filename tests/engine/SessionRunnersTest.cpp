// The log-on entries, the player's and the watcher's, as the programs that
// really start autostart entries take them: GLib's launcher (how GNOME's
// session starts them) and systemd's XDG autostart generator (KDE Plasma and
// other systemd-managed sessions), for program folders whose names trip one
// or the other; and their names and comments in every language the program
// speaks, as GLib's desktop entry reader gives them to a desktop's list of
// log-on programs.
#include <glib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/autostart/Registry.h"
#include "platform/core/Services.h"
#include "support/FileBytes.h"
#include "support/TestFolder.h"
#include "support/TestMedia.h"

namespace {

namespace fs = std::filesystem;

const char kGenerator[] = "/usr/lib/systemd/user-generators/systemd-xdg-autostart-generator";

struct Outcome {
  bool finished = false;
  int exit_code = -1;
  std::string output;  // standard output and error together
};

Outcome RunTool(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment, const QString& folder = "/") {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(folder);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  Outcome outcome;
  outcome.finished = process.waitForFinished(20000);
  outcome.exit_code = process.exitCode();
  outcome.output = process.readAll().toStdString();
  return outcome;
}

// The first word of a systemd command line, unquoted and unescaped, with the
// specifier escape "%%" undone; the ":" and "-" prefixes are dropped.
std::string SystemdExecutable(std::string line) {
  while (!line.empty() && (line[0] == ':' || line[0] == '-' || line[0] == '@')) line.erase(0, 1);
  std::string word;
  const bool quoted = !line.empty() && line[0] == '"';
  for (std::size_t i = quoted ? 1 : 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted ? c == '"' : c == ' ') break;
    if (c == '\\' && i + 1 < line.size()) {
      word += line[++i];
    } else if (c == '%' && i + 1 < line.size() && line[i + 1] == '%') {
      word += line[++i];
    } else {
      word += c;
    }
  }
  return word;
}

std::string ExecStartOf(const std::string& unit) {
  const std::string key = "\nExecStart=";
  const auto at = unit.find(key);
  if (at == std::string::npos) return {};
  const auto from = at + key.size();
  return unit.substr(from, unit.find('\n', from) - from);
}

// Stand-in programs in a folder of the given name, the player and the
// watcher: each writes the path it was started by and its working folder to
// a marker file.
class RunnerWorld {
 public:
  explicit RunnerWorld(const std::string& folder_name)
      : program_folder_(root_.Path() / folder_name), program_(program_folder_ / "aubade") {
    fs::create_directories(program_folder_);
    for (const fs::path& program : {Program(), Watcher()}) {
      std::ofstream(program)
          << "#!/bin/sh\nprintf '%s\\n%s\\n' \"$0\" \"$PWD\" > \"$AUBADE_MARKER\"\n";
      fs::permissions(program, fs::perms::owner_all);
    }
    saved_ = platform::services();
    auto& s = platform::services();
    const std::string root = root_.Path().string();
    s.autostart_dir = [root] { return root + "/config/autostart"; };
    s.system_autostart_dirs = [root] { return std::vector<std::string>{root + "/xdg/autostart"}; };
    s.user_data_dir = [root] { return root + "/data/aubade"; };
  }
  ~RunnerWorld() { platform::services() = saved_; }

  fs::path Program() const { return program_; }
  fs::path Watcher() const { return program_folder_ / "aubade-watch"; }
  fs::path Entry() const { return root_.Path() / "config/autostart/autorun.desktop"; }
  fs::path WatcherEntry() const { return root_.Path() / "config/autostart/aubade-watch.desktop"; }
  fs::path Link() const { return root_.Path() / "data/aubade/aubade"; }
  fs::path Marker() const { return root_.Path() / "marker"; }
  fs::path Root() const { return root_.Path(); }

  void WriteEntry(const std::string& program, const char* value = "autorun") {
    platform::TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(platform::kRunKey, false));
    registry.WriteString(value, program);
  }

  QProcessEnvironment Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("AUBADE_MARKER", QString::fromStdString(Marker().string()));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((Root() / "config").string()));
    environment.insert("XDG_CONFIG_DIRS", QString::fromStdString((Root() / "none").string()));
    return environment;
  }

 private:
  TestFolder root_{"aubade-runners"};
  fs::path program_folder_;
  fs::path program_;
  platform::Services saved_;
};

// What each runner needs; the reason it is missing, or empty.
std::string MissingRunner() {
  for (const char* tool : {"gio", "desktop-file-validate", "systemd-analyze"})
    if (QStandardPaths::findExecutable(tool).isEmpty())
      return std::string(tool) + " is not installed";
  if (!fs::exists(kGenerator)) return "systemd's autostart generator is not installed";
  return {};
}

// The entry is valid; GLib's launcher starts exactly `program` from the root
// folder; systemd's generator writes the one unit `unit_name`, which systemd
// accepts and which starts exactly `program`.
void ExpectEntryStarts(RunnerWorld& world, const fs::path& entry_path, const fs::path& program,
                       const std::string& unit_name) {
  const QString entry = QString::fromStdString(entry_path.string());
  const Outcome valid = RunTool("desktop-file-validate", {entry}, world.Environment());
  EXPECT_TRUE(valid.finished && valid.exit_code == 0 && valid.output.empty()) << valid.output;

  // GLib's launcher, from the root folder as a session starts it.
  fs::remove(world.Marker());
  const Outcome launched = RunTool("gio", {"launch", entry}, world.Environment());
  EXPECT_TRUE(launched.finished && launched.exit_code == 0) << launched.output;
  ASSERT_TRUE(testmedia::RunEventsUntil([&] { return fs::exists(world.Marker()); }, 10000))
      << "gio launch started nothing: " << launched.output << "\n"
      << FileBytes(entry_path);
  testmedia::RunEventsUntil(
      [&] { return FileBytes(world.Marker()).find("\n/\n") != std::string::npos; }, 2000);
  const std::string marker = FileBytes(world.Marker());
  const std::string started_by = marker.substr(0, marker.find('\n'));
  EXPECT_EQ(fs::canonical(started_by), fs::canonical(program)) << marker;
  EXPECT_EQ(marker.substr(marker.find('\n') + 1), "/\n") << "not started from the root folder";

  // systemd's generator: one unit that systemd accepts, starting the program.
  const fs::path units = world.Root() / "units";
  fs::remove_all(units);
  fs::create_directories(units);
  const QString out = QString::fromStdString(units.string());
  const Outcome generated = RunTool(kGenerator, {out, out, out}, world.Environment());
  ASSERT_TRUE(generated.finished && generated.exit_code == 0) << generated.output;
  const fs::path unit = units / unit_name;
  ASSERT_TRUE(fs::exists(unit)) << "no unit written: " << generated.output;
  const Outcome verified = RunTool(
      "systemd-analyze", {"verify", QString::fromStdString(unit.string())}, world.Environment());
  EXPECT_TRUE(verified.finished && verified.exit_code == 0 && verified.output.empty())
      << verified.output << FileBytes(unit);
  const std::string executable = SystemdExecutable(ExecStartOf(FileBytes(unit)));
  ASSERT_TRUE(fs::exists(executable)) << FileBytes(unit);
  EXPECT_EQ(fs::canonical(executable), fs::canonical(program)) << FileBytes(unit);
}

class SessionRunners : public ::testing::TestWithParam<const char*> {};

// The player's entry, and the watcher's beside it.
TEST_P(SessionRunners, StartExactlyTheProgramForAnyFolderName) {
  if (const std::string missing = MissingRunner(); !missing.empty()) GTEST_SKIP() << missing;
  RunnerWorld world(GetParam());
  world.WriteEntry(world.Program().string());
  {
    SCOPED_TRACE("the player's entry");
    ExpectEntryStarts(world, world.Entry(), world.Program(), "app-autorun@autostart.service");
  }
  world.WriteEntry("");
  world.WriteEntry(world.Watcher().string(), platform::kWatcherValue);
  {
    SCOPED_TRACE("the watcher's entry");
    ExpectEntryStarts(world, world.WatcherEntry(), world.Watcher(),
                      "app-aubade\\x2dwatch@autostart.service");
  }
}

INSTANTIATE_TEST_SUITE_P(FolderNames, SessionRunners,
                         ::testing::Values("plain", "with space", "it's", "\"x\"", "$HOME", "`x`",
                                           "back\\slash", "50%", "été", "音楽"));

TEST(SessionRunnerLink, OnlyAPathThatNeedsItGetsTheLinkAndCancelTakesItAway) {
  RunnerWorld plain("plain");
  plain.WriteEntry(plain.Program().string());
  EXPECT_FALSE(fs::exists(fs::symlink_status(plain.Link())));
  EXPECT_NE(FileBytes(plain.Entry()).find("Exec=\"" + plain.Program().string() + "\"\n"),
            std::string::npos)
      << FileBytes(plain.Entry());

  RunnerWorld awkward("50% of $HOME");
  awkward.WriteEntry(awkward.Program().string());
  ASSERT_TRUE(fs::is_symlink(awkward.Link()));
  EXPECT_EQ(fs::read_symlink(awkward.Link()), awkward.Program());
  EXPECT_NE(FileBytes(awkward.Entry()).find("Exec=\"" + awkward.Link().string() + "\"\n"),
            std::string::npos)
      << FileBytes(awkward.Entry());

  // A program moved elsewhere renews the link; cancelling removes it.
  RunnerWorld moved("it's");
  moved.WriteEntry(awkward.Program().string());
  moved.WriteEntry(moved.Program().string());
  EXPECT_EQ(fs::read_symlink(moved.Link()), moved.Program());
  moved.WriteEntry("");
  EXPECT_FALSE(fs::exists(fs::symlink_status(moved.Link())));
  EXPECT_NE(FileBytes(moved.Entry()).find("\nExec=\n"), std::string::npos);
}

// A key of an entry as GLib reads it for a desktop in `language` ("" the
// untranslated one); "(none)" where it cannot.
std::string LocaleKey(const fs::path& entry, const char* key, const char* language) {
  GKeyFile* file = g_key_file_new();
  std::string value = "(none)";
  if (g_key_file_load_from_file(file, entry.c_str(), G_KEY_FILE_KEEP_TRANSLATIONS, nullptr)) {
    gchar* read = g_key_file_get_locale_string(file, G_KEY_FILE_DESKTOP_GROUP, key,
                                               *language ? language : nullptr, nullptr);
    if (read) value = read;
    g_free(read);
  }
  g_key_file_free(file);
  return value;
}

// An entry written before the entries spoke other languages starts the
// program as ever; the next switch rewrites it with a name and a comment for
// each language, which a German, French or Chinese desktop reads in its own
// (a regional variant falling back on the language), and it still starts
// exactly the program.
TEST(SessionRunnerLanguages, TheNextSwitchWritesEveryLanguageIntoAnOldEntry) {
  if (const std::string missing = MissingRunner(); !missing.empty()) GTEST_SKIP() << missing;
  RunnerWorld world("plain");
  fs::create_directories(world.Entry().parent_path());
  std::ofstream(world.Entry()) << "[Desktop Entry]\nType=Application\nName=Aubade\n"
                                  "Comment=Plays today's song at log-on\nExec=\""
                               << world.Program().string()
                               << "\"\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
  {
    SCOPED_TRACE("the old entry");
    ExpectEntryStarts(world, world.Entry(), world.Program(), "app-autorun@autostart.service");
  }
  EXPECT_EQ(LocaleKey(world.Entry(), "Comment", "de"), "Plays today's song at log-on");
  world.WriteEntry(world.Program().string());
  world.WriteEntry(world.Watcher().string(), platform::kWatcherValue);
  {
    SCOPED_TRACE("the entry rewritten");
    ExpectEntryStarts(world, world.Entry(), world.Program(), "app-autorun@autostart.service");
  }
  struct Case {
    fs::path entry;
    const char* key;
    const char* language;
    const char* read;
  };
  for (const Case& c : {
           Case{world.Entry(), "Name", "de_DE", "Aubade"},
           Case{world.Entry(), "Comment", "de_DE", "Spielt das Lied des Tages bei der Anmeldung"},
           Case{world.Entry(), "Comment", "", "Plays today's song at log-on"},
           Case{world.WatcherEntry(), "Name", "de", "Aubade – Begrüßung bei der Rückkehr"},
           Case{world.WatcherEntry(), "Comment", "de",
                "Spielt das Lied des Tages, wenn Sie am Tag zum ersten Mal an den Computer "
                "zurückkehren"},
           Case{world.WatcherEntry(), "Name", "fr_CA", "Aubade – accueil au retour"},
           Case{world.WatcherEntry(), "Name", "zh_CN", "Aubade 回来时的问候"},
           Case{world.WatcherEntry(), "Name", "", "Aubade return greeting"},
       }) {
    EXPECT_EQ(LocaleKey(c.entry, c.key, c.language), c.read) << c.key << "[" << c.language << "]\n"
                                                             << FileBytes(c.entry);
  }
}

TEST(SessionRunnerLink, SomethingElseWhereTheLinkGoesIsLeftAlone) {
  RunnerWorld world("it's");
  fs::create_directories(world.Link().parent_path());
  std::ofstream(world.Link()) << "the user's own file";
  platform::TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(platform::kRunKey, false));
  EXPECT_THROW(registry.WriteString("autorun", world.Program().string()), std::exception);
  EXPECT_EQ(FileBytes(world.Link()), "the user's own file");
  EXPECT_FALSE(fs::exists(world.Entry()));
}

}  // namespace
