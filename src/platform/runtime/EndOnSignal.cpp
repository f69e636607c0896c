// A signal handler may only do what is safe in one: it writes a byte into a
// pipe, and the event loop, which watches the pipe, ends itself.
#include "platform/runtime/EndOnSignal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <array>
#include <cerrno>
#include <csignal>

namespace platform {

namespace {

constexpr std::array<int, 3> kEndingSignals{SIGTERM, SIGHUP, SIGINT};

// The pipe's ends; they live as long as the process, since a late signal
// may still write into it.
std::array<int, 2> pipe_ends{-1, -1};

void OnEndingSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(pipe_ends[1], &byte, 1);
  errno = saved;
}

}  // namespace

EndOnSignal::EndOnSignal() {
  if (pipe_ends[0] < 0 && ::pipe2(pipe_ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(pipe_ends[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
    char bytes[16];
    while (::read(pipe_ends[0], bytes, sizeof bytes) > 0) {
    }
    EndEveryLoop();
  });
  struct sigaction action {};
  action.sa_handler = OnEndingSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kEndingSignals) sigaction(signal, &action, nullptr);
}

void EndOnSignal::EndEveryLoop() {
  // Every loop that runs now ends, a modal box's among them, so the main loop
  // returns. A loop that starts later (the main one, after a box the form's
  // creation showed) would run on, so the timer, which fires in any loop that
  // runs, ends each of them too.
  QCoreApplication::exit(0);
  if (ending_) return;
  ending_ = std::make_unique<QTimer>();
  ending_->setInterval(0);
  QObject::connect(ending_.get(), &QTimer::timeout, [] { QCoreApplication::exit(0); });
  ending_->start();
}

EndOnSignal::~EndOnSignal() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (const int signal : kEndingSignals) sigaction(signal, &action, nullptr);
}

}  // namespace platform
