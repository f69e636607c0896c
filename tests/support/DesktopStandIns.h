// Stand-ins for the desktop's services that tell of the user's return, on
// buses of the test's own: logind (org.freedesktop.login1 on the system bus)
// and the screensavers (org.freedesktop.ScreenSaver, org.gnome.ScreenSaver
// on the session bus). Each owns the real name and sends the real signals,
// with the real object paths and argument types. A peer that owns no name
// sends the same signals as an impostor would.
#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <utility>

// One connection of the test's own to a bus, as any service on it has.
class BusPeer {
 public:
  explicit BusPeer(const QString& address);
  ~BusPeer();
  BusPeer(const BusPeer&) = delete;
  BusPeer& operator=(const BusPeer&) = delete;

  bool Connected() { return connection_.isConnected(); }
  // Takes the name; false when another connection holds it.
  bool Own(const QString& name);
  void Emit(const QString& path, const QString& interface, const QString& member,
            const QVariantList& arguments = {});
  // Returns once the bus has handled everything this peer sent so far, so
  // that a signal sent afterwards by anyone reaches a listener after those.
  bool Flush();
  // The process that holds `name` on this bus, or 0.
  qint64 OwnerProcess(const QString& name);
  QDBusConnection& Connection() { return connection_; }

 private:
  QString name_;
  QDBusConnection connection_;
};

// logind's manager object: it names one session, the test's.
class LogindManager : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

 public:
  LogindManager(QString session_id, QString session_path)
      : session_id_(std::move(session_id)), session_path_(std::move(session_path)) {}

 public Q_SLOTS:
  // The test's session for its id, for "auto" and for "self".
  QDBusObjectPath GetSession(const QString& id);

 private:
  QString session_id_;
  QString session_path_;
};

class LogindStandIn {
 public:
  static constexpr const char* kSessionId = "c7";
  static constexpr const char* kSessionPath = "/org/freedesktop/login1/session/c7";

  explicit LogindStandIn(const QString& system_bus_address);
  // True once it holds logind's name and answers.
  bool Ready() const { return ready_; }

  void PrepareForSleep(bool going_to_sleep);
  void Unlock();
  void LockedHint(bool locked);
  void SessionRemoved(const QString& id, const QString& path);

 private:
  BusPeer peer_;
  LogindManager manager_{kSessionId, kSessionPath};
  bool ready_ = false;
};

// A screensaver's service: `name` at `path`, signalling on the interface of
// the same name.
class ScreenSaverStandIn {
 public:
  ScreenSaverStandIn(const QString& session_bus_address, QString name, QString path);
  bool Ready() const { return ready_; }
  void ActiveChanged(bool active);

 private:
  BusPeer peer_;
  QString name_;
  QString path_;
  bool ready_ = false;
};
