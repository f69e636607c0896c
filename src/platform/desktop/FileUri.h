// File URIs of local file names, byte for byte. A Linux file name need not be
// UTF-8, and the desktop must be given, and may hand back, a URI that names
// those very bytes: percent-encoded as GLib's g_filename_to_uri writes them.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace platform {

// "file://" and the absolute path's bytes, each byte that may not stand in a
// URI's path percent-encoded in upper-case hex.
QString FileUriOf(const std::string& absolute_path);

// The bytes of the local file that a "file:" URI names (with no host or
// "localhost"), its percent-encoding undone byte for byte; nothing when the
// URI names no local file by an absolute path.
std::optional<std::string> LocalPathOf(const QString& uri);

}  // namespace platform
