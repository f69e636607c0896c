// The watcher's bus connections, the name it holds, the signals it takes and
// the event loop it waits in. Nothing here wakes the process but a message
// on a bus: no timer runs while it waits.
#include "platform/desktop/ReturnWatch.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <utility>

#include "platform/core/Logging.h"
#include "platform/desktop/WatchNames.h"

namespace platform {

namespace {

const QString kLogin1 = QStringLiteral("org.freedesktop.login1");
const QString kLogin1Path = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
// A bus connection's own news, delivered by the bus library, not by a sender:
// the bus refuses to carry this path or interface from any peer.
const QString kLocalPath = QStringLiteral("/org/freedesktop/DBus/Local");
const QString kLocal = QStringLiteral("org.freedesktop.DBus.Local");
// How long the start waits for logind to name the watcher's session.
constexpr int kLogindAnswerMs = 10000;

// The screensavers' names and the paths they signal on: KDE's serves both
// freedesktop paths, GNOME's its own.
struct ScreenSaver {
  const char* name;
  const char* path;
  const char* interface;
};
constexpr ScreenSaver kScreenSavers[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.freedesktop.ScreenSaver", "/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver"},
};

// What the watcher hears what for: the object its name serves (Quit) and
// the receiver of every signal it takes.
class ReturnListener : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "io.github.aubade.Aubade.ReturnWatch")

 public:
  explicit ReturnListener(ReturnHandler on_return) : on_return_(std::move(on_return)) {}
  void SetSessionPath(const QString& path) { session_path_ = path; }

 public Q_SLOTS:
  // The user turned the greeting off: the watcher ends once the call is answered.
  Q_SCRIPTABLE void Quit() {
    qCDebug(WatchLog, "asked to end");
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
  }

 private Q_SLOTS:
  void PrepareForSleep(bool going_to_sleep) {
    if (going_to_sleep)
      qCDebug(WatchLog, "going to sleep: not a return");
    else
      Returned("resume");
  }
  void Unlock() { Returned("unlock"); }
  void SessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                const QStringList&) {
    const auto locked = changed.constFind(QStringLiteral("LockedHint"));
    if (interface != kSession || locked == changed.constEnd()) return;
    if (locked->toBool())
      qCDebug(WatchLog, "locked: not a return");
    else
      Returned("unlocked");
  }
  void SessionRemoved(const QString& id, const QDBusObjectPath& path) {
    if (path.path() != session_path_) return;
    qCDebug(WatchLog, "the session %s ended", qUtf8Printable(id));
    QCoreApplication::quit();
  }
  void ScreenSaverActiveChanged(bool active) {
    if (active)
      qCDebug(WatchLog, "screensaver on: not a return");
    else
      Returned("screensaver off");
  }
  void SessionBusGone() {
    qCDebug(WatchLog, "the session bus is gone: the session ended");
    QCoreApplication::quit();
  }

 private:
  void Returned(const std::string& news) { on_return_(news); }

  ReturnHandler on_return_;
  QString session_path_;  // the watcher's own logind session; empty while unknown
};

// Takes the signal `member` of `interface` at `path`, from the current owner
// of the name `sender` only.
void Take(QDBusConnection& bus, const QString& sender, const QString& path,
          const QString& interface, const char* member, ReturnListener* listener,
          const char* slot) {
  if (!bus.connect(sender, path, interface, QString::fromLatin1(member), listener, slot))
    qCWarning(WatchLog, "could not listen to %s %s: %s", qUtf8Printable(interface), member,
              qUtf8Printable(bus.lastError().message()));
}

// The path of the watcher's own logind session: the one XDG_SESSION_ID
// names, else the one logind takes for the caller's (its session, or the
// user's graphical one for a process the service manager started).
QDBusReply<QDBusObjectPath> OwnSession(QDBusConnection& system) {
  QString id = qEnvironmentVariable("XDG_SESSION_ID");
  if (id.isEmpty()) id = QStringLiteral("auto");
  QDBusMessage call =
      QDBusMessage::createMethodCall(kLogin1, kLogin1Path, kManager, QStringLiteral("GetSession"));
  call << id;
  return system.call(call, QDBus::Block, kLogindAnswerMs);
}

