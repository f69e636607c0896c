// The test's own session bus and the listeners on it.
#include "support/SessionBus.h"

#include <signal.h>

#include "support/Shell.h"
#include "support/TestMedia.h"

// Runs a private dbus-daemon and the shell commands that use it. The daemon's first printed line
// is the bus address; it stays empty if the daemon ends or prints nothing in time, and Started
// goes by that. Environment and Run pass the address on, and a Listener starts its command with
// that environment, gathering the output in output_ each time it is asked.
SessionBus::SessionBus() {
  daemon_.start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1"});
  if (!daemon_.waitForStarted(5000)) return;
  testmedia::RunEventsUntil(
      [&] { return daemon_.canReadLine() || daemon_.state() == QProcess::NotRunning; }, 10000);
  if (daemon_.canReadLine()) address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
}

SessionBus::~SessionBus() {
  if (daemon_.state() == QProcess::NotRunning) return;
  // A stopped process does not act on SIGTERM until it is continued, so a frozen daemon must be
  // woken before it is asked to end.
  Freeze(false);
  daemon_.terminate();
  if (!daemon_.waitForFinished(5000)) daemon_.kill();
  daemon_.waitForFinished(5000);
}

QProcessEnvironment SessionBus::Environment() const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DBUS_SESSION_BUS_ADDRESS", address_);
  return environment;
}

std::string SessionBus::Run(const std::string& command) const {
  return ShellOutput("DBUS_SESSION_BUS_ADDRESS='" + address_.toStdString() + "' " + command);
}

void SessionBus::Freeze(bool frozen) {
  const qint64 pid = daemon_.processId();
  // processId is 0 when no daemon runs, and kill with pid 0 would signal the test's own process
  // group.
  if (pid > 0) ::kill(static_cast<pid_t>(pid), frozen ? SIGSTOP : SIGCONT);
}

Listener::Listener(const SessionBus& bus, const std::string& command) {
  process_.setProcessEnvironment(bus.Environment());
  process_.setStandardInputFile(QProcess::nullDevice());
  process_.start("sh", {"-c", QString::fromStdString(command)});
  process_.waitForStarted(5000);
}

Listener::~Listener() {
  process_.kill();
  process_.waitForFinished(5000);
}

std::string Listener::Output() {
  process_.waitForReadyRead(0);
  output_ += process_.readAllStandardOutput().toStdString();
  return output_;
}

void Listener::Clear() {
  // Takes in what has already arrived first, so that this too is dropped and cannot match a later
  // AwaitText.
  Output();
  output_.clear();
}

bool Listener::AwaitText(const std::string& text, int timeout_ms) {
  return testmedia::RunEventsUntil(
      [&] {
        process_.waitForReadyRead(50);
        return Output().find(text) != std::string::npos;
      },
      timeout_ms);
}
