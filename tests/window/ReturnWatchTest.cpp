// The watcher as a process, on a session and a system bus of the test's own
// where stand-ins send logind's and the screensavers' real signals: each
// kind of return on a new date starts one morning run of the player beside
// it, detached and from the root folder, and a second return that date none;
// only the names' owners are heard; what it cannot hear it says once and
// goes on; one watcher a session; it ends with its session; and it waits
// without waking up.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QStandardPaths>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop/WatchNames.h"
#include "support/FileBytes.h"
#include "support/ReturnWorld.h"
#include "support/TestMedia.h"
#include "watch/GreetingDay.h"

namespace {

namespace fs = std::filesystem;
using System = ReturnWorld::System;

// A world with the stand-in player and a watcher in it, once it listens.
class ReturnWatch : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
      GTEST_SKIP() << "needs dbus-daemon (package dbus)";
  }
  void Start(System system = System::WithLogind) {
    world_ = std::make_unique<ReturnWorld>(AUBADE_WATCH_BINARY, "", system);
    ASSERT_TRUE(world_->Ready()) << "the buses or the stand-ins did not come up";
    watcher_ = std::make_unique<WatcherProcess>(world_->Watcher(), world_->Environment());
    ASSERT_TRUE(watcher_->AwaitLog("aubade.watch: watching")) << watcher_->Log();
  }
  std::string Today() const { return world_->Today(); }
  bool AwaitRuns(std::size_t count) {
    return testmedia::RunEventsUntil([&] { return world_->Runs().size() >= count; }, 15000);
  }

  std::unique_ptr<ReturnWorld> world_;
  std::unique_ptr<WatcherProcess> watcher_;
};

TEST_F(ReturnWatch, EachKindOfReturnOnANewDayStartsOneMorningRunAndASecondNone) {
  struct Case {
    const char* news;  // as the watcher's log names it
    std::function<void(ReturnWorld&)> away;
    const char* away_heard;
    std::function<void(ReturnWorld&)> back;
  };
  const Case cases[] = {
      {"resume", [](ReturnWorld& w) { w.Logind()->PrepareForSleep(true); }, "going to sleep",
       [](ReturnWorld& w) { w.Logind()->PrepareForSleep(false); }},
      {"unlock", [](ReturnWorld& w) { w.Logind()->LockedHint(true); }, "locked",
       [](ReturnWorld& w) { w.Logind()->Unlock(); }},
      {"unlocked", [](ReturnWorld& w) { w.Logind()->LockedHint(true); }, "locked",
       [](ReturnWorld& w) { w.Logind()->LockedHint(false); }},
      {"screensaver off", [](ReturnWorld& w) { w.FreedesktopScreenSaver().ActiveChanged(true); },
       "screensaver on", [](ReturnWorld& w) { w.FreedesktopScreenSaver().ActiveChanged(false); }},
      {"screensaver off", [](ReturnWorld& w) { w.GnomeScreenSaver().ActiveChanged(true); },
       "screensaver on", [](ReturnWorld& w) { w.GnomeScreenSaver().ActiveChanged(false); }},
  };
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(++number) + ": " + c.news);
    Start();
    world_->NoteYesterday();
    c.away(*world_);
    ASSERT_TRUE(watcher_->AwaitLog(std::string(c.away_heard) + ": not a return"))
        << watcher_->Log();
    c.back(*world_);
    ASSERT_TRUE(watcher_->AwaitLog(std::string(c.news) + ": the first return of " + Today()))
        << watcher_->Log();
    ASSERT_TRUE(AwaitRuns(1)) << watcher_->Log();
    EXPECT_EQ(ReadGreetingNote(world_->Note()), Today());

    c.back(*world_);
    ASSERT_TRUE(watcher_->AwaitLog(std::string(c.news) + ": " + Today() + " was greeted already"))
        << watcher_->Log();
    const std::vector<std::string> runs = world_->Runs();
    ASSERT_EQ(runs.size(), 1u) << watcher_->Log();
    // From the root folder, in a session of its own: the watcher's end is not the run's.
    std::istringstream run(runs[0]);
    std::string folder, session;
    run >> folder >> session;
    EXPECT_EQ(folder, "/");
    EXPECT_NE(session, SessionIdOf(watcher_->Pid()));
    EXPECT_TRUE(watcher_->Warnings().empty()) << watcher_->Log();
  }
}

// The day the watcher begins is greeted already, as its log-on greets it.
TEST_F(ReturnWatch, AReturnOnTheDayItBeganIsNoMorning) {
  Start();
  EXPECT_EQ(ReadGreetingNote(world_->Note()), Today());
  world_->Logind()->PrepareForSleep(false);
  ASSERT_TRUE(watcher_->AwaitLog("resume: " + Today() + " was greeted already")) << watcher_->Log();
  EXPECT_TRUE(world_->Runs().empty());
}

