// The writer of the notes, set once at start-up and read from any thread.
#include "platform/core/LogNote.h"

#include <atomic>

namespace platform {

namespace {

std::atomic<bool (*)(LogArea)> wanted_by_writer{nullptr};
std::atomic<void (*)(LogArea, const std::string&)> write_by_writer{nullptr};

}  // namespace

void SetLogWriter(LogWriter writer) {
  write_by_writer = writer.write;
  wanted_by_writer = writer.wanted;
}

bool LogNoteWanted(LogArea area) {
  const auto wanted = wanted_by_writer.load();
  return wanted && write_by_writer.load() && wanted(area);
}

void LogNote(LogArea area, const std::string& text) {
  if (!LogNoteWanted(area)) return;
  write_by_writer.load()(area, text);
}

}  // namespace platform
