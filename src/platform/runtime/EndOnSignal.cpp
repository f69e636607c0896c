// A signal handler may only do what is safe in one: it notes the request
// (EndRequest: a flag and a byte in a pipe), and the event loop, which
// watches the pipe, ends itself; a wait before the loop runs sees the flag.
#include "platform/runtime/EndOnSignal.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <array>
#include <csignal>

#include "platform/core/EndRequest.h"

namespace platform {

namespace {

constexpr std::array<int, 3> kEndingSignals{SIGTERM, SIGHUP, SIGINT};

void OnEndingSignal(int) {
  AskEnd();
}

}  // namespace

EndOnSignal::EndOnSignal() {
  if (!PrepareEndRequest()) return;
  notifier_ = std::make_unique<QSocketNotifier>(EndRequestFd(), QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
    char bytes[16];
    while (::read(EndRequestFd(), bytes, sizeof bytes) > 0) {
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
