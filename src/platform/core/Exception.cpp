// Words about a failure, filled in for the log and for the user.
#include "platform/core/Exception.h"

#include <utility>

#include "platform/core/TextMarks.h"

namespace platform {

ErrorWords::ErrorWords(const char* source, std::vector<ErrorWords> values)
    : source_(source), values_(std::move(values)) {}

// Copy first, move second: logged_ is declared before shown_, so it is initialised first; the
// other order would copy a moved-from string.
ErrorWords::ErrorWords(std::string as_they_stand)
    : logged_(as_they_stand), shown_(std::move(as_they_stand)) {}

ErrorWords ErrorWords::OfSystem(std::string logged, std::string shown) {
  ErrorWords words(std::move(logged));
  words.shown_ = std::move(shown);
  return words;
}

// Values are resolved by the same recursion, so a system reason nested as a value comes out in its
// logged wording.
std::string ErrorWords::Logged() const {
  if (!source_) return logged_;
  std::vector<std::string> values;
  values.reserve(values_.size());
  for (const ErrorWords& value : values_) values.push_back(value.Logged());
  return FillIn(source_, values);
}

std::string ErrorWords::Shown(
    const std::function<std::string(const char* source)>& translate) const {
  if (!source_) return shown_;
  std::vector<std::string> values;
  values.reserve(values_.size());
  for (const ErrorWords& value : values_) values.push_back(value.Shown(translate));
  // The text is translated with its marks still in place and filled afterwards; a filled text
  // would no longer be the marked source.
  return FillIn(translate(source_), values);
}

}  // namespace platform
