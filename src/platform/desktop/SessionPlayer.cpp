// The session's one player on the bus: the claim of its name, the hand-over
// of a later start, and the player's answers, held back until its window is
// shown and no box or dialog waits for the user.
#include "platform/desktop/SessionPlayer.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QGuiApplication>
#include <QTimer>
#include <deque>

#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/core/Logging.h"
#include "platform/core/QtText.h"
#include "platform/desktop/ApplicationAdaptor.h"

namespace platform {

namespace {

const QString kBusName = QStringLiteral("io.github.aubade.Aubade");
const QString kObjectPath = QStringLiteral("/io/github/aubade/Aubade");
const QString kInterface = QStringLiteral("org.freedesktop.Application");
// A player that is opening a file answers once the open is done; one that
// has not answered in this time is taken as hung.
constexpr int kHandOverTimeoutMs = 10000;
// How often answers held back look again whether the player can take them.
constexpr int kRetryMs = 100;

// One call a later start made: bring the window up (on Wayland with the
// activation token the desktop gave that start), then open its files.
struct HandedOver {
  std::vector<std::string> uris;
  QString activation_token;
  bool raised = false;
};

// The start's own activation token and startup notification id, which the
// desktop gave it, passed on in the platform data as GLib's applications do.
QVariantMap StartPlatformData() {
  QVariantMap data;
  const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
  if (!token.isEmpty()) data.insert(QStringLiteral("activation-token"), token);
  const QString startup_id = qEnvironmentVariable("DESKTOP_STARTUP_ID");
  if (!startup_id.isEmpty()) data.insert(QStringLiteral("desktop-startup-id"), startup_id);
  return data;
}

// A Wayland compositor brings a window to the front only for a token it
// handed out; Qt's Wayland platform presents the one in XDG_ACTIVATION_TOKEN
// with the next activation, and clears it. X11 raises as it always did.
void OfferActivationToken(const QString& token) {
  if (token.isEmpty() || QGuiApplication::platformName() != QLatin1String("wayland")) return;
  qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
}

// The object on the bus while this process is the session's player.
class SessionPlayer : public QObject {
 public:
  explicit SessionPlayer(SessionPlayerCalls calls)
      : QObject(QCoreApplication::instance()), calls_(std::move(calls)) {
    // owned by its parent
    new ApplicationAdaptor(
        this, [this](const QStringList& uris, const QString& token) { Take(uris, token); });
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, [this] { Deliver(); });
    // A start made while this one shuts down becomes the player itself
    // rather than hand over to a process that no longer answers.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            [this] { Release(); });
  }

  bool Publish() {
    published_ = QDBusConnection::sessionBus().registerObject(kObjectPath, this,
                                                              QDBusConnection::ExportAdaptors);
    return published_;
  }

  // The name is the player's only when nobody held it: it never queues.
  bool ClaimName() {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus->registerService(kBusName, QDBusConnectionInterface::DontQueueService,
                             QDBusConnectionInterface::DontAllowReplacement);
    claimed_ = reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
    if (!reply.isValid())
      qCWarning(DesktopLog, "the session's player name could not be asked for: %s",
                qUtf8Printable(reply.error().message()));
    return claimed_;
  }

  void Release() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (claimed_) bus.interface()->unregisterService(kBusName);
    if (published_) bus.unregisterObject(kObjectPath);
    claimed_ = published_ = false;
    retry_.stop();
  }

 private:
  void Take(const QStringList& uris, const QString& activation_token) {
    HandedOver call;
    call.activation_token = activation_token;
    for (const QString& uri : uris) call.uris.push_back(BytesFromText(uri));
    waiting_.push_back(std::move(call));
    // Answered first; the work follows from the event loop.
    QTimer::singleShot(0, this, [this] { Deliver(); });
  }

  static bool WindowShown() {
    return Application && Application->MainForm() && Application->MainForm()->isVisible();
  }

  // The files wait while a box or the file dialog does, as the window's own
  // controls do; the window is raised meanwhile, and the box with it.
  void Deliver() {
    if (delivering_) return;  // a box shown below runs the event loop again
    delivering_ = true;
    while (!waiting_.empty() && WindowShown()) {
      HandedOver& next = waiting_.front();
      if (!next.raised) {
        next.raised = true;
        OfferActivationToken(next.activation_token);
        RunHandler(calls_.activate);
      }
      if (!next.uris.empty() && QApplication::activeModalWidget()) break;
      const std::vector<std::string> uris = std::move(next.uris);
      waiting_.pop_front();
      if (!uris.empty()) RunHandler([&] { calls_.open(uris); });
    }
    delivering_ = false;
    if (waiting_.empty()) {
      retry_.stop();
    } else if (!retry_.isActive()) {
      retry_.start();
    }
  }

  SessionPlayerCalls calls_;
  std::deque<HandedOver> waiting_;
  QTimer retry_;
  bool delivering_ = false;
  bool published_ = false;
  bool claimed_ = false;
};

enum class HandOver { Done, NoPlayer, Failed };

HandOver HandTo(const std::vector<std::string>& uris) {
  QStringList texts;
  for (const std::string& uri : uris) texts << TextFromBytes(uri);
  QDBusMessage call = QDBusMessage::createMethodCall(
      kBusName, kObjectPath, kInterface,
      texts.isEmpty() ? QStringLiteral("Activate") : QStringLiteral("Open"));
  if (!texts.isEmpty()) call << texts;
  call << StartPlatformData();
  const QDBusMessage reply =
      QDBusConnection::sessionBus().call(call, QDBus::Block, kHandOverTimeoutMs);
  if (reply.type() == QDBusMessage::ReplyMessage) return HandOver::Done;
  // The player ended between the claim and the call.
  if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
      reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
    return HandOver::NoPlayer;
  qCWarning(DesktopLog,
            "the running player did not take the start (%s); this one opens a window "
            "of its own",
            qUtf8Printable(reply.errorMessage()));
  return HandOver::Failed;
}

}  // namespace

bool ClaimSessionPlayer(const std::vector<std::string>& uris, const SessionPlayerCalls& calls) {
  if (!QDBusConnection::sessionBus().isConnected()) return false;  // the media controls tell
  // Twice at most: once more when the player it found has gone since.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Published before the name is taken, so that a start that finds the
    // name finds the object behind it too.
    auto* player = new SessionPlayer(calls);  // owned by its parent, the application
    if (!player->Publish()) {
      qCWarning(DesktopLog, "the session's player could not be put on the session bus");
      player->deleteLater();
      return false;
    }
    if (player->ClaimName()) return false;
    player->Release();
    player->deleteLater();
    switch (HandTo(uris)) {
      case HandOver::Done:
        return true;
      case HandOver::Failed:
        return false;
      case HandOver::NoPlayer:
        break;
    }
  }
  return false;
}

}  // namespace platform
