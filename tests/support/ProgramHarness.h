// Runs the program as it is, with the layer's services swapped: a temporary
// program folder, a chosen weekday, recorded and answered boxes, picked files,
// scripted media devices and a scripted mixer.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "platform/controls/Application.h"
#include "platform/core/Services.h"
#include "platform/desktop/PlayerRemote.h"
#include "support/ManualTimers.h"
#include "support/ScriptedDevice.h"
#include "support/ScriptedMixer.h"
#include "support/TestFolder.h"

struct Box {
  std::string text;
  std::string caption;
  bool error_icon = false;
};

class ProgramHarness {
 public:
  ProgramHarness();
  ~ProgramHarness();

  // The program's folder (ends in "/"), with the program file "aubade" in it.
  const std::string& Folder() const { return folder_; }
  std::string ListPath() const { return folder_ + "list.txt"; }
  // Writes a file in the program folder (or at an absolute path) and returns its path.
  std::string WriteFile(const std::string& name, const std::string& bytes) const;
  // A media file the scripted device can play, written to the folder.
  std::string AddMedia(const std::string& name, std::int64_t length_ms);

  // Set before Start.
  // Today: noon on the day of this weekday (1 = Sunday) in the week of
  // Sunday 2026-12-13, unless the wall clock's moment `now` is set.
  int weekday = 2;
  std::optional<std::time_t> now;
  std::optional<std::string> start_dir;  // current directory; default: the program folder
  std::function<void(const Box&)> on_box;
  // Shows every box as the program does, modal over the form, and answers it
  // with the Enter key once it has the focus, as a user would: the focus
  // leaves the form's controls meanwhile.
  bool modal_boxes = false;
  std::vector<std::vector<std::string>> picks;  // answers of the file dialog, in turn
  std::vector<std::string> arguments;           // the start's arguments, after Qt's own
  // Another process is the session's player already: a claim hands over to it.
  bool player_running = false;

  // Unit start-up, then (unless the start handed over to the session's
  // player) the form's creation, as the program entry does.
  void Start();
  TForm1& Form() { return *Form1; }

  // The program ends as at exit: the form goes and the unit's finish runs.
  // The folder and the services stay, for the test to look at what is left.
  void Finish();

  // Lets queued notices and device ends run.
  void Settle();
  // Advances the scripted clock, then lets notices run.
  void AdvanceMs(std::int64_t ms);
  // One tick of every running timer (Timer1), as the timer service delivers it.
  void Tick();
  // Real one-second timers on the event loop, and the real clock, in place of
  // the test's ticks and scripted time.
  void UseRealTimers();
  // Clicks a control as a user does (through its event, under protection).
  void Click(TObject* control);

  std::vector<Box> boxes;
  std::vector<platform::OpenFilesRequest> dialogs;
  // The URIs of each claim of the session's player the program made.
  std::vector<std::vector<std::string>> claims;
  // The answers of the claim that made this start the session's player, as
  // a later start's hand-over would call them.
  platform::SessionPlayerCalls session_player;
  bool handed_over = false;  // Start ended there: the running player took it
  // The player as the desktop's media controls reach it (no bus in tests).
  platform::PlayerRemote* remote = nullptr;
  // The watcher as the program started it (each start's program file) and
  // asked it to end (the times asked); nothing runs.
  std::vector<std::string> watch_starts;
  int watch_stops = 0;
  std::shared_ptr<platform::ScriptedMedia> media = std::make_shared<platform::ScriptedMedia>();
  std::shared_ptr<platform::ScriptedMixerState> mixer =
      std::make_shared<platform::ScriptedMixerState>();

 private:
  TestFolder scratch_{"aubade-test"};
  std::string folder_ = scratch_.Path().string() + "/";
  ManualTimers timers_;
  platform::Services saved_;
  std::unique_ptr<platform::TApplication> application_;
  bool finished_ = false;
};