// A signal from a connection that does not own the name is never heard: the
// owner's next signal, sent after the impostor's had reached the bus, is
// heard first.
TEST_F(ReturnWatch, OnlyTheOwnerOfTheNameIsHeard) {
  Start();
  world_->NoteYesterday();
  world_->SystemPeer().Emit("/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                            "PrepareForSleep", {false});
  world_->SystemPeer().Emit(LogindStandIn::kSessionPath, "org.freedesktop.login1.Session",
                            "Unlock");
  ASSERT_TRUE(world_->SystemPeer().Flush());
  world_->Logind()->PrepareForSleep(true);
  ASSERT_TRUE(watcher_->AwaitLog("going to sleep: not a return")) << watcher_->Log();
  world_->SessionPeer().Emit("/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
                             "ActiveChanged", {false});
  world_->SessionPeer().Emit("/org/gnome/ScreenSaver", "org.gnome.ScreenSaver", "ActiveChanged",
                             {false});
  ASSERT_TRUE(world_->SessionPeer().Flush());
  world_->GnomeScreenSaver().ActiveChanged(true);
  ASSERT_TRUE(watcher_->AwaitLog("screensaver on: not a return")) << watcher_->Log();
  EXPECT_EQ(watcher_->Log().find("return of"), std::string::npos) << watcher_->Log();
  EXPECT_TRUE(world_->Runs().empty());
}

// No system bus, or no logind on it: one line on standard error says what
// goes unheard, and the screensaver still brings the morning.
TEST_F(ReturnWatch, WhatItCannotHearItSaysOnceAndGoesOn) {
  struct Case {
    System system;
    const char* said;
  };
  for (const Case& c : {Case{System::None, "no system bus"},
                        Case{System::WithoutLogind, "no logind on the system bus"}}) {
    SCOPED_TRACE(c.said);
    Start(c.system);
    const std::vector<std::string> warnings = watcher_->Warnings();
    ASSERT_EQ(warnings.size(), 1u) << watcher_->Log();
    EXPECT_EQ(warnings[0].rfind(std::string("warning aubade.watch: ") + c.said, 0), 0u)
        << warnings[0];
    world_->NoteYesterday();
    world_->FreedesktopScreenSaver().ActiveChanged(false);
    ASSERT_TRUE(watcher_->AwaitLog("screensaver off: the first return of")) << watcher_->Log();
    EXPECT_TRUE(AwaitRuns(1));
    EXPECT_EQ(watcher_->Warnings().size(), 1u) << watcher_->Log();
  }
}

TEST_F(ReturnWatch, OneWatcherASession) {
  Start();
  WatcherProcess second(world_->Watcher(), world_->Environment());
  ASSERT_TRUE(second.AwaitEnd()) << second.Log();
  EXPECT_EQ(second.ExitCode(), 0);
  EXPECT_NE(second.Log().find("another watcher runs"), std::string::npos) << second.Log();
  EXPECT_TRUE(watcher_->Running());
  EXPECT_EQ(world_->SessionPeer().OwnerProcess(platform::kWatchBusName), watcher_->Pid());
}

// The session's end is the watcher's: its bus goes, or logind removes its
// session (another session's end is not its own).
TEST_F(ReturnWatch, EndsWithItsSession) {
  Start();
  world_->Logind()->SessionRemoved("c9", "/org/freedesktop/login1/session/c9");
  world_->Logind()->PrepareForSleep(true);
  ASSERT_TRUE(watcher_->AwaitLog("going to sleep: not a return")) << watcher_->Log();
  EXPECT_TRUE(watcher_->Running());
  world_->Logind()->SessionRemoved(LogindStandIn::kSessionId, LogindStandIn::kSessionPath);
  ASSERT_TRUE(watcher_->AwaitEnd()) << watcher_->Log();
  EXPECT_EQ(watcher_->ExitCode(), 0);

  Start();
  world_->EndSession();
  ASSERT_TRUE(watcher_->AwaitEnd()) << watcher_->Log();
  EXPECT_EQ(watcher_->ExitCode(), 0);
}

// Every thread's context switches so far: each is a wake-up or a preemption.
long long ContextSwitches(qint64 pid) {
  long long total = 0;
  std::error_code error;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::istringstream status(FileBytes(task.path() / "status"));
    std::string line;
    while (std::getline(status, line))
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
          line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
        total += std::stoll(line.substr(line.find(':') + 1));
  }
  return total;
}

long long ResidentKiB(qint64 pid) {
  std::istringstream status(FileBytes("/proc/" + std::to_string(pid) + "/status"));
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stoll(line.substr(6));
  return -1;
}

// Waiting costs nothing: no thread of the watcher runs while no news comes.
// The window is AUBADE_IDLE_SECONDS long (5 by default; the benchmark's 30).
TEST_F(ReturnWatch, WaitsWithoutWakingUp) {
  Start();
  const qint64 pid = watcher_->Pid();
  // The answers to its start's calls arrive first: it has settled once a
  // second passes without a switch.
  QElapsedTimer settle;
  settle.start();
  long long last = ContextSwitches(pid);
  bool settled = false;
  ASSERT_TRUE(testmedia::RunEventsUntil(
      [&] {
        if (settled || settle.elapsed() < 1000) return settled;
        const long long now = ContextSwitches(pid);
        settled = now == last;
        last = now;
        settle.restart();
        return settled;
      },
      20000));
  const char* seconds_set = std::getenv("AUBADE_IDLE_SECONDS");
  const int seconds = seconds_set ? std::atoi(seconds_set) : 5;
  QElapsedTimer window;
  window.start();
  const long long before = ContextSwitches(pid);
  testmedia::RunEventsUntil([&] { return window.elapsed() >= seconds * 1000; },
                            seconds * 1000 + 5000);
  const long long wakeups = ContextSwitches(pid) - before;
  const double minutes = static_cast<double>(window.elapsed()) / 60000.0;
  const long long rss = ResidentKiB(pid);
  std::cout << "[ measured ] the waiting watcher: " << rss << " KiB resident, " << wakeups
            << " wake-ups in " << window.elapsed() << " ms ("
            << static_cast<double>(wakeups) / minutes << " a minute)\n";
  EXPECT_EQ(wakeups, 0);
  EXPECT_TRUE(watcher_->Running());
}

}  // namespace
