// Today's song opened ahead of the window: the form's open takes the device
// opened ahead when it is for the same file with the same wait for the sound
// server (a failed open is told once, as its own), and in every case the
// start shows what it shows without it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Mainform.h"
#include "schedule/SongAhead.h"
#include "support/ProgramHarness.h"

namespace {

// What a start shows the user and the player's state, before and after the
// song's end.
struct Outcome {
  std::vector<std::string> boxes;
  std::string today;
  int listed = 0;
  bool timer = false;
  int mode = 0;
  int mode_after_end = 0;
  int notice_after_end = 0;
  std::vector<std::string> awaited_server;

  bool operator==(const Outcome& other) const {
    return boxes == other.boxes && today == other.today && listed == other.listed &&
           timer == other.timer && mode == other.mode && mode_after_end == other.mode_after_end &&
           notice_after_end == other.notice_after_end && awaited_server == other.awaited_server;
  }
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  out << "{boxes " << o.boxes.size() << ", today " << o.today << ", listed " << o.listed
      << ", timer " << o.timer << ", mode " << o.mode << ", after end " << o.mode_after_end << "/"
      << o.notice_after_end << ", awaited " << o.awaited_server.size() << "}";
  return out;
}

// A path as the name in the program's folder: each harness has a folder of its own.
std::string InFolder(ProgramHarness& program, const std::string& path) {
  return path.rfind(program.Folder(), 0) == 0 ? path.substr(program.Folder().size()) : path;
}

Outcome StartAndObserve(ProgramHarness& program) {
  program.Start();
  TForm1& form = program.Form();
  Outcome outcome;
  for (const Box& box : program.boxes) outcome.boxes.push_back(box.text);
  outcome.today = InFolder(program, form.Edit2->Text());
  outcome.listed = form.ListBox1->Count();
  outcome.timer = form.Timer1->Enabled();
  outcome.mode = form.MediaPlayer1->Mode();
  program.AdvanceMs(5000);
  outcome.mode_after_end = form.MediaPlayer1->Mode();
  outcome.notice_after_end = static_cast<int>(form.MediaPlayer1->NotifyValue());
  for (const std::string& path : program.media->awaited_server)
    outcome.awaited_server.push_back(InFolder(program, path));
  return outcome;
}

struct Case {
  const char* name;
  // Writes the list and the files; returns the song opened ahead (by default
  // what TodaysSongAhead finds).
  std::function<void(ProgramHarness&)> setup;
  std::function<std::optional<platform::SongAhead>(ProgramHarness&)> ahead;
  // The scripted devices' log of the start with the song opened ahead.
  std::function<std::vector<std::string>(ProgramHarness&)> log;
};

std::string Song(ProgramHarness& program) {
  return program.Folder() + "song.wav";
}

void ListSong(ProgramHarness& program, const std::string& name) {
  const std::string path = program.Folder() + name;
  std::string list;
  for (int day = 0; day < 7; ++day) list += path + "\r\n";
  program.WriteFile("list.txt", list);
}

void TodaysSong(ProgramHarness& program) {
  program.AddMedia("song.wav", 3000);
  ListSong(program, "song.wav");
}

std::optional<platform::SongAhead> FoundAhead(ProgramHarness&) {
  return TodaysSongAhead();
}

TEST(SongAhead, TheFormTakesTheSongOpenedAheadOnlyWhenItMatches) {
  const auto open_play = [](const std::string& path) {
    return std::vector<std::string>{"open " + path, "play"};
  };
  const std::vector<Case> cases = {
      {"today's song", TodaysSong, FoundAhead,
       [&](ProgramHarness& p) { return open_play(Song(p)); }},
      {"today's song at log-on",
       [](ProgramHarness& p) {
         TodaysSong(p);
         p.start_dir = "/";
       },
       FoundAhead, [&](ProgramHarness& p) { return open_play(Song(p)); }},
      {"no list yet", [](ProgramHarness&) {}, FoundAhead,
       [](ProgramHarness&) { return std::vector<std::string>{}; }},
      {"today's file is gone", [](ProgramHarness& p) { ListSong(p, "gone.wav"); }, FoundAhead,
       [](ProgramHarness&) { return std::vector<std::string>{}; }},
      {"the open fails",
       [](ProgramHarness& p) {
         TodaysSong(p);
         p.media->files[Song(p)].open_error = "The file is damaged.";
       },
       FoundAhead, [](ProgramHarness& p) { return std::vector<std::string>{"open " + Song(p)}; }},
      {"today's file has video",
       [](ProgramHarness& p) {
         TodaysSong(p);
         p.media->files[Song(p)].has_video = true;
       },
       FoundAhead,
       [](ProgramHarness& p) {
         return std::vector<std::string>{"open " + Song(p), "close", "open " + Song(p), "play"};
       }},
      {"the list named another file when it was read ahead",
       [](ProgramHarness& p) {
         TodaysSong(p);
         p.AddMedia("other.wav", 3000);
       },
       [](ProgramHarness& p) {
         return std::optional<platform::SongAhead>({p.Folder() + "other.wav", false});
       },
       [&](ProgramHarness& p) {
         auto log = open_play(p.Folder() + "other.wav");
         log.push_back("close");
         for (const auto& entry : open_play(Song(p))) log.push_back(entry);
         return log;
       }},
      {"opened ahead without the log-on run's wait for the sound server",
       [](ProgramHarness& p) {
         TodaysSong(p);
         p.start_dir = "/";
       },
       [](ProgramHarness& p) {
         return std::optional<platform::SongAhead>({Song(p), false});
       },
       [&](ProgramHarness& p) {
         auto log = open_play(Song(p));
         log.push_back("close");
         for (const auto& entry : open_play(Song(p))) log.push_back(entry);
         return log;
       }},
  };
  for (const Case& c : cases) {
    ProgramHarness plain;
    c.setup(plain);
    const Outcome expected = StartAndObserve(plain);

    ProgramHarness ahead;
    c.setup(ahead);
    ahead.song_ahead = [&] { return c.ahead(ahead); };
    const Outcome outcome = StartAndObserve(ahead);
    EXPECT_EQ(outcome, expected) << c.name;
    std::vector<std::string> log = ahead.media->log;
    EXPECT_EQ(log, c.log(ahead)) << c.name;
  }
}

}  // namespace
