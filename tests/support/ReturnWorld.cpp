// The watcher's world and the watcher's process.
#include "support/ReturnWorld.h"

#include <ctime>
#include <fstream>
#include <sstream>

#include "support/FileBytes.h"
#include "support/TestMedia.h"
#include "watch/GreetingDay.h"

namespace fs = std::filesystem;

namespace {

// The stand-in player notes where it was started and in which session, and ends.
constexpr char kStandInPlayer[] =
    "#!/bin/sh\n"
    "printf '%s %s\\n' \"$PWD\" \"$(cut -d' ' -f6 /proc/$$/stat)\" >> \"$AUBADE_MARKER\"\n";

// The hours from UTC to a zone in which it is now between 11:00 and 12:59.
int NoonZoneOffsetHours() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  // At 03:40 UTC this gives 9, at 20:40 it gives -8, and the zone's clock reads 12:40 both times.
  // The result lies between -11 and 12.
  return 12 - utc.tm_hour;
}

}  // namespace

// folder_ has to be settled first, as Player() and Watcher() are built from it. The session bus
// already exists here, made by its member initializer.
ReturnWorld::ReturnWorld(const std::string& watcher_program, const std::string& built_player,
                         System system, int song_ms)
    : zone_offset_hours_(NoonZoneOffsetHours()) {
  if (!built_player.empty()) {
    built_ = std::make_unique<ProgramFolder>(built_player, "aubade-return-program", song_ms);
    folder_ = built_->Path();
  } else {
    folder_ = root_.Path() / "program";
    fs::create_directories(folder_);
    // The stream is a temporary that closes with this statement, so the script is whole before it
    // is made executable.
    std::ofstream(Player()) << kStandInPlayer;
    fs::permissions(Player(), fs::perms::owner_all);
  }
  fs::copy_file(watcher_program, Watcher());
  fs::permissions(Watcher(), fs::perms::owner_all);

  // With System::None the system bus, its peer and logind stay unset, so SystemPeer() must not be
  // called in such a world.
  if (system != System::None) {
    system_ = std::make_unique<SystemBus>();
    system_peer_ = std::make_unique<BusPeer>(system_->Address());
    if (system == System::WithLogind) logind_.emplace(system_->Address());
  }
  freedesktop_ = std::make_unique<ScreenSaverStandIn>(
      session_->Address(), "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver");
  gnome_ = std::make_unique<ScreenSaverStandIn>(session_->Address(), "org.gnome.ScreenSaver",
                                                "/org/gnome/ScreenSaver");
  session_peer_ = std::make_unique<BusPeer>(session_->Address());
}

bool ReturnWorld::Ready() const {
  // Parts this world was made without count as ready. After EndSession the session is gone and the
  // answer is false.
  return session_ && session_->Started() && (!system_ || system_->Started()) &&
         (!logind_ || logind_->Ready()) && freedesktop_->Ready() && gnome_->Ready();
}

QProcessEnvironment ReturnWorld::Environment(QProcessEnvironment base) const {
  base.insert("DBUS_SESSION_BUS_ADDRESS", session_ ? session_->Address() : QString());
  // Without a system bus the address names a socket that nothing creates, so a connection fails
  // instead of reaching the machine's own bus.
  base.insert("DBUS_SYSTEM_BUS_ADDRESS",
              system_ ? system_->Address()
                      : "unix:path=" + QString::fromStdString((root_.Path() / "no-bus").string()));
  base.insert("XDG_SESSION_ID", LogindStandIn::kSessionId);
  // POSIX counts a zone's offset the other way: "AUB-5" is five hours ahead.
  base.insert("TZ", QString::fromStdString("AUB" + std::to_string(-zone_offset_hours_)));
  // Note() looks under this same "data" folder; the two must change together.
  base.insert("XDG_DATA_HOME", QString::fromStdString((root_.Path() / "data").string()));
  base.insert("XDG_CONFIG_HOME", QString::fromStdString(ConfigHome().string()));
  base.insert("AUBADE_MARKER", QString::fromStdString((root_.Path() / "starts").string()));
  base.insert("QT_LOGGING_RULES", "aubade.watch.debug=true");
  // The type comes first on each line, which Warnings() relies on.
  base.insert("QT_MESSAGE_PATTERN", "%{type} %{category}: %{message}");
  return base;
}

