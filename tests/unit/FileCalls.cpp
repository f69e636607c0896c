// The stand-ins: defined in the test program, they are found before the C
// library's own, and each passes its call on to the kernel.
#include "FileCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>

namespace filecalls {

std::atomic<int> umask_changes{0};
std::function<void(int fd)> before_fsync;
std::atomic<bool> refuse_unnamed_files{false};

}  // namespace filecalls

extern "C" mode_t umask(mode_t mask) noexcept {
  const auto previous = static_cast<mode_t>(::syscall(SYS_umask, mask));
  if (previous != mask) ++filecalls::umask_changes;
  return previous;
}

extern "C" int fsync(int fd) {
  if (filecalls::before_fsync) filecalls::before_fsync(fd);
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int openat(int folder, const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list arguments;
    va_start(arguments, flags);
    mode = static_cast<mode_t>(va_arg(arguments, int));
    va_end(arguments);
  }
  if ((flags & O_TMPFILE) == O_TMPFILE && filecalls::refuse_unnamed_files) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_openat, folder, path, flags, mode));
}
