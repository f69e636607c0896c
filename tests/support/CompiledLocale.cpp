// Compiles a locale once a test program, into a temporary folder that lives
// until the program ends.
#include "support/CompiledLocale.h"

#include <filesystem>
#include <map>

#include "support/Shell.h"
#include "support/TestFolder.h"

std::string CompiledLocaleFolder(const std::string& name) {
  static TestFolder folder("aubade-locales");
  static std::map<std::string, bool> made;
  const auto found = made.find(name);
  if (found == made.end()) {
    const std::string at = (folder.Path() / name).string();
    const std::string dot = name.substr(0, name.find('.'));
    const std::string charset =
        name.find('.') == std::string::npos ? "UTF-8" : name.substr(name.find('.') + 1);
    ShellOutput("localedef -i " + dot + " -f " + charset + " '" + at + "' 2>/dev/null");
    made[name] = std::filesystem::exists(std::filesystem::path(at) / "LC_MESSAGES");
  }
  return made[name] ? folder.Path().string() : std::string();
}
