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
  // files); the call is answered as soon as it has them, whatever the
  // player then does with them.
  ApplicationAdaptor(QObject* parent, std::function<void(const QStringList& uris)> take)
      : QDBusAbstractAdaptor(parent), take_(std::move(take)) {}

 public slots:
  void Activate(const QVariantMap& platform_data) {
    (void)platform_data;
    take_({});
  }
  void Open(const QStringList& uris, const QVariantMap& platform_data) {
    (void)platform_data;
    take_(uris);
  }

 private:
  std::function<void(const QStringList& uris)> take_;
};

}  // namespace platform
