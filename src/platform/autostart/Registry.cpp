// The log-on entry store on XDG autostart: the Run key is the user's autostart
// folder, a value is the desktop entry "<name>.desktop" in it.
#include "platform/autostart/Registry.h"

#include <QFile>
#include <QSaveFile>
#include <filesystem>
#include <system_error>

#include "platform/core/Exception.h"
#include "platform/core/Services.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

const char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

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

// Writes the text to the file by way of a temporary beside it, so that the
// session never sees half an entry.
bool WriteAtomically(const std::string& path, const std::string& text) {
  QSaveFile file(QFile::decodeName(path.c_str()));
  if (!file.open(QIODevice::WriteOnly)) return false;
  const auto size = static_cast<qint64>(text.size());
  if (file.write(text.data(), size) != size) return false;  // the temporary is discarded
  return file.commit();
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
  if (open_folder_.empty() || !plain_name ||
      !WriteAtomically(open_folder_ + "/" + name + ".desktop", AutostartEntryText(data)))
    throw ERegistryException(Format("Failed to set data for '%s'", name));
}

void TRegistry::CloseKey() {
  open_folder_.clear();
}

// Paths are bytes and pass into the entry as they are. A path that is not UTF-8
// (or holds other control characters than tab, CR and LF) cannot be expressed
// in a desktop entry; it is still written as is, and a session that insists on
// UTF-8 will skip the entry rather than start some other program.
std::string AutostartEntryText(const std::string& program_path) {
  if (program_path.empty()) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Aubade\n"
           "Exec=\n"
           "Hidden=true\n"
           "X-GNOME-Autostart-enabled=false\n";
  }
  // No Path= key: the session starts the program from a folder of its own choosing.
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Aubade\n"
         "Comment=Plays today's song at log-on\n"
         "Exec=" +
         EscapeExecValue(QuoteArgument(program_path)) +
         "\n"
         "Terminal=false\n"
         "X-GNOME-Autostart-enabled=true\n";
}

}  // namespace platform
