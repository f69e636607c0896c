// The built program in the desktop's language: under a German locale its
// window, a screen reader's names, a box and Qt's own file dialog are German,
// so are the error boxes of a failure (whose log lines stay English), and a
// morning run still plays and closes; LANGUAGE's list comes first; a language
// the program does not speak is English, without a word about it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/CompiledLocale.h"
#include "support/ProgramFolder.h"
#include "support/ProgramWindow.h"
#include "support/SessionBus.h"
#include "support/Shell.h"
#include "support/TestFolder.h"
#include "support/TestMedia.h"

namespace {

const std::string kPython = "/usr/bin/python3";
const std::string kWalker = std::string(AUBADE_SOURCE_DIR) + "/tests/window/atspi-walk.py";

std::string LauncherPath() {
  for (const char* path :
       {"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"})
    if (std::filesystem::exists(path)) return path;
  return ShellOutput("command -v at-spi-bus-launcher | tr -d '\\n'");
}

// "role<TAB>name" for every accessible object, one a line, as the walker reads them.
bool Holds(const std::string& dump, const std::string& role, const std::string& name) {
  std::istringstream lines(dump);
  std::string line;
  while (std::getline(lines, line))
    if (line.rfind(role + "\t" + name + "\t", 0) == 0) return true;
  return false;
}

class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") || QGuiApplication::platformName() != "xcb")
      GTEST_SKIP() << "needs an X display (the test command starts Xvfb)";
    if (LauncherPath().empty() ||
        ShellOutput(kPython + " -c 'import pyatspi' 2>&1 && echo ok") != "ok\n")
      GTEST_SKIP() << "needs at-spi2-core and python3-pyatspi (scripts/install-deps.sh)";
    ASSERT_TRUE(bus_.Started()) << "dbus-daemon did not start";
    launcher_.setProcessEnvironment(bus_.Environment());
    launcher_.setStandardInputFile(QProcess::nullDevice());
    launcher_.start(QString::fromStdString(LauncherPath()), {"--launch-immediately"});
    ASSERT_TRUE(launcher_.waitForStarted(5000));
  }
  void TearDown() override {
    program_.kill();
    program_.waitForFinished(5000);
    launcher_.terminate();
    if (!launcher_.waitForFinished(5000)) launcher_.kill();
    launcher_.waitForFinished(5000);
  }
  // Starts the program in `cwd` with only the locale variables given, its
  // config home a folder of the test's own, accessibility on.
  void Start(const ProgramFolder& folder, const std::string& cwd,
             const std::vector<std::pair<QString, QString>>& locale,
             const QStringList& arguments = {}) {
    QProcessEnvironment environment = bus_.Environment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) environment.remove(name);
    for (const auto& [name, value] : locale) environment.insert(name, value);
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config_.Path().string()));
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    ASSERT_TRUE(StartProgram(program_, folder.Program().string(), cwd, environment, arguments));
  }
  std::string Dump() {
    return bus_.Run(kPython + " " + kWalker + " " + std::to_string(program_.processId()) +
                    " dump 2>&1");
  }
  std::string Press(const std::string& name) {
    return bus_.Run(kPython + " " + kWalker + " " + std::to_string(program_.processId()) +
                    " press '" + name + "' 2>&1");
  }
  // The accessible tree once it holds `role` `name`; empty after 20 s.
  std::string AwaitTreeWith(const std::string& role, const std::string& name) {
    std::string dump;
    const bool found =
        testmedia::RunEventsUntil([&] { return Holds(dump = Dump(), role, name); }, 20000);
    return found ? dump : dump + "\n(no " + role + " \"" + name + "\" in the tree above)";
  }

  SessionBus bus_;
  TestFolder config_{"aubade-language-config"};
  QProcess launcher_;
  QProcess program_;
};

TEST_F(LanguageTest, UnderAGermanLocaleTheWindowItsNamesAndQtsDialogAreGerman) {
  ProgramFolder folder(AUBADE_BINARY, "aubade-language", 30000);
  Start(folder, folder.Path().string(), {{"LANG", "de_DE.UTF-8"}});
  ASSERT_FALSE(AwaitProgramWindow(program_).empty());
  // The status line's caption, the navigation's captions (which a screen
  // reader reads as their names), the player's buttons and the controls' names.
  std::string dump = AwaitTreeWith("push button", "Stopp");
  const std::vector<std::pair<std::string, std::string>> german = {
      {"label", "Status"},           {"push button", "Menü"},       {"push button", "Musikliste"},
      {"push button", "Wiedergabe"}, {"push button", "Stopp"},      {"push button", "Beenden"},
      {"list", "Wiedergabeliste"},   {"progress bar", "Lautstärke"}};
  for (const auto& [role, name] : german)
    EXPECT_TRUE(Holds(dump, role, name)) << role << " \"" << name << "\"\n" << dump;
  // The notebook's pages by their German captions.
  EXPECT_EQ(Press("Menü"), "");
  dump = AwaitTreeWith("page tab", "Einstellungen");
  EXPECT_TRUE(Holds(dump, "page tab", "Datei")) << dump;
  EXPECT_TRUE(Holds(dump, "page tab", "Hilfe")) << dump;
  // Qt's own file dialog speaks German too (qt6-translations-l10n).
  EXPECT_EQ(Press("Mediendateien laden"), "");
  dump = AwaitTreeWith("push button", "Abbrechen");
  EXPECT_TRUE(Holds(dump, "push button", "Abbrechen")) << dump;
}