bool NoLogind(const QDBusError& error) {
  return error.type() == QDBusError::ServiceUnknown ||
         error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

// logind's news on the system bus: a resume, and the unlock of the watcher's
// session. What cannot be heard is said once.
void ListenToLogind(ReturnListener* listener) {
  QDBusConnection system = QDBusConnection::systemBus();
  if (!system.isConnected()) {
    qCWarning(WatchLog,
              "no system bus (%s): a resume from suspend and logind's unlock go unheard; "
              "the screensaver is still heard",
              qUtf8Printable(system.lastError().message()));
    return;
  }
  Take(system, kLogin1, kLogin1Path, kManager, "PrepareForSleep", listener,
       SLOT(PrepareForSleep(bool)));
  const QDBusReply<QDBusObjectPath> session = OwnSession(system);
  if (!session.isValid()) {
    if (NoLogind(session.error()))
      qCWarning(WatchLog,
                "no logind on the system bus (%s): a resume from suspend and logind's unlock "
                "go unheard; the screensaver is still heard",
                qUtf8Printable(session.error().message()));
    else
      qCWarning(WatchLog,
                "logind names no session of this process (%s): the session's unlock goes "
                "unheard; a resume and the screensaver are still heard",
                qUtf8Printable(session.error().message()));
    return;
  }
  const QString path = session.value().path();
  listener->SetSessionPath(path);
  Take(system, kLogin1, path, kSession, "Unlock", listener, SLOT(Unlock()));
  Take(system, kLogin1, path, kProperties, "PropertiesChanged", listener,
       SLOT(SessionPropertiesChanged(QString, QVariantMap, QStringList)));
  Take(system, kLogin1, kLogin1Path, kManager, "SessionRemoved", listener,
       SLOT(SessionRemoved(QString, QDBusObjectPath)));
  qCDebug(WatchLog, "logind's session %s", qUtf8Printable(path));
}

void ListenToScreenSavers(QDBusConnection& session, ReturnListener* listener) {
  for (const ScreenSaver& saver : kScreenSavers)
    Take(session, QString::fromLatin1(saver.name), QString::fromLatin1(saver.path),
         QString::fromLatin1(saver.interface), "ActiveChanged", listener,
         SLOT(ScreenSaverActiveChanged(bool)));
}

}  // namespace

int RunReturnWatch(int argc, char** argv, ReturnHandler on_return) {
  QCoreApplication application(argc, argv);
  QDBusConnection session = QDBusConnection::sessionBus();
  if (!session.isConnected()) {
    qCWarning(WatchLog, "no session bus (%s): nothing to watch for",
              qUtf8Printable(session.lastError().message()));
    return 1;
  }
  // One watcher a session: the name is taken, never queued for.
  const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> named =
      session.interface()->registerService(QString::fromLatin1(kWatchBusName),
                                           QDBusConnectionInterface::DontQueueService,
                                           QDBusConnectionInterface::DontAllowReplacement);
  if (!named.isValid()) {
    qCWarning(WatchLog, "could not take the name %s: %s", kWatchBusName,
              qUtf8Printable(named.error().message()));
    return 1;
  }
  if (named.value() != QDBusConnectionInterface::ServiceRegistered) {
    qCDebug(WatchLog, "another watcher runs in this session; this one ends");
    return 0;
  }
  ReturnListener listener(std::move(on_return));
  session.registerObject(QString::fromLatin1(kWatchObjectPath), &listener,
                         QDBusConnection::ExportScriptableSlots);
  Take(session, QString(), kLocalPath, kLocal, "Disconnected", &listener, SLOT(SessionBusGone()));
  ListenToScreenSavers(session, &listener);
  ListenToLogind(&listener);
  qCDebug(WatchLog, "watching");
  return QCoreApplication::exec();
}

}  // namespace platform

#include "ReturnWatch.moc"
