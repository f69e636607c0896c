// The usage text of the Help page, line by line.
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
  };
}
