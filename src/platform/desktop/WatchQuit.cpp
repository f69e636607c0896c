// The Quit call on the watcher's name, sent without waiting for its answer.
#include "platform/desktop/WatchQuit.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include "platform/core/Logging.h"
#include "platform/desktop/WatchNames.h"

namespace platform {

void AskReturnWatchToEnd() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage quit = QDBusMessage::createMethodCall(
      QString::fromLatin1(kWatchBusName), QString::fromLatin1(kWatchObjectPath),
      QString::fromLatin1(kWatchInterface), QString::fromLatin1(kWatchQuitMethod));
  // A watcher that does not run is not to be started for this.
  quit.setAutoStartService(false);
  if (bus.send(quit)) qCDebug(WatchLog, "asked the watcher to end");
}

}  // namespace platform
