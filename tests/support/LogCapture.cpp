// Recording Qt's log messages for a test.
#include "support/LogCapture.h"

#include <QString>

namespace {

LogCapture* current = nullptr;  // the capture in force; tests run on one thread

}  // namespace

LogCapture::LogCapture() : previous_(qInstallMessageHandler(&LogCapture::Record)) {
  current = this;
}

LogCapture::~LogCapture() {
  current = nullptr;
  qInstallMessageHandler(previous_);
}

std::vector<std::string> LogCapture::Warnings(const std::string& category) const {
  std::vector<std::string> warnings;
  for (const Line& line : lines_)
    if (line.category == category && line.type != QtDebugMsg && line.type != QtInfoMsg)
      warnings.push_back(line.text);
  return warnings;
}

void LogCapture::Record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (!current) return;
  current->lines_.push_back({type, context.category ? context.category : "", text.toStdString()});
}
