// The production services: the real program path, directory, date, boxes,
// file dialog, media devices, mixer, autostart folders, the user's folders,
// the installed data folder, timers, the desktop's media controls, the
// session's one player and the watcher's start and end.
#include "platform/runtime/ProductionServices.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/controls/EventLoopTimer.h"
#include "platform/controls/Form.h"
#include "platform/core/Files.h"
#include "platform/core/Launch.h"
#include "platform/core/Logging.h"
#include "platform/core/Places.h"
#include "platform/core/QtText.h"
#include "platform/core/SystemWords.h"
#include "platform/desktop/Mpris.h"
#include "platform/desktop/SessionPlayer.h"
#include "platform/desktop/WatchQuit.h"
#include "platform/media/MediaDevice.h"
#include "platform/media/PlaybinDevice.h"
#include "platform/mixer/Mixer.h"
#include "platform/mixer/SystemMixer.h"

namespace platform {

namespace {

LocalDate Today() {
  return LocalDateOf(std::time(nullptr));
}

void ShowBox(const MessageBoxRequest& request) {
  QMessageBox box(request.icon == BoxIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  TextFromBytes(request.caption), TextFromBytes(request.text), QMessageBox::Ok,
                  request.owner);
  box.exec();
}

// "*.*" shows every file, also those without a dot, as on the original desktop.
QString QtPattern(const std::string& pattern) {
  return pattern == "*.*" ? QStringLiteral("*") : TextFromBytes(pattern);
}

std::optional<std::vector<std::string>> PickFiles(const OpenFilesRequest& request) {
  QFileDialog dialog(request.owner, TextFromBytes(request.title));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setFileMode(request.allow_multi_select ? QFileDialog::ExistingFiles
                                                : QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  QStringList filters;
  for (const auto& [shown, pattern] : request.filters)
    filters << TextFromBytes(shown) + " (" + QtPattern(pattern) + ")";
  dialog.setNameFilters(filters);
  if (request.filter_index >= 1 && request.filter_index <= filters.size())
    dialog.selectNameFilter(filters.at(request.filter_index - 1));
  dialog.setDirectory(QDir::current());
  if (!request.enable_sizing) dialog.setSizeGripEnabled(false);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  std::vector<std::string> picked;
  for (const QString& file : dialog.selectedFiles())
    picked.push_back(QFile::encodeName(file).toStdString());
  return picked;
}

std::int64_t MonotonicMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string AutostartDir() {
  return XdgBaseFolder("XDG_CONFIG_HOME", ".config") + "/autostart";
}

// The autostart folders of XDG_CONFIG_DIRS (by default /etc/xdg); relative
// entries are ignored, as the base directory rules say.
std::vector<std::string> SystemAutostartDirs() {
  const char* set = std::getenv("XDG_CONFIG_DIRS");
  const std::string list = set && *set ? set : "/etc/xdg";
  std::vector<std::string> folders;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(':', start), list.size());
    const std::string folder = list.substr(start, end - start);
    if (!folder.empty() && folder.front() == '/') folders.push_back(folder + "/autostart");
    start = end + 1;
  }
  return folders;
}

void StartWatcher(const std::string& watcher) {
  // From the root folder, as the session starts it: the watcher's own
  // folder means nothing to it.
  if (!StartDetached(watcher, "/"))
    qCWarning(WatchLog, "could not start the watcher %s: %s", watcher.c_str(),
              EnglishReason(errno).c_str());
}

std::string UserConfigDir() {
  return XdgBaseFolder("XDG_CONFIG_HOME", ".config") + "/aubade";
}

// A build for a system-wide install names the folder its tune is installed
// in (CMake's AUBADE_PACKAGED); any other build keeps its files beside itself.
#ifndef AUBADE_INSTALLED_DATA_DIR
#define AUBADE_INSTALLED_DATA_DIR ""
#endif

std::string InstalledDataDir() {
  return AUBADE_INSTALLED_DATA_DIR;
}

}  // namespace

Services ProductionServices() {
  Services s;
  s.program_path = RunningProgramPath;
  s.current_dir = GetCurrentDir;
  s.today = Today;
  s.message_box = ShowBox;
  s.open_files = PickFiles;
  s.new_media_device = NewPlaybinDevice;
  s.open_mixer = OpenSystemMixer;
  s.autostart_dir = AutostartDir;
  s.system_autostart_dirs = SystemAutostartDirs;
  s.user_data_dir = UserDataFolder;
  s.user_config_dir = UserConfigDir;
  s.installed_data_dir = InstalledDataDir;
  s.monotonic_ms = MonotonicMs;
  s.new_timer = NewEventLoopTimer;
  s.publish_media_controls = PublishOnSessionBus;
  // The runtime puts the arguments in once the toolkit has taken its own.
  s.start_arguments = [] { return std::vector<std::string>(); };
  s.claim_session_player = ClaimSessionPlayer;
  s.start_return_watch = StartWatcher;
  s.stop_return_watch = AskReturnWatchToEnd;
  return s;
}

}  // namespace platform
