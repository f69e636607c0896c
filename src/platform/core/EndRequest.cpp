// A flag and a pipe: the flag says the end was asked, the pipe wakes a wait
// (poll) or an event loop at once. Both may be written in a signal handler.
#include "platform/core/EndRequest.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace platform {

namespace {

// The pipe's ends live as long as the process: a late signal may still write.
std::array<int, 2> pipe_ends{-1, -1};
volatile std::sig_atomic_t end_asked = 0;

}  // namespace

bool PrepareEndRequest() {
  if (pipe_ends[0] >= 0) return true;
  return ::pipe2(pipe_ends.data(), O_CLOEXEC | O_NONBLOCK) == 0;
}

void AskEnd() noexcept {
  end_asked = 1;
  if (pipe_ends[1] < 0) return;
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(pipe_ends[1], &byte, 1);
  errno = saved;
}

bool EndAsked() noexcept {
  return end_asked != 0;
}

int EndRequestFd() noexcept {
  return pipe_ends[0];
}

bool RestUnlessEndAsked(int ms) {
  if (EndAsked()) return false;
  if (pipe_ends[0] < 0) {
    ::usleep(static_cast<useconds_t>(ms) * 1000);
  } else {
    // A signal cuts the poll short (EINTR) or fills the pipe: either way the
    // flag is set before the poll returns.
    pollfd watched{pipe_ends[0], POLLIN, 0};
    ::poll(&watched, 1, ms);
  }
  return !EndAsked();
}

}  // namespace platform
