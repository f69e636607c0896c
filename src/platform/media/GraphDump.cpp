// The graph comes from GStreamer's own dot writer, as text, and is written
// here: a new file of our own naming, never through a link, never over an
// older graph.
#include "platform/media/GraphDump.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/core/Logging.h"
#include "platform/core/SystemWords.h"
#include "platform/media/GstRefs.h"

namespace platform {

namespace {

std::atomic<int> graphs_written{0};

bool WriteNew(const std::string& path, const char* text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> file(::fdopen(fd, "w"), &std::fclose);
  if (!file) {
    ::close(fd);
    return false;
  }
  const bool written = std::fputs(text, file.get()) >= 0;
  return std::fclose(file.release()) == 0 && written;
}

}  // namespace

std::string DumpGraphIfAsked(GstElement* pipeline, const char* what) {
  const char* folder = std::getenv(kDumpGraphVariable);
  if (!folder || !*folder || !pipeline || !GST_IS_BIN(pipeline)) return {};
  const GCharsRef graph(gst_debug_bin_to_dot_data(GST_BIN(pipeline), GST_DEBUG_GRAPH_SHOW_ALL));
  if (!graph) return {};
  std::string path = std::string(folder) + "/aubade-" + std::to_string(::getpid()) + "-" +
                     std::to_string(++graphs_written) + "-" + what + ".dot";
  if (!WriteNew(path, graph.get())) {
    qCWarning(MediaLog, "could not write the pipeline graph %s: %s", path.c_str(),
              EnglishReason(errno).c_str());
    return {};
  }
  qCDebug(MediaLog, "wrote the pipeline graph %s", path.c_str());
  return path;
}

}  // namespace platform
