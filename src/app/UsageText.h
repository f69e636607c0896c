// The usage text of the Help page, line by line, the keys among them.
#pragma once

#include <string>
#include <vector>

inline std::vector<std::string> UsageText() {
  return {
      "Usage:",
      "",
      "1\\ Load some Media files,",
      "   and select the weekday in the",
      "   combox \"WeekIndicator\",",
      "   then DblClick ont the file you",
      "   want to setup it to auto play ",
      "   on the day.",
      "",
      "2\\ If you run the program not while",
      "   your System start, you can use it",
      "   as common player.",
      "",
      "Keys:",
      "   Space      play / pause",
      "   S          stop",
      "   Left Right seek 5 s (Shift: 30 s)",
      "   Up Down    volume (also + -)",
      "   M          mute",
      "   L          loop the list or not",
      "   O, Ctrl+O  load media files",
      "   Ctrl+Q     exit",
      "   Esc        minimise",
      "   Tab        next control; Space or",
      "              Enter presses it",
  };
}
