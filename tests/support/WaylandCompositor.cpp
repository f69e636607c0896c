// Headless weston and sway for the Wayland window tests.
#include "support/WaylandCompositor.h"

#include <unistd.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <chrono>
#include <fstream>

#include "support/Shell.h"
#include "support/SkinShape.h"

namespace {

using Clock = std::chrono::steady_clock;
// Bounds only the wait for the sockets in AwaitSocket; the process start before it has its own
// five seconds.
constexpr auto kStartTimeout = std::chrono::seconds(20);
// The user sway runs as when the tests run as root.
const char* const kSwayUser = "aubade-wayland";

// Nothing inside is escaped, so the text must hold no single quote.
std::string Quoted(const QString& text) {
  return "'" + text.toStdString() + "'";
}

// The tests' own user for sway, made once on this machine: a system user
// without a home or a shell.
bool EnsureSwayUser() {
  if (ShellOutputIfOk(std::string("id -u ") + kSwayUser + " 2>/dev/null")) return true;
  ShellOutput(std::string("useradd --system --no-create-home --shell /usr/sbin/nologin ") +
              kSwayUser + " 2>&1");
  // The second lookup decides, not useradd's own result, so a user that another test run made in
  // the meantime counts as well.
  return ShellOutputIfOk(std::string("id -u ") + kSwayUser).has_value();
}

// Two lowercase hex digits for the green channel; the callers set zeros for red and blue around
// them. A green of 128, say, gives "80", hence 0xff008000 for weston and #008000 for sway.
std::string BackgroundHex() {
  char hex[8];
  std::snprintf(hex, sizeof hex, "%02x", kBackgroundGreen);
  return hex;
}

// The node of `tree` (sway's get_tree) that belongs to process `pid`.
std::optional<QJsonObject> NodeOf(const QJsonObject& node, qint64 pid) {
  // A node without a pid reads as 0 here, which no client's process id equals.
  if (node.value("pid").toInteger() == pid && node.contains("app_id")) return node;
  // Sway lists floating windows apart from tiled ones, and the config below makes the app_id
  // "aubade" float, so both lists are searched, depth first.
  for (const char* children : {"nodes", "floating_nodes"}) {
    for (const QJsonValue& child : node.value(children).toArray()) {
      if (auto found = NodeOf(child.toObject(), pid)) return found;
    }
  }
  return std::nullopt;
}

}  // namespace

// A failed start does not throw: it leaves its reason in fault_, which the test reads through
// Fault() to skip itself.
WaylandCompositor::WaylandCompositor(Kind kind, int scale)
    : kind_(kind), scale_(scale), runtime_("aubade-wayland") {
  if (kind == Kind::Weston) {
    StartWeston();
  } else {
    StartSway();
  }
}

// The compositor is stopped here, before the members go, so runtime_ removes its folder only once
// nothing runs in it. A compositor that ignores the polite request for ten seconds is killed.
WaylandCompositor::~WaylandCompositor() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  if (!process_.waitForFinished(10000)) {
    process_.kill();
    process_.waitForFinished();
  }
}

void WaylandCompositor::StartWeston() {
  if (ShellOutput("command -v weston").empty()) {
    fault_ = "weston is not installed";
    return;
  }
  const std::string ini = (runtime_.Path() / "weston.ini").string();
  // No panel, no idle blanking and no locking: a screenshot then shows just the background and the
  // clients. The unnamed stream closes at the end of the statement, so the file is complete before
  // weston reads it.
  std::ofstream(ini) << "[core]\nidle-time=0\n\n[shell]\nbackground-color=0xff00" << BackgroundHex()
                     << "00\npanel-position=none\nlocking=false\n";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime_.Path().string()));
  environment.remove("WAYLAND_DISPLAY");
  environment.remove("DISPLAY");
  process_.setProcessEnvironment(environment);
  // Both output channels are merged so that readAll() below can put weston's error messages into
  // fault_.
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.setStandardInputFile(QProcess::nullDevice());
  // --debug lets its screenshooter take the output.
  process_.start("weston",
                 {"--backend=headless-backend.so", "--use-pixman", "--debug",
                  "--width=" + QString::number(kWidth), "--height=" + QString::number(kHeight),
                  "--socket=wayland-test", "--config=" + QString::fromStdString(ini)});
  socket_ = QString::fromStdString((runtime_.Path() / "wayland-test").string());
  if (!process_.waitForStarted(5000) || !AwaitSocket())
    fault_ = "weston did not start:\n" + process_.readAll().toStdString();
}

