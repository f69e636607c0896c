// The usage text of the Help page, line by line, the keys among them.
#pragma once

#include <string>
#include <vector>

#include "platform/language/Language.h"

// The lines as written, each marked for translation in the context "Help".
inline std::vector<std::string> UsageTextLines() {
  using platform::TranslateLater;
  return {
      TranslateLater("Help", "Usage:"),
      "",
      TranslateLater("Help", "1\\ Load some Media files,"),
      TranslateLater("Help", "   and select the weekday in the"),
      TranslateLater("Help", "   combox \"WeekIndicator\","),
      TranslateLater("Help", "   then DblClick ont the file you"),
      TranslateLater("Help", "   want to setup it to auto play "),
      TranslateLater("Help", "   on the day."),
      "",
      TranslateLater("Help", "2\\ If you run the program not while"),
      TranslateLater("Help", "   your System start, you can use it"),
      TranslateLater("Help", "   as common player."),
      "",
      TranslateLater("Help", "Keys:"),
      TranslateLater("Help", "   Space      play / pause"),
      TranslateLater("Help", "   S          stop"),
      TranslateLater("Help", "   Left Right seek 5 s (Shift: 30 s)"),
      TranslateLater("Help", "   Up Down    volume (also + -)"),
      TranslateLater("Help", "   M          mute"),
      TranslateLater("Help", "   L          loop the list or not"),
      TranslateLater("Help", "   O, Ctrl+O  load media files"),
      TranslateLater("Help", "   Ctrl+Q     exit"),
      TranslateLater("Help", "   Esc        minimise"),
      TranslateLater("Help", "   Tab        next control; Space or"),
      TranslateLater("Help", "              Enter presses it"),
  };
}

// The usage text in the user's language; an empty line stays empty.
inline std::vector<std::string> UsageText() {
  std::vector<std::string> lines = UsageTextLines();
  for (std::string& line : lines)
    if (!line.empty()) line = platform::Translate("Help", line.c_str());
  return lines;
}
