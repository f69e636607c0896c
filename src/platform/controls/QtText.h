// Texts between the controls and Qt: the controls keep bytes (UTF-8), Qt
// shows strings.
#pragma once

#include <QString>
#include <string>

namespace platform {

// The bytes as Qt shows them.
inline QString QtText(const std::string& bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<int>(bytes.size()));
}

// A Qt string as the controls keep it.
inline std::string Utf8Bytes(const QString& text) {
  return text.toUtf8().toStdString();
}

}  // namespace platform