void WaylandCompositor::StartSway() {
  if (ShellOutput("command -v sway").empty()) {
    fault_ = "sway is not installed";
    return;
  }
  const std::string folder = runtime_.Path().string();
  // The mode is multiplied by the scale so that the logical size stays 1024 by 768: at scale 2 the
  // output has 2048 by 1536 pixels.
  std::ofstream(folder + "/config")
      << "output HEADLESS-1 resolution " << kWidth * scale_ << "x" << kHeight * scale_ << " scale "
      << scale_ << " position 0 0 background #00" << BackgroundHex() << "00 solid_color\n"
      << "default_border none\ndefault_floating_border none\n"
      << "for_window [app_id=\"aubade\"] floating enable\n"
      << "focus_follows_mouse no\nfocus_on_window_activation focus\n";
  QStringList command = {"sway", "--config", QString::fromStdString(folder + "/config")};
  if (geteuid() == 0) {
    if (!EnsureSwayUser()) {
      fault_ = "no user to run sway as (sway refuses root)";
      return;
    }
    // This must follow the writing of the config: mkdtemp's folder is open to its owner alone, and
    // sway, as the other user, has to read the config and create its sockets there.
    ShellOutput(std::string("chown -R ") + kSwayUser + " '" + folder + "'");
    command = QStringList{"setpriv", "--reuid", kSwayUser, "--regid", kSwayUser, "--clear-groups"} +
              command;
  }
  // Built from nothing, unlike weston's, so that no variable of the surrounding session reaches
  // sway. HOME is the runtime folder because the tests' user has no home.
  QProcessEnvironment environment;
  environment.insert("PATH", qEnvironmentVariable("PATH"));
  environment.insert("HOME", QString::fromStdString(folder));
  environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(folder));
  environment.insert("WLR_BACKENDS", "headless");
  environment.insert("WLR_LIBINPUT_NO_DEVICES", "1");
  environment.insert("WLR_RENDERER", "pixman");
  process_.setProcessEnvironment(environment);
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.setStandardInputFile(QProcess::nullDevice());
  process_.start(command.first(), command.mid(1));
  if (!process_.waitForStarted(5000) || !AwaitSocket())
    fault_ = "sway did not start:\n" + process_.readAll().toStdString();
}

// Sway names its sockets itself; weston's is given. Either is ready once
// it is there (and sway's IPC socket beside it).
bool WaylandCompositor::AwaitSocket() {
  const QDir folder(QString::fromStdString(runtime_.Path().string()));
  const auto deadline = Clock::now() + kStartTimeout;
  // A compositor that exits early ends the wait at once instead of using up the whole timeout.
  while (Clock::now() < deadline && process_.state() == QProcess::Running) {
    if (kind_ == Kind::Sway) {
      // QDir counts sockets as system files and would leave them out without this filter. The lock
      // file beside the Wayland socket matches the pattern too, so its name is passed over.
      const QStringList wayland = folder.entryList({"wayland-*"}, QDir::System);
      const QStringList ipc = folder.entryList({"sway-ipc.*"}, QDir::System);
      for (const QString& name : wayland)
        if (!name.endsWith(".lock")) socket_ = folder.filePath(name);
      if (!ipc.isEmpty()) ipc_socket_ = folder.filePath(ipc.first());
    }
    if (!socket_.isEmpty() && QFileInfo::exists(socket_) &&
        (kind_ == Kind::Weston || !ipc_socket_.isEmpty())) {
      QThread::msleep(300);  // the shell's background, drawn just after
      return true;
    }
    QThread::msleep(50);
  }
  return false;
}

