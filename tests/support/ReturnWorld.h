// The watcher's world for a test: a program folder with the watcher and,
// beside it, the player (the built one, or a stand-in that notes each start),
// the user's data and config homes, a session and a system bus of the test's
// own with logind and both screensavers standing in, and the watcher run as
// a process whose log the test reads. The watcher and the player run in a
// time zone of the world's own where it is now about noon: the watcher greets
// no return in the night, and the tests must not hang on the hour they run at.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/DesktopStandIns.h"
#include "support/ProgramFolder.h"
#include "support/SessionBus.h"
#include "support/SystemBus.h"
#include "support/TestFolder.h"

class ReturnWorld {
 public:
  enum class System { WithLogind, WithoutLogind, None };

  // The watcher is a copy of `watcher_program`; the player a copy of
  // `built_player` with a list naming a song of `song_ms` for every day, or,
  // when that is empty, the stand-in.
  explicit ReturnWorld(const std::string& watcher_program, const std::string& built_player = "",
                       System system = System::WithLogind, int song_ms = 2000);

  // True once the buses run and the stand-ins hold their names.
  bool Ready() const;
  // What the watcher and the player it starts run with; `base` gives the
  // rest (the sound server's runtime folder, say).
  QProcessEnvironment Environment(
      QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;

  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path Watcher() const { return folder_ / "aubade-watch"; }
  std::filesystem::path Player() const { return folder_ / "aubade"; }
  std::filesystem::path ConfigHome() const { return root_.Path() / "config"; }
  std::string Note() const;
  // Today's date in the world's time zone, as the watcher and the player see it.
  std::string Today() const;
  // Makes today a new date: the note says the last greeting was yesterday.
  void NoteYesterday() const;
  // The stand-in player's starts so far, one line each: its working folder
  // and its session id.
  std::vector<std::string> Runs() const;

  SessionBus& Session() { return *session_; }
  // Ends the session bus, as a log-out does.
  void EndSession() { session_.reset(); }
  std::optional<LogindStandIn>& Logind() { return logind_; }
  ScreenSaverStandIn& FreedesktopScreenSaver() { return *freedesktop_; }
  ScreenSaverStandIn& GnomeScreenSaver() { return *gnome_; }
  // A peer on each bus that owns no name.
  BusPeer& SessionPeer() { return *session_peer_; }
  BusPeer& SystemPeer() { return *system_peer_; }

 private:
  // The date, as the note writes it, of a moment in the world's time zone.
  std::string DateInZone(std::time_t when) const;

  TestFolder root_{"aubade-return"};
  int zone_offset_hours_ = 0;  // the world's time zone, ahead of UTC
  std::unique_ptr<ProgramFolder> built_;
  std::filesystem::path folder_;
  std::unique_ptr<SessionBus> session_ = std::make_unique<SessionBus>();
  std::unique_ptr<SystemBus> system_;
  std::optional<LogindStandIn> logind_;
  std::unique_ptr<ScreenSaverStandIn> freedesktop_;
  std::unique_ptr<ScreenSaverStandIn> gnome_;
  std::unique_ptr<BusPeer> session_peer_;
  std::unique_ptr<BusPeer> system_peer_;
};

// The watcher as a process of the test's: its standard error, where each log
// line reads "<type> <category>: <text>", is kept as it comes.
class WatcherProcess {
 public:
  WatcherProcess(const std::filesystem::path& program, const QProcessEnvironment& environment);
  ~WatcherProcess();

  // Everything it wrote so far.
  std::string Log();
  // True once the log holds `text` at least `times` times; waits up to `timeout_ms`.
  bool AwaitLog(const std::string& text, int times = 1, int timeout_ms = 15000);
  // Its warning lines (the faults it reports by default).
  std::vector<std::string> Warnings();
  bool AwaitEnd(int timeout_ms = 15000);
  bool Running() const { return process_.state() == QProcess::Running; }
  int ExitCode() const { return process_.exitCode(); }
  qint64 Pid() const { return process_.processId(); }

 private:
  QProcess process_;
  std::string log_;
};

// The session id of a process (field 6 of /proc/PID/stat), or empty.
std::string SessionIdOf(qint64 pid);
