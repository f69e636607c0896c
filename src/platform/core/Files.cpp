// File routines on POSIX calls, with every descriptor closed by its owner.
#include "platform/core/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "platform/core/EndRequest.h"

namespace platform {

namespace {

// Owns one file descriptor.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  FileHandle& operator=(FileHandle&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now and tells whether the close succeeded (data reached the file system).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// The program's own new files beside `path` are named `path`'s file name
// with a dot before it and this mark and six random letters or digits after
// it: ".list.txt.aubade-new-x7Qk2B". No person picks such a name, so the
// leftovers of a killed writer can be recognised and cleared without ever
// touching a file of the user's, a ".list.txt.backup" say.
constexpr char kTempMark[] = ".aubade-new-";
constexpr std::size_t kTempRandomLength = 6;
constexpr char kTempLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string FileNameOf(const std::string& path) {
  return path.substr(ExtractFilePath(path).size());
}

std::string FolderOf(const std::string& path) {
  return ExtractFilePath(path).empty() ? std::string(".") : ExtractFilePath(path);
}

std::string TempPrefix(const std::string& path) {
  return "." + FileNameOf(path) + kTempMark;
}

std::string RandomTempName(const std::string& prefix) {
  std::random_device random;
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kTempLetters - 2);
  std::string name = prefix;
  for (std::size_t i = 0; i < kTempRandomLength; ++i) name += kTempLetters[letter(random)];
  return name;
}

bool IsOwnTempName(const std::string& name, const std::string& prefix) {
  if (name.size() != prefix.size() + kTempRandomLength ||
      name.compare(0, prefix.size(), prefix) != 0)
    return false;
  return name.find_first_not_of(kTempLetters, prefix.size()) == std::string::npos;
}

// Tries fresh temporary names until `make` succeeds with one (the name is
// returned) or fails for another reason than the name being taken (empty).
std::string WithFreshTempName(const std::string& prefix,
                              const std::function<bool(const std::string&)>& make) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = RandomTempName(prefix);
    if (make(name)) return name;
    if (errno != EEXIST) break;
  }
  return std::string();
}

// Removes the new files that a writer killed before it could put them in
// place left behind: only names of the program's own making, and only while
// no writer holds them. A writer holds a lock on its file while it lives, so
// a file whose lock can be taken belongs to nobody.
void RemoveAbandonedTemps(int folder, const std::string& path) {
  const std::string prefix = TempPrefix(path);
  std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(FolderOf(path).c_str()), ::closedir);
  if (!listing) return;
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string name = entry->d_name;
    if (!IsOwnTempName(name, prefix)) continue;
    FileHandle file(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!file.valid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (::flock(file.get(), LOCK_EX | LOCK_NB) == 0) ::unlinkat(folder, name.c_str(), 0);
  }
}

// How many links a rewrite follows before it takes the path for a loop, as
// the kernel's own bound on a path's links (ELOOP) does.
constexpr int kMaxLinkHops = 40;

// The text of the link `path`; nothing when it cannot be read.
std::optional<std::string> LinkText(const std::string& path) {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (n < 0) return std::nullopt;
    if (static_cast<std::size_t>(n) < buffer.size())
      return std::string(buffer.data(), static_cast<std::size_t>(n));
    buffer.resize(buffer.size() * 2);
  }
}

// The file that `path` finally names: its links followed one by one, each
// relative link from its own folder, to a name that is no link, whether a
// file stands there or not (as the shell's redirection creates a dangling
// link's target). The folders on the way are left to the kernel. Nothing for
// a loop or a link that cannot be read.
std::optional<std::string> FinalTarget(std::string path) {
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    const std::optional<std::string> target = LinkText(path);
    if (!target || target->empty()) return std::nullopt;
    path = target->front() == '/' ? *target : ExtractFilePath(path) + *target;
  }
  errno = ELOOP;
  return std::nullopt;
}

