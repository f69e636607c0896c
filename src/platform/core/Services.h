// The layer's services: everything the program learns from or asks of the
// desktop outside its own window. Production fills them with the real thing;
// a test replaces any of them (answer the boxes, set today's date, open
// scripted devices) and runs the program as it is.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/TimerEngine.h"

namespace platform {

class MediaDevice;
class Mixer;
class PlayerRemote;
class TForm;

enum class BoxIcon { None, Error };

// One modal box with a single OK button.
struct MessageBoxRequest {
  std::string text;
  std::string caption;
  BoxIcon icon = BoxIcon::None;
  TForm* owner = nullptr;  // the owning window, or null
};

// One showing of the open-files dialog.
struct OpenFilesRequest {
  std::string title;
  std::vector<std::pair<std::string, std::string>> filters;  // shown text, pattern
  int filter_index = 1;                                      // 1-based, as the form sets it
  bool allow_multi_select = false;
  bool file_must_exist = false;
  bool hide_read_only = true;
  bool enable_sizing = true;
  TForm* owner = nullptr;  // the owning window, or null
};

// What the player that holds the session answers when a later start hands
// over to it.
struct SessionPlayerCalls {
  // Files for the play list, as file: URIs (and whatever else the start was
  // given, for the player to refuse aloud).
  std::function<void(const std::vector<std::string>& uris)> open;
  // The window comes to the front: for every later start, before its files.
  std::function<void()> activate;
};

// A local calendar date.
struct LocalDate {
  int year = 0;
  int month = 0;    // 1 to 12
  int day = 0;      // 1 to 31
  int weekday = 0;  // 1 = Sunday ... 7 = Saturday
};

// The local calendar date of the moment `when`.
LocalDate LocalDateOf(std::time_t when);

struct Services {
  std::function<std::string()> program_path;  // the running program's real path
  std::function<std::string()> current_dir;   // the process's current directory
  // Today's local date, read once a start: its weekday names today's song,
  // and the date is noted as greeted once that song plays.
  std::function<LocalDate()> today;
  std::function<void(const MessageBoxRequest&)> message_box;
  // The picked files as full paths, or nothing when the user cancelled.
  std::function<std::optional<std::vector<std::string>>(const OpenFilesRequest&)> open_files;
  std::function<std::unique_ptr<MediaDevice>()> new_media_device;
  // The mixer of the given device number, or null when it cannot be opened.
  std::function<std::unique_ptr<Mixer>(int device)> open_mixer;
  std::function<std::string()> autostart_dir;  // where log-on entries live
  // The system-wide autostart folders, whose entries the user's folder
  // overrides or hides by name.
  std::function<std::vector<std::string>()> system_autostart_dirs;
  std::function<std::string()> user_data_dir;  // the program's folder in the user's data home
  // The program's folder in the user's config home.
  std::function<std::string()> user_config_dir;
  // The read-only folder of the program's shared files (its tune) when it is
  // installed system-wide, as a distribution package puts it; empty for a
  // copy in a folder of the user's own, which keeps its files beside itself.
  std::function<std::string()> installed_data_dir;
  std::function<std::int64_t()> monotonic_ms;  // a clock that only moves on
  TimerFactory new_timer;                      // the repeating timers of the controls
  // Puts the player where the desktop's media controls reach it (the session
  // bus); the publication lives as long as the remote.
  std::function<void(PlayerRemote&)> publish_media_controls;
  // The arguments the program was started with, after the toolkit took its
  // own options out: each one the bytes it was given.
  std::function<std::vector<std::string>()> start_arguments;
  // One player window a session. Either this process becomes the session's
  // player, which later starts hand over to (`calls` answers them), and the
  // result is false; or another process is the player already: it is handed
  // `uris` (none: its window is only brought to the front) and the result is
  // true. Without a session bus every process is a player of its own: false.
  std::function<bool(const std::vector<std::string>& uris, SessionPlayerCalls calls)>
      claim_session_player;
  // Starts the watcher that greets the user's return to the computer (the
  // program file given), detached, from another folder; a second one in a
  // session ends by itself.
  std::function<void(const std::string& watcher)> start_return_watch;
  // Asks a running watcher of this session to end.
  std::function<void()> stop_return_watch;
};

// The services in force: the runtime puts the production ones in place at
// start (runtime/ProductionServices.h); a test puts its own.
Services& services();

}  // namespace platform
