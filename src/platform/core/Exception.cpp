// Message templates with a single placeholder, as the program's texts use them.
#include "platform/core/Exception.h"

namespace platform {

namespace {
std::string ReplaceFirst(const std::string& pattern, const std::string& placeholder,
                         const std::string& value) {
  const auto at = pattern.find(placeholder);
  if (at == std::string::npos) return pattern;
  return pattern.substr(0, at) + value + pattern.substr(at + placeholder.size());
}
}  // namespace

std::string Format(const std::string& pattern, const std::string& value) {
  return ReplaceFirst(pattern, "%s", value);
}

std::string Format(const std::string& pattern, long long value) {
  return ReplaceFirst(pattern, "%d", std::to_string(value));
}

}  // namespace platform
