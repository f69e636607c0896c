// Diagnostic notes from code that knows nothing of Qt (the file routines, the
// list file): each goes to its subsystem's logging category where the program
// has them (platform/core/Logging.h), and nowhere in a program without them.
#pragma once

#include <string>

namespace platform {

enum class LogArea { Media, Mixer, List, Autostart, Settings, Desktop, Watch };
// Debug notes are detail, shown only when asked for; warnings tell of a fault
// and are shown by default.
enum class LogLevel { Debug, Warning };

// Where notes go: whether an area's notes of a level are wanted, and the
// writing of one.
struct LogWriter {
  bool (*wanted)(LogArea area, LogLevel level) = nullptr;
  void (*write)(LogArea area, LogLevel level, const std::string& text) = nullptr;
};

void SetLogWriter(LogWriter writer);

// True when notes of `area` and `level` are wanted, so a costly text need
// not be built.
bool LogNoteWanted(LogArea area, LogLevel level = LogLevel::Debug);
// A detail of what went on.
void LogNote(LogArea area, const std::string& text);
// A fault the user should hear of: a file that could not be written, say.
void LogWarning(LogArea area, const std::string& text);

}  // namespace platform
