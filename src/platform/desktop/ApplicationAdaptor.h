// org.freedesktop.Application as a Qt D-Bus adaptor: how a later start (or
// any launcher that speaks the interface) hands files to the session's
// player, or only brings its window to the front.
#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace platform {

class ApplicationAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

 public:
  // `take` receives each call's URIs (none for Activate, or an Open of no
  // files) and the Wayland activation token the caller passed on in its
  // platform data ("activation-token", as GLib's applications pass it; ""
  // when none); the call is answered as soon as it has them, whatever the
  // player then does with them.
  using Take = std::function<void(const QStringList& uris, const QString& activation_token)>;
  ApplicationAdaptor(QObject* parent, Take take)
      : QDBusAbstractAdaptor(parent), take_(std::move(take)) {}

 public slots:
  void Activate(const QVariantMap& platform_data) { take_({}, TokenOf(platform_data)); }
  void Open(const QStringList& uris, const QVariantMap& platform_data) {
    take_(uris, TokenOf(platform_data));
  }

 private:
  static QString TokenOf(const QVariantMap& platform_data) {
    return platform_data.value(QStringLiteral("activation-token")).toString();
  }

  Take take_;
};

}  // namespace platform
