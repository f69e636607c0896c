// The test's own system bus: its configuration and its daemon.
#include "support/SystemBus.h"

#include <fstream>

#include "support/TestMedia.h"

namespace {

// Everyone may own any name and send and receive anything: the test's
// stand-ins play the system's services.
std::string Configuration(const std::string& socket_folder) {
  // The listen entry names a folder, not a socket: the daemon chooses the socket's name there, so
  // the address is known only once the daemon prints it.
  return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
         " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
         "<busconfig>\n"
         "  <type>system</type>\n"
         "  <listen>unix:dir=" +
         socket_folder +
         "</listen>\n"
         "  <auth>EXTERNAL</auth>\n"
         "  <policy context=\"default\">\n"
         "    <allow user=\"*\"/>\n"
         "    <allow own=\"*\"/>\n"
         "    <allow send_type=\"method_call\"/>\n"
         "    <allow send_type=\"signal\"/>\n"
         "    <allow send_type=\"method_return\"/>\n"
         "    <allow send_type=\"error\"/>\n"
         "    <allow receive_type=\"method_call\"/>\n"
         "    <allow receive_type=\"signal\"/>\n"
         "    <allow receive_type=\"method_return\"/>\n"
         "    <allow receive_type=\"error\"/>\n"
         "  </policy>\n"
         "</busconfig>\n";
}

}  // namespace

SystemBus::SystemBus() {
  const std::string configuration = (folder_.Path() / "system.conf").string();
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the daemon reads it.
  std::ofstream(configuration) << Configuration(folder_.Path().string());
  // Staying in the foreground keeps the daemon this object's own child, so its state can be
  // watched and it can be stopped; the address goes to standard output, where it is read below.
  daemon_.start("dbus-daemon", {"--config-file=" + QString::fromStdString(configuration),
                                "--nofork", "--nopidfile", "--print-address=1"});
  if (!daemon_.waitForStarted(5000)) return;
  // Ends early if the daemon exits, for instance over its configuration; the address then stays
  // empty unless a line was printed.
  testmedia::RunEventsUntil(
      [&] { return daemon_.canReadLine() || daemon_.state() == QProcess::NotRunning; }, 10000);
  if (daemon_.canReadLine()) address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
}

SystemBus::~SystemBus() {
  if (daemon_.state() == QProcess::NotRunning) return;
  daemon_.terminate();
  // The daemon gets five seconds to end by itself. All this happens before the members are
  // destroyed, so it no longer runs when folder_ goes.
  if (!daemon_.waitForFinished(5000)) daemon_.kill();
  daemon_.waitForFinished(5000);
}
