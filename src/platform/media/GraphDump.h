// The pipeline's graph, written on an error for whoever looks into it: the
// elements playbin chose, their pads, caps and states, as a Graphviz file.
#pragma once

#include <gst/gst.h>

#include <string>

namespace platform {

// The environment variable naming the folder the graphs go to; unset or
// empty, no graph is written.
inline constexpr char kDumpGraphVariable[] = "AUBADE_DUMP_GRAPH";

// Writes the graph of `pipeline` to a new file "aubade-<pid>-<n>-<what>.dot"
// in the folder, when one is named. Returns the file's path, or empty.
std::string DumpGraphIfAsked(GstElement* pipeline, const char* what);

}  // namespace platform
