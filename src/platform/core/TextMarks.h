// Marks for the texts the user reads, in plain C++ so that the Qt-free core
// can mark its own: lupdate reads TranslateLater(context, text) as
// QT_TRANSLATE_NOOP (CMakeLists.txt, AUBADE_LUPDATE_OPTIONS), and whoever shows
// the text passes it through platform::Translate (language/Language.h) with
// the same context.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// The text itself, marked for translation in `context`.
constexpr const char* TranslateLater([[maybe_unused]] const char* context, const char* text) {
  return text;
}

// The text with "%1", "%2", ... replaced by the values, so that a translation
// may place each value where its grammar wants it.
inline std::string FillIn(const std::string& text, const std::vector<std::string>& values) {
  std::string filled;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char next = at + 1 < text.size() ? text[at + 1] : '\0';
    const std::size_t index = static_cast<std::size_t>(next - '1');
    if (text[at] == '%' && next >= '1' && next <= '9' && index < values.size()) {
      filled += values[index];
      ++at;
    } else {
      filled += text[at];
    }
  }
  return filled;
}

}  // namespace platform
