// The standard error box's text and title rules.
#include <gtest/gtest.h>

#include "platform/controls/Application.h"
#include "platform/core/Exception.h"

namespace {

TEST(ErrorBox, FullStopRule) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"No MCI device open", "No MCI device open."},
      {"Cannot open file /a/list.txt", "Cannot open file /a/list.txt."},
      {"List index out of bounds (-1)", "List index out of bounds (-1)"},
      {"Done.", "Done."},
      {"Stop!", "Stop!"},
      {"ends in a blank ", "ends in a blank "},
      {"ends in a slash/", "ends in a slash/."},
      {"ends in a digit 7", "ends in a digit 7."},
      {"ends in a comma,", "ends in a comma,"},
      {"", ""},
      {"Lied \xC3\xBC", "Lied \xC3\xBC."},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(platform::ErrorBoxText(message), shown);
}

TEST(ErrorBox, TitleRule) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/usr/local/bin/aubade", "Aubade"},
      {"/opt/PLAYER.EXE", "Player"},
      {"/opt/my.player.bin", "My"},
      {"/opt/Aubade-Dev", "Aubade-dev"},
      {"/opt/.hidden", ""},
      {"/opt/9lives", "9lives"},
  };
  for (const auto& [path, title] : cases) EXPECT_EQ(platform::TitleFromProgramPath(path), title);
}

TEST(ErrorBox, MessageTemplates) {
  EXPECT_EQ(platform::Format("Cannot open file %s", "/x y/list.txt"),
            "Cannot open file /x y/list.txt");
  EXPECT_EQ(platform::Format("List index out of bounds (%d)", -1LL),
            "List index out of bounds (-1)");
}

}  // namespace
