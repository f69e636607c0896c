// Diagnostic notes from code that knows nothing of Qt (the file routines, the
// list file): each goes to its subsystem's logging category where the program
// has them (platform/core/Logging.h), and nowhere in a program without them.
#pragma once

#include <string>

namespace platform {

enum class LogArea { Media, Mixer, List, Autostart };

// Where notes go: whether an area's notes are wanted, and the writing of one.
struct LogWriter {
  bool (*wanted)(LogArea area) = nullptr;
  void (*write)(LogArea area, const std::string& text) = nullptr;
};

void SetLogWriter(LogWriter writer);

// True when notes of `area` are wanted, so a costly text need not be built.
bool LogNoteWanted(LogArea area);
void LogNote(LogArea area, const std::string& text);

}  // namespace platform
