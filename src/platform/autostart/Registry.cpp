// The log-on entry store on XDG autostart: the Run key is the user's autostart
// folder, a value is the desktop entry "<name>.desktop" in it.
#include "platform/autostart/Registry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QUtf8StringView>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/Files.h"
#include "platform/core/Logging.h"
#include "platform/core/Services.h"
#include "platform/core/SystemWords.h"
#include "platform/language/Language.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// Makes the folder when missing (with its parents) and checks that it can be listed.
bool ReadyFolder(const std::string& folder, bool can_create) {
  if (folder.empty()) return false;
  std::error_code error;
  if (can_create) fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder, error)) return false;
  fs::directory_iterator listing(folder, error);
  return !error;
}

// Inside a double-quoted Exec argument `"`, `` ` ``, `$` and `\` take a backslash.
std::string QuoteArgument(const std::string& argument) {
  std::string quoted = "\"";
  for (const char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// The escapes of every string value, applied over the quoting; a literal `%`
// becomes `%%` so that it is not taken for a field code.
std::string EscapeExecValue(const std::string& command) {
  std::string escaped;
  for (const char c : command) {
    switch (c) {
      case '\\':
        escaped += "\\\\";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '\r':
        escaped += "\\r";
        break;
      case '%':
        escaped += "%%";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// The programs that start log-on entries (GLib's launcher, systemd's autostart
// generator) each mishandle some characters that the Desktop Entry rules
// allow in a quoted Exec: quotes, `$`, `` ` ``, `\\`, `%`, control characters,
// bytes that are not UTF-8. A path free of them starts in every one of them.
bool PlainForSessionRunners(const std::string& path) {
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return false;
    if (c == '\'' || c == '"' || c == '$' || c == '`' || c == '\\' || c == '%') return false;
  }
  return QUtf8StringView(path).isValidUtf8();
}

// Points the plain-named link at `target`, replacing an older link by a
// rename so that it is never missing. Anything else in its place is left
// alone: the link is made only where nothing or a link of ours stands.
bool RenewLink(const std::string& link, const std::string& target) {
  std::error_code error;
  fs::create_directories(fs::path(link).parent_path(), error);
  const auto status = fs::symlink_status(link, error);
  if (fs::exists(status) && !fs::is_symlink(status)) return false;
  const std::string fresh = link + ".new-" + std::to_string(::getpid());
  fs::remove(fresh, error);
  if (::symlink(target.c_str(), fresh.c_str()) != 0) return false;
  if (::rename(fresh.c_str(), link.c_str()) != 0) {
    const int reason = errno;
    fs::remove(fresh, error);
    qCDebug(AutostartLog, "could not make the link %s: %s", link.c_str(),
            EnglishReason(reason).c_str());
    return false;
  }
  qCDebug(AutostartLog, "made the link %s to %s", link.c_str(), target.c_str());
  return true;
}

void RemoveLink(const std::string& link) {
  std::error_code error;
  if (fs::is_symlink(fs::symlink_status(link, error)) && fs::remove(link, error))
    qCDebug(AutostartLog, "removed the link %s", link.c_str());
}

// The key every entry of the program's carries, and its value: a value's
// file name is generic ("autorun"), so an entry of that name is the
// program's only when it says so.
constexpr char kOwnMarkKey[] = "X-Aubade-LogOnEntry";
constexpr char kOwnMarkValue[] = "true";
// The name of the player's own entry, used where the value's name is
// another program's.
constexpr char kOwnEntryName[] = "aubade.desktop";
// The player's entries' name, by which those written before the mark came are known.
constexpr char kOwnName[] = "Aubade";

// What tells the two kinds of entry apart: the name a session's list of
// log-on programs shows, what it does, and the link's name. The name and the
// comment are the user's to read, in every language the program speaks (the
// context "LogOnEntry"); the player's name is the program's own, which no
// language changes, as in its menu entry.
struct KindText {
  const char* name;
  bool name_translated;
  const char* comment;
  const char* link_name;
};

KindText TextOf(EntryKind kind) {
  if (kind == EntryKind::Watcher)
    return {TranslateLater("LogOnEntry", "Aubade return greeting"), true,
            TranslateLater("LogOnEntry",
                           "Plays today's song on the first return to the computer each day"),
            "aubade-watch"};
  return {kOwnName, false, TranslateLater("LogOnEntry", "Plays today's song at log-on"), "aubade"};
}

// "Key=text" and a "Key[language]=" line for each language that translates it.
std::string LocalisedKey(const char* key, const char* text, bool translated) {
  std::string lines = std::string(key) + "=" + text + "\n";
  if (!translated) return lines;
  for (const auto& [language, translation] : InEveryLanguage("LogOnEntry", text))
    lines.append(key).append("[").append(language).append("]=").append(translation).append("\n");
  return lines;
}

EntryKind KindOf(const std::string& value_name) {
  return value_name == kWatcherValue ? EntryKind::Watcher : EntryKind::Player;
}

// The keys of an entry's [Desktop Entry] group, blanks around "=" ignored.
std::map<std::string, std::string> MainGroupKeys(const std::string& text) {
  std::map<std::string, std::string> keys;
  bool in_main_group = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') {
      in_main_group = line == "[Desktop Entry]";
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!in_main_group || line.empty() || line.front() == '#' || equals == std::string::npos)
      continue;
    const std::size_t key_end = line.find_last_not_of(' ', equals - 1);
    const std::size_t value_start = line.find_first_not_of(' ', equals + 1);
    const std::string key = key_end == std::string::npos ? "" : line.substr(0, key_end + 1);
    keys.emplace(key, value_start == std::string::npos ? "" : line.substr(value_start));
  }
  return keys;
}

// True for an entry of the program's: it carries the mark, or it is named
// after the program (as every entry written before the mark came is).
bool IsOwnEntry(const std::string& text) {
  const auto keys = MainGroupKeys(text);
  const auto has = [&keys](const char* key, const char* value) {
    const auto found = keys.find(key);
    return found != keys.end() && found->second == value;
  };
  return has(kOwnMarkKey, kOwnMarkValue) || has("Name", kOwnName);
}

// Who holds an entry's name in a folder. Nobody where no file stands (a
// dangling link, or a folder, on which the writer then fails); another
// program where the file cannot be read, as it cannot be told apart.
enum class Holder { Nobody, Program, Other };

Holder HolderOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return Holder::Nobody;
  const std::optional<std::string> text = ReadWholeFile(path);
  return text && IsOwnEntry(*text) ? Holder::Program : Holder::Other;
}

// True when a system-wide entry of the name belongs to another program: an
// entry of that name in the user's folder would override or hide it.
bool SystemEntryIsOthers(const std::string& file_name) {
  if (!services().system_autostart_dirs) return false;
  for (std::string path : services().system_autostart_dirs()) {
    path += '/';
    path += file_name;
    if (HolderOf(path) == Holder::Other) return true;
  }
  return false;
}

// Where the program's log-on entry for one value goes: the value's own name
// while no other program's entry holds it, here or system-wide; else the
// program's own name. An entry of the program's under the name not chosen
// goes once the chosen one is written, so that one entry starts it.
struct EntryPlace {
  std::string path;
  const char* refused = nullptr;  // why no entry may be written
  std::string replaced;           // the program's entry under the other name; empty: none
};

EntryPlace PlaceEntry(const std::string& folder, const std::string& value_name) {
  const std::string generic = folder + "/" + value_name + ".desktop";
  // The watcher's name is the program's own and has no other to go to.
  if (KindOf(value_name) == EntryKind::Watcher) {
    const bool others =
        HolderOf(generic) == Holder::Other || SystemEntryIsOthers(value_name + ".desktop");
    return {generic, others ? "another program's entry holds the name" : nullptr, {}};
  }
  const std::string own = folder + "/" + kOwnEntryName;
  if (generic == own) return {generic, nullptr, {}};
  const Holder generic_holder = HolderOf(generic);
  const Holder own_holder = HolderOf(own);
  const bool generic_free =
      generic_holder != Holder::Other && !SystemEntryIsOthers(value_name + ".desktop");
  // The program's entry stays where it is: first under the value's name.
  const bool at_generic =
      generic_free && (generic_holder == Holder::Program || own_holder != Holder::Program);
  EntryPlace place;
  place.path = at_generic ? generic : own;
  if (!at_generic && own_holder == Holder::Other)
    place.refused = "both names are other programs' entries";
  if ((at_generic ? own_holder : generic_holder) == Holder::Program)
    place.replaced = at_generic ? own : generic;
  return place;
}

}  // namespace

