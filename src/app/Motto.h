// The motto the title field shows at start and after every reset.
#pragma once

#include <string>

#include "platform/language/Language.h"

inline constexpr const char* kMotto =
    platform::TranslateLater("Form1", "   Give you happiness everymorning.");

// The motto in the user's language.
inline std::string Motto() {
  return platform::Translate("Form1", kMotto);
}
