// A session bus of a test's own (dbus-daemon), so that the program and the
// real clients of the desktop (playerctl, dbus-monitor) meet there and never on
// the user's bus.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <string>

class SessionBus {
 public:
  SessionBus();
  ~SessionBus();
  SessionBus(const SessionBus&) = delete;
  SessionBus& operator=(const SessionBus&) = delete;

  // False when the daemon did not start; then Address is empty.
  bool Started() const { return !address_.isEmpty(); }
  const QString& Address() const { return address_; }
  // The current environment with this bus as the session bus.
  QProcessEnvironment Environment() const;
  // A shell command line run with this bus as its session bus; what it
  // printed on standard output, whatever its exit status.
  std::string Run(const std::string& command) const;
  // Stops the daemon where it stands (true) or lets it go on (false): a bus
  // that takes calls and never answers them.
  void Freeze(bool frozen);

 private:
  QProcess daemon_;
  QString address_;
};

// Everything a process printed so far on a channel, collected as it comes.
class Listener {
 public:
  // Starts `command` (through sh) on `bus`; its standard output is kept.
  Listener(const SessionBus& bus, const std::string& command);
  ~Listener();
  // True once the output so far holds `text`; waits up to `timeout_ms`.
  bool AwaitText(const std::string& text, int timeout_ms);
  std::string Output();
  void Clear();

 private:
  QProcess process_;
  std::string output_;
};
