// File and path routines. Paths are bytes; the folder separator is "/".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The text up to and including the last "/".
std::string ExtractFilePath(const std::string& path);
// The process's current directory as the system reports it.
std::string GetCurrentDir();
// True for an existing regular file (symlinks followed). Directories, devices,
// sockets and FIFOs count as missing; an empty path never exists.
bool FileExists(const std::string& path);
// The path the system opens for the absolute `path`: its links followed and
// its "." and ".." steps taken where they lead, which past a link is not
// where the text points (realpath). For a name that is not there, its
// folder's real path and the name; where the folder is not there either, the
// path as it is. A ".." step is never taken away as text.
std::string ResolvedPath(const std::string& path);

// The names of the regular files in the folder that begin with `prefix`
// (links followed), in no set order; none when it cannot be read.
std::vector<std::string> FileNamesIn(const std::string& folder, const std::string& prefix);

// Makes the folder and those of its parents that are missing, each new one
// for its owner alone (mode 0700, less the umask), as the XDG base directory
// rules ask of a user's settings folders. True when the folder is there
// afterwards; false with errno telling why (ENOTDIR: a file is in the way).
bool MakeFolders(const std::string& path);

// The whole file, or nothing when it cannot be opened or read (errno tells
// why). Only regular files are read, so a FIFO or device never blocks the caller.
std::optional<std::string> ReadWholeFile(const std::string& path);
// Creates the file (emptying a regular file of that name) and writes the
// bytes; false on failure, with errno telling why. A FIFO or device of that
// name is left alone and never waited on.
bool WriteNewFile(const std::string& path, const std::string& bytes);
// The mode bits of a file that replaces another: those any new file gets
// (0666 less the umask), or the replaced file's own, with its owner and
// group where the writer may give them (root any; a user a group of theirs).
// Where the group cannot be kept, the new file's group may do no more than
// anyone else could, so no group gains a right it did not have.
enum class ReplacedMode { FromUmask, KeepOld };
// True when the file `path` names (its links followed) has mode bits that
// let nobody write it: a file its owner made read-only on purpose.
bool WriteLocked(const std::string& path);
// Writes the bytes to a new file in the same folder and puts it in place of
// `path` only once complete and on the disk, so the old file stays whole on
// any failure, a kill or a power cut. A file whose mode bits let nobody
// write it is left as it is, whoever runs the program. A link (or a chain of
// them) is followed to its final target, which is replaced in its own folder
// while the links stay; a dangling link's target is made. False on failure
// (ELOOP for a loop), with errno telling why.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes,
                           ReplacedMode mode = ReplacedMode::FromUmask);

// Holds a folder for this process alone while it lives (an exclusive advisory
// lock on the folder itself), so that processes sharing a file in it take
// turns reading and rewriting it. No file is made for it; the system lets go
// when the process ends, however it ends. The wait for another holder is
// bounded, and the session's request to end cuts it short: a turn not had
// in time is not held, and the caller goes on without the shared file.
class FolderLock {
 public:
  static constexpr int kWaitBoundMs = 1000;
  explicit FolderLock(const std::string& folder, int wait_bound_ms = kWaitBoundMs);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  // False when the folder could not be opened or locked in time: the turn is not held.
  bool Held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};

}  // namespace platform
