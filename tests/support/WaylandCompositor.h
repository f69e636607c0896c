// A headless Wayland compositor of a test's own, with no XWayland: weston
// with its headless backend, or sway (wlroots) headless, run as a user of
// the tests' own when the test runs as root (sway refuses root). Its clients
// reach it through the absolute path of its socket; screenshots come from
// weston's screenshooter or from grim.
#pragma once

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "support/TestFolder.h"

class WaylandCompositor {
 public:
  enum class Kind { Weston, Sway };
  // Every compositor's one output, and its background colour.
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 768;

  // `scale`: the output's scale (sway only), its pixels then `scale` times
  // as many each way.
  explicit WaylandCompositor(Kind kind, int scale = 1);
  ~WaylandCompositor();
  WaylandCompositor(const WaylandCompositor&) = delete;
  WaylandCompositor& operator=(const WaylandCompositor&) = delete;

  // Why the compositor is not running (for a skip); "" when it runs.
  const std::string& Fault() const { return fault_; }

  // `base` made a native client's of this compositor: WAYLAND_DISPLAY names
  // its socket, and no X display or chosen Qt platform is left.
  QProcessEnvironment ClientEnvironment(QProcessEnvironment base) const;
  // A shell command line run as a client of the compositor (swaymsg, grim,
  // a Wayland client); what it printed on standard output.
  std::string Run(const std::string& command) const;

  // The whole output as the compositor shows it, in the output's own pixels;
  // null when it could not be taken.
  QImage Screenshot() const;

  // Sway only: where the window of process `pid` stands, and whether it is a
  // native (xdg_shell) window with the application id `app_id` and has the focus.
  struct Window {
    QRect rect;
    bool native = false;
    std::string app_id;
    bool focused = false;
  };
  std::optional<Window> WindowOf(qint64 pid) const;

 private:
  void StartWeston();
  void StartSway();
  bool AwaitSocket();

  Kind kind_;
  int scale_;
  TestFolder runtime_;  // the compositor's XDG_RUNTIME_DIR
  QProcess process_;
  QString socket_;      // absolute path
  QString ipc_socket_;  // sway's
  std::string fault_;
};

// The tests' own pointer on a wlroots compositor's seat: `program` is the
// build's aubade-virtual-pointer.
class VirtualPointer {
 public:
  VirtualPointer(const WaylandCompositor& compositor, const QString& program);
  ~VirtualPointer();
  bool Ready() const { return ready_; }
  // Each waits until the compositor has taken it.
  bool MoveTo(QPoint where);
  bool Press();
  bool Release();

 private:
  bool Send(const std::string& line);
  QProcess process_;
  bool ready_ = false;
};
