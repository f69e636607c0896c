// MPRIS2 on the session bus: the two adaptors, the summaries sent as
// PropertiesChanged and Seeked, and the bus name a copy of the program takes.
#include "platform/desktop/Mpris.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/core/FileUri.h"
#include "platform/core/Files.h"
#include "platform/core/Logging.h"
#include "platform/core/QtText.h"
#include "platform/core/Services.h"
#include "platform/desktop/MprisAdaptors.h"
#include "platform/desktop/PlayerRemote.h"
#include "platform/media/DecodableTypes.h"

namespace platform {

namespace {

const QString kObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kBusName = QStringLiteral("org.mpris.MediaPlayer2.aubade");
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const char* const kNoTrack = "/org/mpris/MediaPlayer2/TrackList/NoTrack";
// Track ids are the program's own: a number for each file opened.
const char* const kTrackPrefix = "/io/github/aubade/Aubade/track/";
constexpr std::int64_t kUsPerMs = 1000;

QDBusObjectPath TrackId(const RemoteState& state) {
  if (!state.loaded) return QDBusObjectPath(QString::fromLatin1(kNoTrack));
  return QDBusObjectPath(QString::fromLatin1(kTrackPrefix) + QString::number(state.track));
}

QString StatusName(RemoteStatus status) {
  switch (status) {
    case RemoteStatus::Playing:
      return QStringLiteral("Playing");
    case RemoteStatus::Paused:
      return QStringLiteral("Paused");
    case RemoteStatus::Stopped:
      break;
  }
  return QStringLiteral("Stopped");
}

QString LoopName(bool looping) {
  return looping ? QStringLiteral("Playlist") : QStringLiteral("None");
}

// The file's URI names its bytes, whatever their encoding; a name relative to
// the working folder (a hand-written list entry) is the file the engine opens.
QString UrlOf(const std::string& file) {
  if (!file.empty() && file.front() == '/') return QString::fromLatin1(FileUriOf(file));
  return QString::fromLatin1(FileUriOf(services().current_dir() + "/" + file));
}

QVariantMap MetadataOf(const RemoteState& state) {
  QVariantMap metadata;
  metadata.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(TrackId(state)));
  if (!state.loaded) return metadata;
  const QString path = QFile::decodeName(QByteArray::fromStdString(state.file));
  if (state.length_ms > 0)
    metadata.insert(QStringLiteral("mpris:length"), qlonglong(state.length_ms * kUsPerMs));
  metadata.insert(QStringLiteral("xesam:url"), UrlOf(state.file));
  metadata.insert(QStringLiteral("xesam:title"), state.tags.title.empty()
                                                     ? QFileInfo(path).fileName()
                                                     : TextFromBytes(state.tags.title));
  if (!state.tags.artist.empty())
    metadata.insert(QStringLiteral("xesam:artist"), QStringList{TextFromBytes(state.tags.artist)});
  if (!state.tags.album.empty())
    metadata.insert(QStringLiteral("xesam:album"), TextFromBytes(state.tags.album));
  return metadata;
}

bool SameTrack(const RemoteState& a, const RemoteState& b) {
  return a.loaded == b.loaded && a.track == b.track && a.file == b.file &&
         a.length_ms == b.length_ms && a.tags.title == b.tags.title &&
         a.tags.artist == b.tags.artist && a.tags.album == b.tags.album;
}

// The object on the bus: it carries the two adaptors and sends what changed.
// It is the remote's child and hears it through signals, so it leaves with the
// remote and touches nothing of it on the way. The name it took is left to go
// with the connection when the program ends: releasing it here would wait on
// the bus's answer on the way out.
class MprisService : public QObject {
 public:
  explicit MprisService(PlayerRemote& remote) : QObject(&remote), remote_(remote) {
    connect(&remote_, &PlayerRemote::Changed, this, &MprisService::SendChanges);
    connect(&remote_, &PlayerRemote::Seeked, this, [this](std::int64_t position_ms) {
      if (player_) emit player_->Seeked(position_ms * kUsPerMs);
    });
    // Off the road to the first sound: the bus is reached once the loop runs.
    QTimer::singleShot(0, this, [this] { Connect(); });
  }

 private:
  void Connect() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
      qCWarning(DesktopLog,
                "no session bus, so the desktop's media controls cannot reach the "
                "player: %s",
                qUtf8Printable(bus.lastError().message()));
      return;
    }
    new MprisRootAdaptor(this, remote_);              // owned by its parent
    player_ = new MprisPlayerAdaptor(this, remote_);  // owned by its parent
    if (!bus.registerObject(kObjectPath, this)) {
      qCWarning(DesktopLog, "the media controls' object could not be put on the session bus");
      return;
    }
    // A second copy of the program takes a name of its own.
    for (const QString& name : {kBusName, kBusName + ".instance" + QString::number(::getpid())}) {
      if (bus.registerService(name)) {
        name_ = name;
        return;
      }
    }
    qCWarning(DesktopLog, "no MPRIS name could be taken on the session bus: %s",
              qUtf8Printable(bus.lastError().message()));
  }

  void SendChanges(const RemoteState& before, const RemoteState& now) {
    if (name_.isEmpty()) return;
    const QVariantMap changed = MprisPlayerAdaptor::ChangedProperties(before, now);
    if (changed.isEmpty()) return;
    QDBusMessage signal =
        QDBusMessage::createSignal(kObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    signal << kPlayerInterface << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
  }

  PlayerRemote& remote_;
  MprisPlayerAdaptor* player_ = nullptr;  // owned by this object
  QString name_;                          // the bus name taken, once taken
};

}  // namespace