// A list.txt that may not be written stays as it is. Its mode bits decide:
// the kernel lets root write any file, yet a file that nobody may write is
// meant to stay as it is, for root too.
bool WriteForbidden(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;  // missing: a new one is made
  return WriteLocked(path) || ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

// The mode bits for a file whose group is not the old file's: the group's
// bits narrowed to what everyone else may do.
mode_t ModeUnderAnotherGroup(mode_t mode) {
  const mode_t others_as_group = (mode & S_IRWXO) << 3;
  return (mode & ~static_cast<mode_t>(S_IRWXG)) | (mode & S_IRWXG & others_as_group);
}

// A new file being written in a folder before it takes its final name.
// Where the file system allows, it has no name at all until it is complete,
// so a writer killed meanwhile leaves nothing behind; elsewhere it has a
// temporary name of the program's own. It is created with mode 0666 and
// the process's umask applied by the kernel, as any new file is, so the
// umask is never touched while other threads may create files of their own.
class NewFile {
 public:
  NewFile(int folder, const std::string& path)
      : folder_(folder),
        prefix_(TempPrefix(path)),
        file_(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)) {
    if (!file_.valid()) OpenNamed();
    // Ours while we live, and once named too; see RemoveAbandonedTemps.
    if (file_.valid()) ::flock(file_.get(), LOCK_EX);
  }
  ~NewFile() {
    if (!name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
  }
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  // Gives the file the old one's owner and group where the writer may, then
  // its permission bits; a change of owner clears the set-id bits, so the
  // bits come last.
  bool TakeOver(const struct stat& old) {
    if (!file_.valid()) return false;
    // Root may keep both; a user the group, when it is one of theirs.
    const bool group_kept = ::fchown(file_.get(), old.st_uid, old.st_gid) == 0 ||
                            ::fchown(file_.get(), static_cast<uid_t>(-1), old.st_gid) == 0;
    struct stat now {};
    if (::fstat(file_.get(), &now) != 0) return false;
    const mode_t mode =
        group_kept || now.st_gid == old.st_gid ? old.st_mode : ModeUnderAnotherGroup(old.st_mode);
    return ::fchmod(file_.get(), mode & 07777) == 0;
  }

  // Writes the bytes and waits until they are on the disk.
  bool Fill(const std::string& bytes) {
    return file_.valid() && WriteAll(file_.get(), bytes) && ::fsync(file_.get()) == 0;
  }

  // Puts the file in place of the folder's entry `name`, replacing it at once.
  bool MoveTo(const std::string& name) {
    if (name_.empty() && !Link()) return false;
    if (::renameat(folder_, name_.c_str(), folder_, name.c_str()) != 0) return false;
    name_.clear();
    return true;
  }

 private:
  void OpenNamed() {
    name_ = WithFreshTempName(prefix_, [this](const std::string& name) {
      file_ = FileHandle(::openat(folder_, name.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
      return file_.valid();
    });
  }

  // Gives the unnamed file a temporary name: a link to a name that already
  // exists cannot be made, so the final name is reached by a rename. The
  // link goes through /proc, or through the descriptor itself where /proc
  // is not mounted (which needs privilege).
  bool Link() {
    const std::string self = "/proc/self/fd/" + std::to_string(file_.get());
    name_ = WithFreshTempName(prefix_, [this, &self](const std::string& name) {
      return ::linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
             (errno == ENOENT &&
              ::linkat(file_.get(), "", folder_, name.c_str(), AT_EMPTY_PATH) == 0);
    });
    return !name_.empty();
  }

  int folder_;
  std::string prefix_;
  FileHandle file_;
  std::string name_;  // the temporary name while it has one
};

}  // namespace

std::string ExtractFilePath(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string GetCurrentDir() {
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return std::string();
    buffer.resize(buffer.size() * 2);
  }
  return std::string(buffer.data());
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

namespace {

// The real path of what `path` names, or nothing where it is not there.
std::optional<std::string> RealPath(const std::string& path) {
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                         &std::free);
  if (!real) return std::nullopt;
  return std::string(real.get());
}

}  // namespace

std::string ResolvedPath(const std::string& path) {
  if (const auto real = RealPath(path)) return *real;
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return path;
  const std::string name = path.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return path;
  const auto folder = RealPath(slash == 0 ? std::string("/") : path.substr(0, slash));
  if (!folder) return path;
  return (*folder == "/" ? std::string() : *folder) + "/" + name;
}

namespace {

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::vector<std::string> FileNamesIn(const std::string& folder, const std::string& prefix) {
  std::vector<std::string> names;
  DIR* const raw = ::opendir(folder.c_str());
  if (!raw) return names;
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(raw, ::closedir);
  const std::string stem = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string name = entry->d_name;
    if (name.rfind(prefix, 0) == 0 && FileExists(stem + name)) names.push_back(name);
  }
  return names;
}

bool MakeFolders(const std::string& path) {
  if (path.empty()) {
    errno = ENOENT;
    return false;
  }
  // Each prefix ending before a "/" and then the whole path, parents first.
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string folder = path.substr(0, end);
    if (folder.back() != '/' && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
      const int reason = errno;
      if (!IsFolder(folder)) {  // a folder that is there already may refuse a mkdir
        errno = reason;
        return false;
      }
    }
    if (end == std::string::npos) break;
  }
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  if (S_ISDIR(info.st_mode)) return true;
  errno = ENOTDIR;
  return false;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file.valid()) return std::nullopt;
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return std::nullopt;
  if (!S_ISREG(info.st_mode)) {
    errno = EINVAL;
    return std::nullopt;
  }
  // Other programs may read meanwhile but not write: a shared lock, which a
  // writer holding an exclusive lock makes us fail on at once.
  if (::flock(file.get(), LOCK_SH | LOCK_NB) != 0) return std::nullopt;
  std::string bytes;
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(file.get(), chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  return bytes;
}

bool WriteNewFile(const std::string& path, const std::string& bytes) {
  // Opened without waiting, and emptied only once it is known to be a
  // regular file: a FIFO or a device of that name is left alone.
  FileHandle file(
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
  struct stat info {};
  if (!file.valid() || ::fstat(file.get(), &info) != 0) return false;
  if (!S_ISREG(info.st_mode)) {
    errno = EINVAL;
    return false;
  }
  ::flock(file.get(), LOCK_EX | LOCK_NB);
  if (::ftruncate(file.get(), 0) != 0) return false;
  return WriteAll(file.get(), bytes) && file.Close();
}

bool WriteLocked(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool ReplaceFileAtomically(const std::string& link_or_file, const std::string& bytes,
                           ReplacedMode mode) {
  // A linked file is rewritten where the links lead, and the links stay.
  const std::optional<std::string> target = FinalTarget(link_or_file);
  if (!target) return false;
  const std::string& path = *target;
  if (WriteForbidden(path)) {
    errno = EACCES;
    return false;
  }
  struct stat old {};
  const bool keep_mode = mode == ReplacedMode::KeepOld && ::stat(path.c_str(), &old) == 0;
  FileHandle folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return false;
  RemoveAbandonedTemps(folder.get(), path);
  NewFile file(folder.get(), path);
  if (keep_mode && !file.TakeOver(old)) return false;
  if (!file.Fill(bytes) || !file.MoveTo(FileNameOf(path))) return false;
  // The rename lives in the folder: synced too, it outlasts a power cut.
  ::fsync(folder.get());
  return true;
}

FolderLock::FolderLock(const std::string& folder, int wait_bound_ms)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (fd_ < 0) return;
  constexpr int kRetryMs = 10;
  for (int waited_ms = 0;; waited_ms += kRetryMs) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      held_ = true;
      return;
    }
    if ((errno != EWOULDBLOCK && errno != EINTR) || waited_ms >= wait_bound_ms ||
        !RestUnlessEndAsked(kRetryMs))
      return;
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

}  // namespace platform
