// A screen reader's way into the built program: an accessibility bus
// (at-spi-bus-launcher) on a session bus of the test's own, and
// tests/window/atspi-walk.py run there against the program's process.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <string>

#include "support/SessionBus.h"

class AccessibilityBus {
 public:
  AccessibilityBus() = default;
  ~AccessibilityBus();
  AccessibilityBus(const AccessibilityBus&) = delete;
  AccessibilityBus& operator=(const AccessibilityBus&) = delete;

  // What this machine lacks for it (at-spi2-core, python3-pyatspi), or empty.
  static std::string Missing();
  // Starts the launcher on the session bus; false when either did not start.
  bool Start();
  const SessionBus& Bus() const { return bus_; }
  // The session bus's environment with Qt's accessibility on, for the program.
  QProcessEnvironment ProgramEnvironment() const;
  // What atspi-walk.py prints for process `pid` and `arguments` ("dump",
  // "focused", "press Stop"), its errors included.
  std::string Walk(qint64 pid, const std::string& arguments) const;

 private:
  SessionBus bus_;
  QProcess launcher_;
};