TRegistry::TRegistry() = default;

TRegistry::~TRegistry() {
  CloseKey();
}

// Both roots are the user's autostart folder: log-on entries are per user here.
void TRegistry::SetRootKey(RootKey root) {
  root_ = root;
}

bool TRegistry::OpenKey(const std::string& key, bool can_create) {
  CloseKey();
  if (key != kRunKey) return false;
  const std::string folder = services().autostart_dir();
  // The Run key always exists; the folder that stands for it is often missing
  // on a fresh account, so it is made whether or not the caller may create keys.
  (void)can_create;
  if (!ReadyFolder(folder, true)) return false;
  open_folder_ = folder;
  return true;
}

void TRegistry::WriteString(const std::string& name, const std::string& data) {
  const bool plain_name = !name.empty() && name.find('/') == std::string::npos;
  const EntryPlace place =
      open_folder_.empty() || !plain_name ? EntryPlace{} : PlaceEntry(open_folder_, name);
  const std::string entry =
      place.path.empty() ? open_folder_ + "/" + name + ".desktop" : place.path;
  const EntryKind kind = KindOf(name);
  const std::optional<std::string> started =
      place.path.empty() || place.refused ? std::nullopt : ProgramToStart(data, kind);
  std::string failure_reason;  // the system's, once a write failed
  const char* failure = open_folder_.empty() ? "no autostart folder is open"
                        : !plain_name        ? "not a plain file name"
                        : place.refused      ? place.refused
                        : !started           ? "the program's link could not be made"
                                             : nullptr;
  // Replaced whole, so that the session never sees half an entry; an entry
  // the user made private stays private.
  if (!failure &&
      !ReplaceFileAtomically(entry, AutostartEntryText(*started, kind), ReplacedMode::KeepOld)) {
    failure_reason = EnglishReason(errno);
    failure = failure_reason.c_str();
  }
  std::error_code error;
  if (!failure && !place.replaced.empty() && !fs::remove(place.replaced, error) && error)
    failure = "the program's entry under the other name could not go";
  if (failure) {
    qCWarning(AutostartLog, "could not write the log-on entry %s: %s", entry.c_str(), failure);
    throw ERegistryException(ErrorWords(kSetDataFailure, {name}));
  }
  qCDebug(AutostartLog, "wrote the log-on entry %s %s %s", entry.c_str(),
          started->empty() ? "disabled" : "starting", started->c_str());
}

