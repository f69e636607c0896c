// The writer of the notes, set once at start-up and read from any thread.
#include "platform/core/LogNote.h"

#include <atomic>

namespace platform {

namespace {

// Both start null by constant initialisation, before any dynamic initialiser runs, so a writer
// installed from another file's static initialiser is not overwritten afterwards.
std::atomic<bool (*)(LogArea, LogLevel)> wanted_by_writer{nullptr};
std::atomic<void (*)(LogArea, LogLevel, const std::string&)> write_by_writer{nullptr};

void Write(LogArea area, LogLevel level, const std::string& text) {
  if (!LogNoteWanted(area, level)) return;
  write_by_writer.load()(area, level, text);
}

}  // namespace

void SetLogWriter(LogWriter writer) {
  // Stored before `wanted`, which LogNoteWanted loads first: a thread that sees the first writer's
  // `wanted` also finds its `write` set.
  write_by_writer = writer.write;
  wanted_by_writer = writer.wanted;
}

bool LogNoteWanted(LogArea area, LogLevel level) {
  const auto wanted = wanted_by_writer.load();
  return wanted && write_by_writer.load() && wanted(area, level);
}

void LogNote(LogArea area, const std::string& text) {
  Write(area, LogLevel::Debug, text);
}

void LogWarning(LogArea area, const std::string& text) {
  Write(area, LogLevel::Warning, text);
}

}  // namespace platform
