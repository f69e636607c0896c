// The stand-ins' connections, names, answers and signals.
#include "support/DesktopStandIns.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QStringList>
#include <QVariantMap>
#include <atomic>

namespace {

const QString kLogin1 = QStringLiteral("org.freedesktop.login1");
const QString kLogin1Path = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");

// Qt looks connections up by name, and connectToBus with a name in use would hand back the
// existing connection. The counter gives each peer its own: aubade-test-peer-1, then -2.
QString NewConnectionName() {
  static std::atomic<int> count{0};
  return QStringLiteral("aubade-test-peer-%1").arg(++count);
}

}  // namespace

BusPeer::BusPeer(const QString& address)
    : name_(NewConnectionName()), connection_(QDBusConnection::connectToBus(address, name_)) {}

BusPeer::~BusPeer() {
  QDBusConnection::disconnectFromBus(name_);
}

bool BusPeer::Own(const QString& name) {
  // Without queueing, a taken name fails at once instead of leaving this peer waiting to inherit
  // it.
  const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
      connection_.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                               QDBusConnectionInterface::DontAllowReplacement);
  return reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
}

void BusPeer::Emit(const QString& path, const QString& interface, const QString& member,
                   const QVariantList& arguments) {
  QDBusMessage signal = QDBusMessage::createSignal(path, interface, member);
  signal.setArguments(arguments);
  connection_.send(signal);
}

bool BusPeer::Flush() {
  // A blocking round trip: the bus handles one connection's messages in order, so its reply to
  // GetId comes after the earlier signals were processed.
  return connection_.interface()->call(QStringLiteral("GetId")).type() ==
         QDBusMessage::ReplyMessage;
}

qint64 BusPeer::OwnerProcess(const QString& name) {
  const QDBusReply<uint> pid = connection_.interface()->servicePid(name);
  return pid.isValid() ? pid.value() : 0;
}

QDBusObjectPath LogindManager::GetSession(const QString& id) {
  if (id == session_id_ || id == QLatin1String("auto") || id == QLatin1String("self"))
    return QDBusObjectPath(session_path_);
  // An unknown id gets the root path, a valid object path that is no session, rather than a D-Bus
  // error.
  return QDBusObjectPath(QStringLiteral("/"));
}

LogindStandIn::LogindStandIn(const QString& system_bus_address) : peer_(system_bus_address) {
  // The order matters: the object is registered before the name is taken, so whoever sees the name
  // appear finds the manager there.
  ready_ =
      peer_.Connected() &&
      peer_.Connection().registerObject(kLogin1Path, &manager_, QDBusConnection::ExportAllSlots) &&
      peer_.Own(kLogin1);
}

void LogindStandIn::PrepareForSleep(bool going_to_sleep) {
  peer_.Emit(kLogin1Path, kManager, QStringLiteral("PrepareForSleep"), {going_to_sleep});
}

void LogindStandIn::Unlock() {
  peer_.Emit(QString::fromLatin1(kSessionPath), kSession, QStringLiteral("Unlock"));
}

void LogindStandIn::LockedHint(bool locked) {
  QVariantMap changed;
  changed.insert(QStringLiteral("LockedHint"), locked);
  // The arguments are the interface, the changed values and the list of invalidated properties,
  // empty here because the new value is sent along.
  peer_.Emit(QString::fromLatin1(kSessionPath), QStringLiteral("org.freedesktop.DBus.Properties"),
             QStringLiteral("PropertiesChanged"), {kSession, changed, QStringList()});
}

void LogindStandIn::SessionRemoved(const QString& id, const QString& path) {
  // Wrapped as QDBusObjectPath so that it travels as an object path; a plain QString would change
  // the signal's signature.
  peer_.Emit(kLogin1Path, kManager, QStringLiteral("SessionRemoved"),
             {id, QVariant::fromValue(QDBusObjectPath(path))});
}

ScreenSaverStandIn::ScreenSaverStandIn(const QString& session_bus_address, QString name,
                                       QString path)
    : peer_(session_bus_address), name_(std::move(name)), path_(std::move(path)) {
  // Uses the member name_, as the parameter has been moved from.
  ready_ = peer_.Connected() && peer_.Own(name_);
}

void ScreenSaverStandIn::ActiveChanged(bool active) {
  peer_.Emit(path_, name_, QStringLiteral("ActiveChanged"), {active});
}
