// The accessibility bus's launcher and the walker's command line.
#include "support/AccessibilityBus.h"

#include <filesystem>

#include "support/Shell.h"

namespace {

// The system Python, which python3-pyatspi installs for (not a virtual one on PATH).
const std::string kPython = "/usr/bin/python3";
const std::string kWalker = std::string(AUBADE_SOURCE_DIR) + "/tests/window/atspi-walk.py";

std::string LauncherPath() {
  for (const char* path :
       {"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"})
    if (std::filesystem::exists(path)) return path;
  // The fixed paths come first because a libexec folder is usually not on PATH. tr drops the
  // newline that command -v prints, so the result works as a path and is empty when nothing was
  // found.
  return ShellOutput("command -v at-spi-bus-launcher | tr -d '\\n'");
}

}  // namespace

AccessibilityBus::~AccessibilityBus() {
  if (launcher_.state() == QProcess::NotRunning) return;
  // Runs while bus_ is still alive, since members are destroyed after this body. A launcher that
  // ignores the terminate request for 5 seconds is killed, then waited for again.
  launcher_.terminate();
  if (!launcher_.waitForFinished(5000)) launcher_.kill();
  launcher_.waitForFinished(5000);
}

std::string AccessibilityBus::Missing() {
  // The match is exact and stderr is merged in, so even a warning printed by a successful import
  // counts as missing.
  if (LauncherPath().empty() ||
      ShellOutput(kPython + " -c 'import pyatspi' 2>&1 && echo ok") != "ok\n")
    return "needs at-spi2-core and python3-pyatspi (scripts/install-deps.sh)";
  return "";
}

bool AccessibilityBus::Start() {
  if (!bus_.Started()) return false;
  launcher_.setProcessEnvironment(bus_.Environment());
  launcher_.setStandardInputFile(QProcess::nullDevice());
  launcher_.start(QString::fromStdString(LauncherPath()), {"--launch-immediately"});
  // True means only that the process started, not that the accessibility bus already answers.
  return launcher_.waitForStarted(5000);
}

QProcessEnvironment AccessibilityBus::ProgramEnvironment() const {
  QProcessEnvironment environment = bus_.Environment();
  environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  return environment;
}

std::string AccessibilityBus::Walk(qint64 pid, const std::string& arguments) const {
  return bus_.Run(kPython + " " + kWalker + " " + std::to_string(pid) + " " + arguments + " 2>&1");
}
