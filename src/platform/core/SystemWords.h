// The system's words (the C library's reason for a failed call, the texts
// libraries take from their message catalogues) in the two languages the
// program needs them in: English for the log, which stays one searchable
// text, and the language the program speaks to the user, where the system
// has it.
#pragma once

#include <string>

#include "platform/core/Exception.h"

namespace platform {

// The system's words for the user follow the locale named (as setlocale
// takes a name; "" is the user's environment, LC_ALL, LC_MESSAGES, LANG and
// LANGUAGE as the C library reads them), or English when `locale` is null,
// the program speaking English, or no such locale is installed. The
// language room sets it with the language it puts in force.
void UseSystemWordsOf(const char* locale);

// The C library's reason for the error number, in English.
std::string EnglishReason(int error);
// The same reason for the log (English) and for the user.
ErrorWords SystemReason(int error);

// While it lives, the calling thread takes the message catalogues' texts in
// English, or in the user's language as UseSystemWordsOf set it.
class SystemWordsScope {
 public:
  enum class For { Log, User };
  explicit SystemWordsScope(For reader);
  ~SystemWordsScope();
  SystemWordsScope(const SystemWordsScope&) = delete;
  SystemWordsScope& operator=(const SystemWordsScope&) = delete;

 private:
  void* previous_;  // the thread's locale before, a locale_t
};

}  // namespace platform
