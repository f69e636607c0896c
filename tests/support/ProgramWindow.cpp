// Finding and clicking the program's window through xdotool.
#include "support/ProgramWindow.h"

#include <chrono>
#include <thread>

#include "support/Shell.h"

bool StartProgram(QProcess& process, const std::string& program, const std::string& cwd,
                  const QProcessEnvironment& environment, const QStringList& arguments) {
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(QString::fromStdString(cwd));
  process.setProgram(QString::fromStdString(program));
  process.setArguments(arguments);
  process.setStandardInputFile(QProcess::nullDevice());
  process.start();
  // False when the program could not be started or did not start within 5 s.
  return process.waitForStarted(5000);
}

std::string AwaitProgramWindow(QProcess& program) {
  return AwaitWindowTitled(program, "Aubade");
}

// The title becomes an anchored pattern inside shell quotes: "Aubade" does not match a window
// "Aubade 2". It must hold no single quote, and pattern characters in it act as such.
std::string AwaitWindowTitled(QProcess& program, const std::string& title) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::seconds(15);
  // Every condition at once: without --all, xdotool takes a window that
  // meets any one of them, another program's among them.
  const std::string search = "xdotool search --all --onlyvisible --pid " +
                             std::to_string(program.processId()) + " --name '^" + title +
                             "$' 2>/dev/null";
  while (Clock::now() < deadline && program.state() == QProcess::Running) {
    const std::string id = ShellOutput(search);
    // xdotool prints one id per line; the first is taken, so "123\n456" gives "123".
    if (!id.empty()) return id.substr(0, id.find('\n'));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return std::string();
}

void ClickInWindow(const std::string& window_id, int x, int y) {
  // The pointer is moved and the left button pressed in one xdotool run. The click lands on
  // whatever lies under the pointer, so the window must not be covered there.
  ShellOutput("xdotool mousemove --window " + window_id + " " + std::to_string(x) + " " +
              std::to_string(y) + " click 1");
}
