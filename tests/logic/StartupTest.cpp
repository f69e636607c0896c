// Start-up: the unit state, the start-up mode rule, today's song, and the
// three levels at which errors are caught and shown.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/Mainform.h"
#include "platform/core/Exception.h"
#include "support/FileBytes.h"
#include "support/ProgramHarness.h"
#include "support/TestMedia.h"

namespace {

TEST(Startup, UnitStateAndStartupMode) {
  struct Case {
    const char* name;
    std::function<std::string(const std::string& folder)> cwd;
    bool startup_mode;
  };
  const std::vector<Case> cases = {
      {"own folder", [](const std::string& f) { return f.substr(0, f.size() - 1); }, false},
      {"another folder", [](const std::string&) { return std::string("/usr/share"); }, true},
      {"letter case differs",
       [](const std::string& f) {
         std::string upper = f.substr(0, f.size() - 1);
         upper[1] = 'T';  // "/tmp" -> "/Tmp"
         return upper;
       },
       true},
      {"root folder", [](const std::string&) { return std::string("/"); }, true},
  };
  for (const auto& c : cases) {
    ProgramHarness program;
    program.start_dir = c.cwd(program.Folder());
    program.Start();
    EXPECT_EQ(ExeDir, program.Folder()) << c.name;
    EXPECT_EQ(StartDir, *program.start_dir + "/") << c.name;
    EXPECT_EQ(InStartupMode(), c.startup_mode) << c.name;
  }
  ProgramHarness root;
  root.start_dir = "/";
  root.Start();
  EXPECT_EQ(StartDir, "//");
  EXPECT_EQ(ModeNames[0], "Not ready");
  EXPECT_EQ(ModeNames[6], "Open");
}

TEST(TodaysSong, FirstStartCreatesTheDefaultList) {
  ProgramHarness program;
  program.Start();
  const std::string entry = program.Folder() + "default.mp3";
  std::string expected;
  for (int i = 0; i < 7; ++i) expected += entry + "\r";
  EXPECT_EQ(FileBytes(program.ListPath()), expected);
  ASSERT_EQ(program.boxes.size(), 1u);
  EXPECT_EQ(program.boxes[0].text, "The song of today is lost!");
  EXPECT_EQ(program.boxes[0].caption, "Message");
  EXPECT_FALSE(program.boxes[0].error_icon);
  EXPECT_EQ(program.Form().ListBox1->Count(), 0);
  EXPECT_FALSE(program.Form().Timer1->Enabled());
  EXPECT_FALSE(program.Form().MediaPlayer1->isEnabled());
}

TEST(TodaysSong, DefaultTunePlaysOnEveryWeekday) {
  for (int weekday = 1; weekday <= 7; ++weekday) {
    ProgramHarness program;
    program.weekday = weekday;
    const std::string tune = program.AddMedia("default.mp3", 20000);
    program.Start();  // creates list.txt, plays the default tune
    EXPECT_TRUE(program.boxes.empty());
    EXPECT_EQ(program.Form().ListBox1->Count(), 1);
    EXPECT_EQ(program.Form().ListBox1->Item(0), tune);
  }
}

TEST(TodaysSong, TodaysLineIsPlayed) {
  ProgramHarness program;
  program.weekday = 4;  // Wednesday
  const std::string song = program.AddMedia("wednesday.wav", 3000);
  program.WriteFile("list.txt", "/x/sun\r\n/x/mon\r\n/x/tue\r\n" + song + "\r\n/x/thu\r\n");
  program.Start();
  TForm1& form = program.Form();
  EXPECT_TRUE(program.boxes.empty());
  EXPECT_EQ(form.Edit1->Text(), program.ListPath());
  EXPECT_EQ(form.Edit2->Text(), song);
  EXPECT_EQ(form.ListBox1->Count(), 1);
  EXPECT_EQ(form.ListBox1->ItemIndex(), -1);
  EXPECT_TRUE(form.Timer1->Enabled());
  EXPECT_TRUE(form.MediaPlayer1->isEnabled());
  EXPECT_EQ(program.media->log, (std::vector<std::string>{"open " + song, "play"}));
  // The window's labels wait for the first notice.
  EXPECT_EQ(form.Label1->Caption(), "Station");
  EXPECT_EQ(form.Edit5->Text(), "Edit5");
}

// Installed system-wide, the program's folder is read-only and shared: each
// user's list lives in their own config folder (made on the first start),
// and a first start's list names the installed tune.
TEST(TodaysSong, InstalledSystemWideTheListLivesInTheUsersConfigFolder) {
  for (const bool first_start : {true, false}) {
    ProgramHarness program;
    const std::string shared = program.Folder() + "usr/share/aubade";
    const std::string config = program.Folder() + "home/.config/aubade";
    std::filesystem::create_directories(shared);
    auto& s = platform::services();
    s.installed_data_dir = [shared] { return shared; };
    s.user_config_dir = [config] { return config; };
    const std::string tune = program.AddMedia(shared + "/default.mp3", 20000);
    const std::string song = program.AddMedia("song.wav", 3000);
    if (!first_start) {
      std::filesystem::create_directories(config);
      program.WriteFile(config + "/list.txt", "x\r\n" + song + "\r\n");
    }
    program.Start();
    const std::string list = config + "/list.txt";
    EXPECT_EQ(UserFilesFolder(), config + "/");
    EXPECT_EQ(program.Form().Edit1->Text(), list);
    EXPECT_TRUE(program.boxes.empty());
    if (first_start) {
      std::string expected;
      for (int i = 0; i < 7; ++i) expected += tune + "\r";
      EXPECT_EQ(FileBytes(list), expected);
    }
    EXPECT_EQ(program.media->log,
              (std::vector<std::string>{"open " + (first_start ? tune : song), "play"}));
    EXPECT_FALSE(std::filesystem::exists(program.ListPath())) << "a list beside the program";
    EXPECT_FALSE(std::filesystem::exists(shared + "/list.txt")) << "a list in the shared folder";
  }
}

// Only the log-on run's open of today's song may wait for a late sound
// server; started by hand it never waits, and no later open waits either.
TEST(TodaysSong, OnlyTheLogOnOpenMayWaitForTheSoundServer) {
  for (const bool at_log_on : {false, true}) {
    ProgramHarness program;
    const std::string song = program.AddMedia("song.wav", 3000);
    std::string list;
    for (int i = 0; i < 7; ++i) list += song + "\r\n";
    program.WriteFile("list.txt", list);
    if (at_log_on) program.start_dir = "/";
    program.Start();
    const std::vector<std::string> waited =
        at_log_on ? std::vector<std::string>{song} : std::vector<std::string>{};
    EXPECT_EQ(program.media->awaited_server, waited) << "at log-on: " << at_log_on;
    program.Form().MediaPlayer1->Open();  // the same file again, as a list click opens it
    EXPECT_EQ(program.media->awaited_server, waited) << "at log-on: " << at_log_on;
  }
}

TEST(TodaysSong, MissingEntriesAreLost) {
  struct Case {
    const char* name;
    int weekday;
    std::function<std::string(ProgramHarness&)> list;
  };
  const std::vector<Case> cases = {
      {"saturday on a five-line list", 7,
       [](ProgramHarness& p) { return "a\r\nb\r\nc\r\nd\r\n" + p.AddMedia("e", 1000) + "\r\n"; }},
      {"an entry naming a folder", 2,
       [](ProgramHarness& p) {
         mkdir((p.Folder() + "dir").c_str(), 0755);
         return "x\n" + p.Folder() + "dir\n";
       }},
      {"an empty entry", 2, [](ProgramHarness&) { return std::string("x\n\ny\n"); }},
  };
  for (const auto& c : cases) {
    ProgramHarness program;
    program.weekday = c.weekday;
    program.WriteFile("list.txt", c.list(program));
    program.Start();
    ASSERT_EQ(program.boxes.size(), 1u) << c.name;
    EXPECT_EQ(program.boxes[0].text, "The song of today is lost!") << c.name;
    EXPECT_TRUE(program.media->log.empty()) << c.name;
  }
}

TEST(TodaysSong, UnreadableListIsAnErrorAndStartUpGoesOn) {
  ProgramHarness program;
  program.mixer->controls[{platform::MixerComponent::WaveOut, platform::MixerControlType::Volume}] =
      {65535, 32767};
  program.WriteFile("list.txt", "a\r\n");
  const int writer = open(program.ListPath().c_str(), O_WRONLY);
  ASSERT_EQ(flock(writer, LOCK_EX), 0);
  program.Start();
  close(writer);
  ASSERT_EQ(program.boxes.size(), 1u);
  EXPECT_EQ(program.boxes[0].text, "Cannot open file " + program.ListPath() + ".");
  EXPECT_EQ(program.boxes[0].caption, "Aubade");
  EXPECT_TRUE(program.boxes[0].error_icon);
  // The rest of the creation handler is skipped; the window still opens.
  EXPECT_EQ(program.Form().ProgressBar1->Position(), 0);
  EXPECT_EQ(platform::Application->MainForm(), Form1);
  EXPECT_EQ(program.Form().width(), 488);
}

// A FIFO named list.txt counts as missing, and no file operation waits on
// it: the start goes on as for a list that cannot be created.
TEST(TodaysSong, ListThatIsAFifoIsLeftAloneAndStartUpGoesOn) {
  ProgramHarness program;
  ASSERT_EQ(mkfifo(program.ListPath().c_str(), 0644), 0);
  {
    const testmedia::Watchdog watchdog("the start with a FIFO for list.txt", 60000);
    program.Start();
  }
  ASSERT_EQ(program.boxes.size(), 1u);
  EXPECT_EQ(program.boxes[0].text, "The song of today is lost!");
  struct stat info {};
  EXPECT_TRUE(stat(program.ListPath().c_str(), &info) == 0 && S_ISFIFO(info.st_mode));
}

TEST(TodaysSong, UnplayableFileShowsTheEnginesText) {
  ProgramHarness program;
  program.weekday = 1;
  const std::string song = program.AddMedia("broken.mp3", 1000);
  program.media->files[song].open_error = "Could not determine type of stream";
  program.WriteFile("list.txt", song + "\n");
  program.Start();
  ASSERT_EQ(program.boxes.size(), 1u);
  EXPECT_EQ(program.boxes[0].text, "Could not determine type of stream.");
  EXPECT_EQ(program.Form().ListBox1->Count(), 0);
  EXPECT_TRUE(program.Form().Timer1->Enabled());
  EXPECT_TRUE(program.Form().MediaPlayer1->isEnabled());
  EXPECT_FALSE(program.Form().MediaPlayer1->DeviceOpen());
  // The ticks that follow wait quietly: no box each second.
  program.Tick();
  program.Tick();
  EXPECT_EQ(program.boxes.size(), 1u);
}

TEST(ErrorLevels, HandlerErrorsAreShownAndTheLoopGoesOn) {
  ProgramHarness program;
  program.Start();
  program.boxes.clear();
  // A handler that reads an entry of the empty play list: the read raises,
  // and the handler ends there; what it did before stays done.
  TForm1& form = program.Form();
  bool before = false;
  bool after = false;
  platform::RunHandler([&] {
    before = true;
    form.Edit2->SetText(form.ListBox1->Item(form.ListBox1->ItemIndex()));
    after = true;
  });
  platform::RunHandler([] { throw 42; });
  ASSERT_EQ(program.boxes.size(), 2u);
  EXPECT_TRUE(before);
  EXPECT_FALSE(after);
  EXPECT_EQ(program.boxes[0].text, "List index out of bounds (-1)");
  EXPECT_EQ(program.boxes[0].caption, "Aubade");
  EXPECT_TRUE(program.boxes[0].error_icon);
  EXPECT_EQ(program.boxes[1].text, "");
  EXPECT_TRUE(program.boxes[1].error_icon);
  // The program goes on: the next handler runs.
  program.Click(form.SpeedButton11);
  EXPECT_TRUE(Looping);
  EXPECT_EQ(program.boxes.size(), 2u);
}

}  // namespace

namespace {

// A form whose construction fails outside its creation handler.
class BrokenForm : public platform::TForm {
 public:
  BrokenForm() { throw platform::Exception("Resource not found"); }
};

TEST(ErrorLevels, ConstructionErrorIsShownAndTheEntryReturnsZero) {
  ProgramHarness program;
  platform::TApplication application;
  BrokenForm* form = nullptr;
  EXPECT_EQ(platform::RunProgram(form), 0);
  ASSERT_EQ(program.boxes.size(), 1u);
  EXPECT_EQ(program.boxes[0].text, "Resource not found.");
  EXPECT_EQ(application.MainForm(), nullptr);
}

}  // namespace
