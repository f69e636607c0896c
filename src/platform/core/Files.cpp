// File routines on POSIX calls, with every descriptor closed by its owner.
#include "platform/core/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <vector>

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

constexpr char kTempSuffix[] = ".XXXXXX";

// The prefix of the new files made beside `path`: ".list.txt." for list.txt.
std::string TempPrefix(const std::string& path) {
  return "." + path.substr(ExtractFilePath(path).size()) + ".";
}

std::string TempNameBeside(const std::string& path) {
  return ExtractFilePath(path) + TempPrefix(path) + (kTempSuffix + 1);
}

// Removes the new files that a writer killed before it could put them in
// place left behind. A writer holds a lock on its file while it lives, so a
// file whose lock can be taken belongs to nobody.
void RemoveAbandonedTemps(const std::string& path) {
  const std::string folder = ExtractFilePath(path).empty() ? "." : ExtractFilePath(path);
  const std::string prefix = TempPrefix(path);
  const std::size_t name_length = prefix.size() + sizeof kTempSuffix - 2;
  std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
  if (!listing) return;
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string name = entry->d_name;
    if (name.size() != name_length || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string temp = ExtractFilePath(path) + name;
    FileHandle file(::open(temp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!file.valid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (::flock(file.get(), LOCK_EX | LOCK_NB) == 0) ::unlink(temp.c_str());
  }
}

// The mode an ordinary new file gets: what open(..., 0666) would give it.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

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

std::optional<std::string> ReadWholeFile(const std::string& path) {
  FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file.valid()) return std::nullopt;
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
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
  FileHandle file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!file.valid()) return false;
  ::flock(file.get(), LOCK_EX | LOCK_NB);
  return WriteAll(file.get(), bytes) && file.Close();
}

bool ReplaceFileAtomically(const std::string& path, const std::string& bytes) {
  // A list.txt that may not be written stays as it is, as with a direct write.
  if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0) return false;
  RemoveAbandonedTemps(path);
  std::string temp = TempNameBeside(path);
  FileHandle file(::mkstemp(temp.data()));
  if (!file.valid()) return false;
  ::flock(file.get(), LOCK_EX);  // ours while we live; see RemoveAbandonedTemps
  const bool complete = ::fchmod(file.get(), NewFileMode()) == 0 && WriteAll(file.get(), bytes) &&
                        ::fsync(file.get()) == 0 && file.Close();
  if (!complete || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace platform
