// The layer's one family of errors. Each carries its words twice over: one
// English text for the log, and the words the standard error box shows, in
// the user's language.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/TextMarks.h"

namespace platform {

// Words about a failure, as the log and the user read them. The program's own
// words are an English text marked TranslateLater("Errors", ...) and
// translated only where they are shown, with their values for "%1", "%2", ...;
// words that are not the program's (a path, a number, the media engine's own
// text) read the same in both; the system's words (the C library's reason)
// are English in the log and in the user's language where the C library has it.
class ErrorWords {
 public:
  // The program's own words: `source` as marked, its values filled in after.
  // A literal text is always the program's own; other words come as strings.
  explicit ErrorWords(const char* source, std::vector<ErrorWords> values = {});
  // Words that read the same in the log and to the user.
  ErrorWords(std::string as_they_stand);  // NOLINT(google-explicit-constructor): a value
  // The system's words: English for the log, `shown` for the user.
  static ErrorWords OfSystem(std::string logged, std::string shown);

  // The one English text the log keeps.
  std::string Logged() const;
  // The text the user reads: `translate` gives the program's own words in the
  // user's language (the context "Errors").
  std::string Shown(const std::function<std::string(const char* source)>& translate) const;
  // The program's own text, or null for words that are not its own.
  const char* Source() const { return source_; }

 private:
  const char* source_ = nullptr;
  std::vector<ErrorWords> values_;
  std::string logged_;  // the words themselves where there is no source
  std::string shown_;
};

class Exception : public std::runtime_error {
 public:
  explicit Exception(ErrorWords words)
      : std::runtime_error(words.Logged()), words_(std::move(words)) {}
  // Words that are not the program's own (the media engine's text): shown as they stand.
  explicit Exception(const std::string& message) : Exception(ErrorWords(message)) {}
  // The English text, as the log keeps it.
  std::string Message() const { return what(); }
  const ErrorWords& Words() const { return words_; }

 private:
  ErrorWords words_;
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
inline constexpr const char* kUnknownErrorText = TranslateLater("Errors", "Unknown error code");

}  // namespace platform
