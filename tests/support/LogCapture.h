// The program's log lines as a test hears them: while one of these lives,
// every message of Qt's logging is recorded here instead of being printed.
#pragma once

#include <QtGlobal>
#include <string>
#include <vector>

class LogCapture {
 public:
  struct Line {
    QtMsgType type;
    std::string category;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  // The warnings (and worse) of one category, as text.
  std::vector<std::string> Warnings(const std::string& category) const;

 private:
  static void Record(QtMsgType type, const QMessageLogContext& context, const QString& text);

  std::vector<Line> lines_;
  QtMessageHandler previous_;
};
