// A start's files resolved after they are read: the reading is FileUri's,
// the resolving of their folders the system's own (realpath).
#include "platform/core/StartFiles.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/core/Files.h"

namespace platform {

namespace {

// A path argument as the system takes it from `folder`: as it is when
// absolute, else after the folder.
std::string FromFolder(const std::string& argument, const std::string& folder) {
  if (argument[0] == '/') return argument;
  return folder.empty() || folder.back() != '/' ? folder + "/" + argument : folder + argument;
}

// True where FileOfArgument reads the argument as a URI: a relative one that
// reads as a local file: URI, and names no file from the start's folder.
bool ReadAsUri(const std::string& argument, const std::string& from_folder) {
  return argument[0] != '/' && FileOfUri(argument).refusal.empty() && !FileExists(from_folder);
}

// The path the system opens, under the file's own name: its folder resolved
// (links followed, then the ".." steps after them, as the system takes them),
// the last step kept, so that a link the user gave stays that link: it shows
// and is saved as the link, and re-pointing the link changes the song.
// A folder that is not there leaves the whole path to ResolvedPath.
std::string ResolvedKeepingName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ResolvedPath(path);
  const std::string name = path.substr(slash + 1);
  const std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
  std::error_code error;
  if (name.empty() || name == "." || name == ".." || !std::filesystem::is_directory(folder, error))
    return ResolvedPath(path);
  const std::string real_folder = ResolvedPath(folder);
  return (real_folder == "/" ? std::string() : real_folder) + "/" + name;
}

NamedFile Resolved(NamedFile named) {
  if (named.refusal.empty()) named.path = ResolvedKeepingName(named.path);
  return named;
}

}  // namespace

NamedFile FileOfStartArgument(const std::string& argument, const std::string& folder) {
  NamedFile named = FileOfArgument(argument, folder);
  if (!named.refusal.empty()) return named;
  // FileOfArgument takes a relative path's "." and ".." steps away as text,
  // which past a link names another file: the path is taken as it was given.
  const std::string path = FromFolder(argument, folder);
  if (!ReadAsUri(argument, path)) named.path = path;
  return Resolved(std::move(named));
}

NamedFile FileOfHandedUri(const std::string& uri) {
  return Resolved(FileOfUri(uri));
}

}  // namespace platform
