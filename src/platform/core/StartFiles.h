// The files a start names, as the system names them: a start's arguments and
// the file: URIs a later start hands over are read byte for byte
// (FileUri.h), then resolved as every other program that opens them resolves
// them (a link followed before the ".." step after it), so that the file
// played is the one the user named; a file that is itself a link keeps its
// own name.
#pragma once

#include <string>

#include "platform/core/FileUri.h"

namespace platform {

// A start's argument, read as FileOfArgument reads it (a path from `folder`,
// or a URI), as the file the system opens: a path goes to the system as it
// was given, its ".." steps left to the system.
NamedFile FileOfStartArgument(const std::string& argument, const std::string& folder);

// A handed file: URI, read as FileOfUri reads it, as the file the system opens.
NamedFile FileOfHandedUri(const std::string& uri);

}  // namespace platform