// What the entry's Exec names for the program at `data`: the program itself,
// or, where its path would trip a session runner, the plain-named link made
// to point at it. An empty path (a disabled entry) takes the link away, so
// that nothing is left that starts the program. Nothing when the link cannot
// be made.
std::optional<std::string> TRegistry::ProgramToStart(const std::string& data, EntryKind kind) {
  const std::string link = ProgramLinkPath(kind);
  if (data.empty()) {
    RemoveLink(link);
    return data;
  }
  if (PlainForSessionRunners(data)) return data;
  if (!RenewLink(link, data)) return std::nullopt;
  return link;
}

void TRegistry::CloseKey() {
  open_folder_.clear();
}

std::string ProgramLinkPath(EntryKind kind) {
  return services().user_data_dir() + "/" + TextOf(kind).link_name;
}

// Paths are bytes and pass into the entry as they are. A path that is not UTF-8
// (or holds other control characters than tab, CR and LF) cannot be expressed
// in a desktop entry; it is still written as is, and a session that insists on
// UTF-8 will skip the entry rather than start some other program.
std::string AutostartEntryText(const std::string& program_path, EntryKind kind) {
  const std::string mark = std::string(kOwnMarkKey) + "=" + kOwnMarkValue + "\n";
  const KindText text = TextOf(kind);
  if (program_path.empty()) {
    return std::string(
               "[Desktop Entry]\n"
               "Type=Application\n") +
           LocalisedKey("Name", text.name, text.name_translated) +
           "Exec=\n"
           "Hidden=true\n"
           "X-GNOME-Autostart-enabled=false\n" +
           mark;
  }
  // No Path= key: the session starts the program from a folder of its own choosing.
  return std::string(
             "[Desktop Entry]\n"
             "Type=Application\n") +
         LocalisedKey("Name", text.name, text.name_translated) +
         LocalisedKey("Comment", text.comment, true) +
         "Exec=" + EscapeExecValue(QuoteArgument(program_path)) +
         "\n"
         "Terminal=false\n"
         "X-GNOME-Autostart-enabled=true\n" +
         mark;
}

}  // namespace platform
