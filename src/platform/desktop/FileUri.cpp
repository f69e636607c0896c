// File URIs made and read byte for byte, never through a text encoding.
#include "platform/desktop/FileUri.h"

#include <QByteArray>
#include <QUrl>

namespace platform {

namespace {

// What GLib leaves as it is in a path besides letters, digits and "-._~".
const QByteArray kPathSafe = QByteArrayLiteral("!$&'()*+,/:=@");

}  // namespace

QString FileUriOf(const std::string& absolute_path) {
  const QByteArray bytes = QByteArray::fromStdString(absolute_path).toPercentEncoding(kPathSafe);
  return QStringLiteral("file://") + QString::fromLatin1(bytes);
}

// QUrl keeps a percent-encoded byte that is no part of UTF-8 encoded, so the
// fully encoded path still holds every byte the URI named.
std::optional<std::string> LocalPathOf(const QString& uri) {
  const QUrl url(uri);
  if (!url.isValid() || url.scheme() != QLatin1String("file")) return std::nullopt;
  if (!url.host().isEmpty() && url.host() != QLatin1String("localhost")) return std::nullopt;
  const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
  if (!path.startsWith('/') || path.contains('\0')) return std::nullopt;
  return path.toStdString();
}

}  // namespace platform
