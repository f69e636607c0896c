// A start's files resolved after they are read: the reading is FileUri's,
// the resolving the system's own (realpath).
#include "platform/core/StartFiles.h"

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

NamedFile Resolved(NamedFile named) {
  if (named.refusal.empty()) named.path = ResolvedPath(named.path);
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
