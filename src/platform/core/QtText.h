// The program keeps its text as UTF-8 bytes in std::string and Qt as QString:
// the two conversions between them, in one place.
#pragma once

#include <QString>
#include <string>

namespace platform {

// The text that UTF-8 bytes spell, as Qt shows it.
inline QString TextFromBytes(const std::string& bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The UTF-8 bytes of a Qt text, as the program keeps it.
inline std::string BytesFromText(const QString& text) {
  return text.toUtf8().toStdString();
}

}  // namespace platform