QProcessEnvironment WaylandCompositor::ClientEnvironment(QProcessEnvironment base) const {
  base.insert("WAYLAND_DISPLAY", socket_);
  base.remove("DISPLAY");
  // The test program's main sets this variable to xcb or offscreen for itself; a client inheriting
  // it would not open a Wayland window.
  base.remove("QT_QPA_PLATFORM");
  return base;
}

std::string WaylandCompositor::Run(const std::string& command) const {
  // Exported rather than set before a single command, so the variables hold for every part of a
  // compound line such as Screenshot's "cd ... && weston-screenshooter".
  std::string prefix = "unset DISPLAY; export WAYLAND_DISPLAY=" + Quoted(socket_) + "; ";
  if (!ipc_socket_.isEmpty()) prefix += "export SWAYSOCK=" + Quoted(ipc_socket_) + "; ";
  return ShellOutput(prefix + command);
}

QImage WaylandCompositor::Screenshot() const {
  const std::string shots = (runtime_.Path() / "shots").string();
  // Emptied before each shot, so a failed capture yields a null image and not the previous
  // picture. It also leaves one file to find, as weston's tool picks the file name itself.
  ShellOutput("rm -rf '" + shots + "' && mkdir -p '" + shots + "'");
  if (kind_ == Kind::Sway) {
    Run("grim '" + shots + "/screen.png' 2>/dev/null");
  } else {
    Run("cd '" + shots + "' && weston-screenshooter >/dev/null 2>&1");
  }
  const QStringList taken = QDir(QString::fromStdString(shots)).entryList({"*.png"});
  if (taken.isEmpty()) return QImage();
  return QImage(QString::fromStdString(shots) + "/" + taken.first())
      .convertToFormat(QImage::Format_RGB32);
}

// Output that is not JSON parses to an empty tree, so a failed swaymsg gives nullopt, just like a
// process that has no window yet.
std::optional<WaylandCompositor::Window> WaylandCompositor::WindowOf(qint64 pid) const {
  const QJsonDocument tree =
      QJsonDocument::fromJson(QByteArray::fromStdString(Run("swaymsg -r -t get_tree")));
  const std::optional<QJsonObject> node = NodeOf(tree.object(), pid);
  if (!node) return std::nullopt;
  const QJsonObject rect = node->value("rect").toObject();
  Window window;
  window.rect = QRect(rect.value("x").toInt(), rect.value("y").toInt(), rect.value("width").toInt(),
                      rect.value("height").toInt());
  window.native = node->value("shell").toString() == "xdg_shell";
  window.app_id = node->value("app_id").toString().toStdString();
  window.focused = node->value("focused").toBool();
  return window;
}

VirtualPointer::VirtualPointer(const WaylandCompositor& compositor, const QString& program) {
  process_.setProcessEnvironment(
      compositor.ClientEnvironment(QProcessEnvironment::systemEnvironment()));
  // The helper's errors go to the test's own stderr, which keeps its standard output for the
  // replies Send reads.
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start(program, {QString::number(WaylandCompositor::kWidth),
                           QString::number(WaylandCompositor::kHeight)});
  ready_ = process_.waitForStarted(5000);
}

VirtualPointer::~VirtualPointer() {
  if (process_.state() == QProcess::NotRunning) return;
  // End of input is the helper's signal to leave; it gets five seconds before it is killed.
  process_.closeWriteChannel();
  if (!process_.waitForFinished(5000)) process_.kill();
  process_.waitForFinished();
}

// One command line out, one reply line back: "move 10 20" succeeds only if the answer is "ok". Any
// other answer, or none within five seconds, is false.
bool VirtualPointer::Send(const std::string& line) {
  if (!ready_) return false;
  process_.write((line + "\n").c_str());
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (Clock::now() < deadline) {
    if (process_.canReadLine()) return process_.readLine().trimmed() == "ok";
    // Besides waiting, this sends the written line, as no event loop runs here to do so. Part of a
    // line may arrive first, hence the loop around canReadLine.
    process_.waitForReadyRead(100);
  }
  return false;
}

bool VirtualPointer::MoveTo(QPoint where) {
  return Send("move " + std::to_string(where.x()) + " " + std::to_string(where.y()));
}

bool VirtualPointer::Press() {
  return Send("down");
}

bool VirtualPointer::Release() {
  return Send("up");
}