// ---- org.mpris.MediaPlayer2 -------------------------------------------------

MprisRootAdaptor::MprisRootAdaptor(QObject* parent, PlayerRemote& remote)
    : QDBusAbstractAdaptor(parent), remote_(remote) {}

QStringList MprisRootAdaptor::SupportedMimeTypes() const {
  if (mime_types_.isEmpty()) {
    for (const std::string& type : DecodableMediaTypes())
      mime_types_ << QString::fromStdString(type);
  }
  return mime_types_;
}

void MprisRootAdaptor::Raise() {
  remote_.Raise();
}

void MprisRootAdaptor::Quit() {
  remote_.Quit();
}

// ---- org.mpris.MediaPlayer2.Player ------------------------------------------

MprisPlayerAdaptor::MprisPlayerAdaptor(QObject* parent, PlayerRemote& remote)
    : QDBusAbstractAdaptor(parent), remote_(remote) {}

QVariantMap MprisPlayerAdaptor::ChangedProperties(const RemoteState& before,
                                                  const RemoteState& now) {
  QVariantMap changed;
  if (before.status != now.status)
    changed.insert(QStringLiteral("PlaybackStatus"), StatusName(now.status));
  if (before.looping != now.looping)
    changed.insert(QStringLiteral("LoopStatus"), LoopName(now.looping));
  if (before.volume_percent != now.volume_percent)
    changed.insert(QStringLiteral("Volume"), now.volume_percent / 100.0);
  if (!SameTrack(before, now)) changed.insert(QStringLiteral("Metadata"), MetadataOf(now));
  if (before.can_go_next != now.can_go_next)
    changed.insert(QStringLiteral("CanGoNext"), now.can_go_next);
  if (before.can_go_previous != now.can_go_previous)
    changed.insert(QStringLiteral("CanGoPrevious"), now.can_go_previous);
  if (before.playable != now.playable) {
    for (const char* name : {"CanPlay", "CanPause", "CanSeek"})
      changed.insert(QString::fromLatin1(name), now.playable);
  }
  return changed;
}

QString MprisPlayerAdaptor::PlaybackStatus() const {
  return StatusName(remote_.State().status);
}

QString MprisPlayerAdaptor::LoopStatus() const {
  return LoopName(remote_.State().looping);
}

// The loop button knows a list once through or in a loop. A loop of one track
// it does not have, so "Track" is no loop: KDE Plasma's button goes None,
// Playlist, Track, None, and must come back to None.
void MprisPlayerAdaptor::SetLoopStatus(const QString& status) {
  remote_.SetLooping(status == QLatin1String("Playlist"));
}

void MprisPlayerAdaptor::SetRate(double rate) {
  if (rate <= 0.0) remote_.Pause();
}

QVariantMap MprisPlayerAdaptor::Metadata() const {
  return MetadataOf(remote_.State());
}

double MprisPlayerAdaptor::Volume() const {
  return remote_.State().volume_percent / 100.0;
}

void MprisPlayerAdaptor::SetVolume(double volume) {
  if (std::isnan(volume)) return;
  remote_.SetVolumePercent(static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * 100)));
}

qlonglong MprisPlayerAdaptor::Position() const {
  return remote_.PositionMs() * kUsPerMs;
}

bool MprisPlayerAdaptor::CanGoNext() const {
  return remote_.State().can_go_next;
}

bool MprisPlayerAdaptor::CanGoPrevious() const {
  return remote_.State().can_go_previous;
}

bool MprisPlayerAdaptor::CanPlay() const {
  return remote_.State().playable;
}

void MprisPlayerAdaptor::Next() {
  remote_.Next();
}

void MprisPlayerAdaptor::Previous() {
  remote_.Previous();
}

void MprisPlayerAdaptor::Pause() {
  remote_.Pause();
}

void MprisPlayerAdaptor::PlayPause() {
  remote_.PlayPause();
}

void MprisPlayerAdaptor::Stop() {
  remote_.Stop();
}

void MprisPlayerAdaptor::Play() {
  remote_.Play();
}

void MprisPlayerAdaptor::Seek(qlonglong offset_us) {
  remote_.SeekBy(offset_us / kUsPerMs);
}

// A position meant for another track than the open one is stale and ignored.
void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath& track_id, qlonglong position_us) {
  const QString prefix = QString::fromLatin1(kTrackPrefix);
  if (!track_id.path().startsWith(prefix)) return;
  bool number = false;
  const std::uint64_t track = track_id.path().mid(prefix.size()).toULongLong(&number);
  if (number) remote_.SetPosition(track, position_us / kUsPerMs);
}

// Only local files, as the open-files dialog picks them: a file that is not
// there is refused with a reason, as the dialog would not let it be picked.
void MprisPlayerAdaptor::OpenUri(const QString& uri, const QDBusMessage& call) {
  const auto refuse = [&call](QDBusError::ErrorType type, const QString& reason) {
    call.setDelayedReply(true);
    QDBusConnection::sessionBus().send(call.createErrorReply(type, reason));
  };
  const NamedFile named = FileOfUri(uri.toStdString());
  const std::optional<std::string> path =
      named.path.empty() ? std::nullopt : std::optional<std::string>(named.path);
  if (!path) {
    refuse(QDBusError::NotSupported,
           QStringLiteral("only file: URIs of local files can be opened"));
    return;
  }
  if (!FileExists(*path)) {
    refuse(QDBusError::InvalidArgs, QStringLiteral("no such file: ") + uri);
    return;
  }
  remote_.OpenFile(*path);
}

void PublishOnSessionBus(PlayerRemote& remote) {
  new MprisService(remote);  // owned by its parent, the remote
}

}  // namespace platform
