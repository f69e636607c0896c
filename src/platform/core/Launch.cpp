// A detached start by two forks: the middle process ends at once, so the
// program is nobody's child to wait for, and it reports a failed exec back
// through a pipe that closes by itself when the exec succeeds.
#include "platform/core/Launch.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>

namespace platform {

namespace {

// Owns one end of the pipe.
class PipeEnd {
 public:
  explicit PipeEnd(int fd) : fd_(fd) {}
  ~PipeEnd() { Close(); }
  PipeEnd(const PipeEnd&) = delete;
  PipeEnd& operator=(const PipeEnd&) = delete;
  int get() const { return fd_; }
  void Close() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  }

 private:
  int fd_;
};

// The reason for a failed start, told to the caller; `_exit` then ends the
// process without running anything of the caller's.
[[noreturn]] void FailStart(int report) {
  const int reason = errno;
  [[maybe_unused]] const auto written = ::write(report, &reason, sizeof reason);
  ::_exit(127);
}

// What runs in the started program's process before the exec. The caller may
// have other threads, so only calls that are safe after a fork are made.
[[noreturn]] void BecomeProgram(const char* program, const char* folder, int report) {
  ::setsid();
  const pid_t program_process = ::fork();
  if (program_process < 0) FailStart(report);
  if (program_process > 0) ::_exit(0);
  // The caller's blocked signals and ignored ones are not the program's.
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  struct sigaction by_default {};
  by_default.sa_handler = SIG_DFL;
  sigemptyset(&by_default.sa_mask);
  for (const int signal : {SIGPIPE, SIGCHLD, SIGHUP, SIGINT, SIGTERM})
    ::sigaction(signal, &by_default, nullptr);
  if (::chdir(folder) != 0) FailStart(report);
  char* const arguments[] = {const_cast<char*>(program), nullptr};
  ::execv(program, arguments);
  FailStart(report);
}

}  // namespace

bool StartDetached(const std::string& program, const std::string& folder) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;
  PipeEnd reading(ends[0]);
  PipeEnd writing(ends[1]);
  const pid_t middle = ::fork();
  if (middle < 0) {
    const int reason = errno;
    reading.Close();
    writing.Close();
    errno = reason;
    return false;
  }
  if (middle == 0) BecomeProgram(program.c_str(), folder.c_str(), writing.get());
  writing.Close();
  int status = 0;
  while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  // Nothing to read once the exec closed the pipe: the program runs.
  int reason = 0;
  ssize_t got = 0;
  do {
    got = ::read(reading.get(), &reason, sizeof reason);
  } while (got < 0 && errno == EINTR);
  if (got == static_cast<ssize_t>(sizeof reason)) {
    errno = reason;
    return false;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    errno = ECHILD;
    return false;
  }
  return true;
}

}  // namespace platform