std::string ReturnWorld::Note() const {
  return GreetingNotePath((root_.Path() / "data/aubade").string());
}

std::string ReturnWorld::DateInZone(std::time_t when) const {
  // The moment is shifted and then read as UTC, which leaves the test's own time zone alone. With
  // an offset of 9, 15:30 UTC on the 13th becomes 00:30 on the 14th.
  const std::time_t shifted = when + std::time_t{zone_offset_hours_} * 60 * 60;
  std::tm zone{};
  gmtime_r(&shifted, &zone);
  return DayText(zone.tm_year + 1900, zone.tm_mon + 1, zone.tm_mday);
}

std::string ReturnWorld::Today() const {
  return DateInZone(std::time(nullptr));
}

void ReturnWorld::NoteYesterday() const {
  // The world's zone has a fixed offset and no summer time, so 24 hours back is exactly one date
  // earlier.
  WriteGreetingNote(Note(), DateInZone(std::time(nullptr) - 24 * 60 * 60));
}

std::vector<std::string> ReturnWorld::Runs() const {
  std::vector<std::string> runs;
  std::istringstream lines(FileBytes(root_.Path() / "starts"));
  std::string line;
  while (std::getline(lines, line)) runs.push_back(line);
  return runs;
}

WatcherProcess::WatcherProcess(const fs::path& program, const QProcessEnvironment& environment) {
  process_.setProcessEnvironment(environment);
  process_.setStandardInputFile(QProcess::nullDevice());
  // A player that notes the program folder as its working folder cannot have inherited it from
  // here.
  process_.setWorkingDirectory("/");
  process_.start(QString::fromStdString(program.string()), {});
  process_.waitForStarted(5000);
}

WatcherProcess::~WatcherProcess() {
  process_.kill();
  // Waits for the killed process to be gone before process_ is destroyed.
  process_.waitForFinished(5000);
}

std::string WatcherProcess::Log() {
  // Reading empties the process's buffer, so the text is gathered in log_; standard error must be
  // read through here alone, or lines go missing.
  log_ += process_.readAllStandardError().toStdString();
  return log_;
}

bool WatcherProcess::AwaitLog(const std::string& text, int times, int timeout_ms) {
  return testmedia::RunEventsUntil(
      [&] {
        // The count covers the whole log since the start: to wait for a second occurrence of a
        // text, ask for 2 times, not for 1 again.
        const std::string log = Log();
        int found = 0;
        for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
          ++found;
        return found >= times;
      },
      timeout_ms);
}

std::vector<std::string> WatcherProcess::Warnings() {
  std::vector<std::string> warnings;
  std::istringstream lines(Log());
  std::string line;
  // Only lines of type "warning" are taken; "critical" ones are not, nor the further lines of a
  // message that spans several.
  while (std::getline(lines, line))
    if (line.rfind("warning ", 0) == 0) warnings.push_back(line);
  return warnings;
}

bool WatcherProcess::AwaitEnd(int timeout_ms) {
  // Also true at once for a process that never started.
  return testmedia::RunEventsUntil([&] { return process_.state() == QProcess::NotRunning; },
                                   timeout_ms);
}

std::string SessionIdOf(qint64 pid) {
  std::istringstream stat(FileBytes("/proc/" + std::to_string(pid) + "/stat"));
  std::string field;
  // Of "812 (aubade) S 1 812 790 ..." the sixth field is 790. The split is at blanks, so the
  // program's name must hold none.
  for (int i = 0; i < 6 && stat >> field; ++i) {
  }
  // Text with fewer than six fields leaves the stream failed, and the answer is empty.
  return stat ? field : std::string();
}
