// A system bus of a test's own: a dbus-daemon whose configuration lets every
// connection own any name and send anything, so that stand-ins can take the
// names the desktop's system services hold (org.freedesktop.login1). A
// process reaches it through DBUS_SYSTEM_BUS_ADDRESS.
#pragma once

#include <QProcess>
#include <QString>

#include "support/TestFolder.h"

class SystemBus {
 public:
  SystemBus();
  ~SystemBus();
  SystemBus(const SystemBus&) = delete;
  SystemBus& operator=(const SystemBus&) = delete;

  // False when the daemon did not start; then Address is empty.
  bool Started() const { return !address_.isEmpty(); }
  const QString& Address() const { return address_; }

 private:
  TestFolder folder_{"aubade-system-bus"};
  QProcess daemon_;
  QString address_;
};
