// The layer's one family of errors. Each carries the program's own message
// text; the application shows it in the standard error box.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// A media device could not be opened, or a command needs a device and none is open.
class EMCIDeviceError : public Exception {
 public:
  using Exception::Exception;
};

// A list or string list was indexed outside its items.
class EListError : public Exception {
 public:
  using Exception::Exception;
};

// A file could not be opened for reading.
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};

// A log-on entry could not be written.
class ERegistryException : public Exception {
 public:
  using Exception::Exception;
};

// A handler given up without a word: the session asked the program to end
// while it waited. Never shown in the error box.
class EAbort : public Exception {
 public:
  using Exception::Exception;
};

// The text of an error that came with none of its own.
inline constexpr char kUnknownErrorText[] = "Unknown error code";

// Fills the one %s or %d of a message template.
std::string Format(const std::string& pattern, const std::string& value);
std::string Format(const std::string& pattern, long long value);

}  // namespace platform
