// The log-on entry store, shaped as the registry object the program's handlers
// use. Log-on entries here are per-user XDG autostart entries: the Run key is
// the user's autostart folder and a value is a desktop entry file in it.
#pragma once

#include <optional>
#include <string>

#include "platform/core/TextMarks.h"

namespace platform {

// The key whose values are the log-on entries.
inline constexpr char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
// The value of the watcher's log-on entry, which greets the user's return to
// the computer; its file is "aubade-watch.desktop". Any other value is an
// entry of the player's.
inline constexpr char kWatcherValue[] = "aubade-watch";

// The error text of a value that could not be written, its name filling %1.
inline constexpr const char* kSetDataFailure =
    TranslateLater("Errors", "Failed to set data for '%1'");

// The program's two kinds of log-on entry: the player's morning run, and the
// watcher that waits for the user's return.
enum class EntryKind { Player, Watcher };

enum class RootKey { CurrentUser, LocalMachine };

class TRegistry {
 public:
  TRegistry();  // root CurrentUser, no key open
  ~TRegistry();
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  void SetRootKey(RootKey root);
  // Opens the key. The Run key maps to the autostart folder, created when
  // missing; false when it cannot be opened or created, or for any other key.
  bool OpenKey(const std::string& key, bool can_create);
  // Writes the value as a log-on entry starting the program at `data`; empty
  // data leaves a disabled entry that starts nothing. Where the program's path
  // holds characters that session runners mishandle, the entry starts it by a
  // plain-named link (ProgramLinkPath of its kind) made to point at it. The
  // entry is "<name>.desktop" unless another program's entry holds that name,
  // in the user's folder or system-wide (which the user's would override or
  // hide): then a player's entry is "aubade.desktop", and the watcher's is
  // not written. An entry the program wrote before under the name not chosen
  // goes, so one entry of the player's is left. Another program's entry is
  // never changed or hidden. Throws ERegistryException(kSetDataFailure, for
  // `name`) when it cannot be written.
  void WriteString(const std::string& name, const std::string& data);
  void CloseKey();

 private:
  static std::optional<std::string> ProgramToStart(const std::string& data, EntryKind kind);

  RootKey root_ = RootKey::CurrentUser;
  std::string open_folder_;  // empty while no key is open
};

// The link a log-on entry names when the program's own path will not do:
// "aubade" (the watcher's: "aubade-watch") in the program's folder of the
// user's data home.
std::string ProgramLinkPath(EntryKind kind = EntryKind::Player);

// The desktop entry text that starts `program_path` at log-on, with the path
// quoted and escaped by the Desktop Entry rules; empty path: a disabled entry.
// All carry a key of the program's own that tells them from other entries.
std::string AutostartEntryText(const std::string& program_path, EntryKind kind = EntryKind::Player);

}  // namespace platform