// A box in German: a morning run whose song is gone says so, and its caption too.
TEST_F(LanguageTest, AGermanMorningRunTellsOfALostSongInGerman) {
  ProgramFolder folder(AUBADE_BINARY, "aubade-language", 1500);
  std::filesystem::remove(folder.Song());
  Start(folder, "/", {{"LANG", "de_DE.UTF-8"}});
  const std::string dump = AwaitTreeWith("label", "Das Lied des Tages fehlt!");
  EXPECT_TRUE(Holds(dump, "label", "Das Lied des Tages fehlt!")) << dump;
  EXPECT_TRUE(Holds(dump, "alert", "Meldung")) << dump;
}

TEST_F(LanguageTest, LanguageListsComeFirstAndAnUnknownLanguageIsEnglishSilently) {
  struct Case {
    std::vector<std::pair<QString, QString>> locale;
    const char* play;  // the player's Play button, as a screen reader names it
  };
  const std::vector<Case> cases = {
      {{{"LANGUAGE", "fr:de"}, {"LANG", "de_DE.UTF-8"}}, "Lecture"},
      {{{"LANG", "xx_YY.UTF-8"}}, "Play"},
  };
  for (const Case& c : cases) {
    ProgramFolder folder(AUBADE_BINARY, "aubade-language", 30000);
    Start(folder, folder.Path().string(), c.locale);
    ASSERT_FALSE(AwaitProgramWindow(program_).empty());
    const std::string dump = AwaitTreeWith("push button", c.play);
    EXPECT_TRUE(Holds(dump, "push button", c.play)) << c.play << "\n" << dump;
    program_.terminate();
    ASSERT_TRUE(program_.waitForFinished(10000));
    // Nothing said about the language, nor anything else of the program's.
    const std::string standard_error = program_.readAllStandardError().toStdString();
    EXPECT_EQ(standard_error.find("aubade."), std::string::npos) << standard_error;
    EXPECT_EQ(standard_error.find("xx"), std::string::npos) << standard_error;
  }
}

// A failure the layer raises is told in German in its error box, and in
// English on standard error: a folder handed over as a song, and a weekday
// list that cannot be read (a folder in its place: the start plays the
// default tune, and looking the list over fails). The C library has the German locale (compiled
// for the test where the machine has not generated it), so its reason too
// would be German but for the log's own English.
TEST_F(LanguageTest, AFailuresBoxIsGermanAndItsLogLineEnglish) {
  const std::string locales = CompiledLocaleFolder("de_DE.UTF-8");
  struct Case {
    const char* name;
    bool list_unreadable;
    bool folder_handed_over;
    std::vector<std::string> presses;  // through AT-SPI, after the start
    std::string box;                   // the error box's text
    std::string logged;                // on standard error
  };
  for (const Case& c : {
           Case{"a folder handed over",
                false,
                true,
                {},
                "Keine reguläre Datei.",
                "could not open %1: not a regular file"},
           // Looked over on the Setup page ("Look over the setup").
           Case{"an unreadable weekday list",
                true,
                false,
                {"Menü", "Liste zeigen"},
                "Die Datei %1 kann nicht geöffnet werden.",
                "could not read %1: Invalid argument"},
       }) {
    SCOPED_TRACE(c.name);
    ProgramFolder folder(AUBADE_BINARY, "aubade-language", 30000);
    const std::string list = (folder.Path() / "list.txt").string();
    const std::string songs = (folder.Path() / "songs").string();
    std::filesystem::remove(list);  // made again at the start, or a folder in its place
    std::filesystem::create_directory(c.list_unreadable ? list : songs);
    const std::string named = c.list_unreadable ? list : songs;
    std::vector<std::pair<QString, QString>> locale = {{"LANG", "de_DE.UTF-8"}};
    if (!locales.empty()) locale.emplace_back("LOCPATH", QString::fromStdString(locales));
    Start(folder, folder.Path().string(), locale,
          c.folder_handed_over ? QStringList{QString::fromStdString(songs)} : QStringList{});
    const std::string box = QString::fromStdString(c.box)
                                .replace(QStringLiteral("%1"), QString::fromStdString(named))
                                .toStdString();
    for (const std::string& name : c.presses) {
      AwaitTreeWith("push button", name);
      EXPECT_EQ(Press(name), "") << name;
    }
    const std::string dump = AwaitTreeWith("label", box);
    EXPECT_TRUE(Holds(dump, "label", box)) << dump;
    program_.terminate();
    ASSERT_TRUE(program_.waitForFinished(10000));
    const std::string standard_error = program_.readAllStandardError().toStdString();
    const std::string logged = QString::fromStdString(c.logged)
                                   .replace(QStringLiteral("%1"), QString::fromStdString(named))
                                   .toStdString();
    EXPECT_NE(standard_error.find(logged), std::string::npos) << standard_error;
  }
}

// The morning run in German still plays today's song and closes after it.
TEST_F(LanguageTest, AGermanMorningRunPlaysAndCloses) {
  ProgramFolder folder(AUBADE_BINARY, "aubade-language", 1500);
  Start(folder, "/", {{"LANG", "de_DE.UTF-8"}});
  ASSERT_FALSE(AwaitProgramWindow(program_).empty());
  ASSERT_TRUE(program_.waitForFinished(15000)) << "did not close itself";
  EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program_.exitCode(), 0);
  const std::string standard_error = program_.readAllStandardError().toStdString();
  EXPECT_EQ(standard_error.find("aubade."), std::string::npos) << standard_error;
}

}  // namespace
