// The standard error box's text and title rules.
#include <gtest/gtest.h>

#include "platform/controls/Application.h"
#include "platform/core/Exception.h"

namespace {

// Checks how an error becomes the text and title a user sees: the closing stop, the title taken
// from the program's path, and the split between logged and translated words. In these cases a
// stop is added after a letter, digit or slash, also after a letter of several bytes such as
// "\xC3\xBC", while a closing bracket, blank, comma, existing end mark or empty text stays as it
// is.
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
      // A Chinese or Japanese sentence ends with its own stop.
      {"\u901A\u5E38\u306E\u30D5\u30A1\u30A4\u30EB\u3067\u306F\u3042\u308A\u307E\u305B\u3093\u3002",
       "\u901A\u5E38\u306E\u30D5\u30A1\u30A4\u30EB\u3067\u306F\u3042\u308A\u307E\u305B\u3093"
       "\u3002"},
      {"\u65E0\u6CD5\u6253\u5F00\uFF01", "\u65E0\u6CD5\u6253\u5F00\uFF01"},
      {"\u30A8\u30E9\u30FC", "\u30A8\u30E9\u30FC."},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(platform::ErrorBoxText(message), shown);
}

// The title is the file name up to its first dot, with the first letter raised and the rest
// lowered: "/opt/my.player.bin" gives "my.player.bin", then "my", then "My". A name that starts
// with a dot leaves nothing.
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

// The log keeps one English text; the box reads the program's own words
// translated, a path as it stands, and the system's words as the user reads them.
TEST(ErrorBox, WordsAreEnglishForTheLogAndTranslatedForTheBox) {
  // Knows two source texts and answers "?" to others, so a path or system text wrongly sent
  // through translation would show up in the result. The template is looked up with %1 and %2
  // still in it.
  const auto german = [](const char* source) -> std::string {
    const std::string text = source;
    if (text == "Could not save %1: %2") return "%1 nicht gespeichert: %2";
    if (text == "an entry holds a line break") return "ein Eintrag enthält einen Zeilenumbruch";
    return "?";
  };
  const platform::ErrorWords line_break("an entry holds a line break");
  // Carries both wordings itself: the first is logged, the second shown without asking the
  // translator.
  const platform::ErrorWords denied =
      platform::ErrorWords::OfSystem("Permission denied", "Keine Berechtigung");
  const struct {
    platform::ErrorWords words;
    std::string logged;
    std::string shown;
  } cases[] = {
      {platform::ErrorWords("Could not save %1: %2", {std::string("/a b/list.txt"), line_break}),
       "Could not save /a b/list.txt: an entry holds a line break",
       "/a b/list.txt nicht gespeichert: ein Eintrag enthält einen Zeilenumbruch"},
      {platform::ErrorWords("Could not save %1: %2", {std::string("/l"), denied}),
       "Could not save /l: Permission denied", "/l nicht gespeichert: Keine Berechtigung"},
      {platform::ErrorWords(std::string("Resource not found.")), "Resource not found.",
       "Resource not found."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.words.Logged(), c.logged);
    EXPECT_EQ(c.words.Shown(german), c.shown);
  }
  // An exception made from words reports the logged English as its message, yet keeps the unfilled
  // template as its source.
  const platform::EFOpenError error(
      platform::ErrorWords("Could not save %1: %2", {std::string("/l"), denied}));
  EXPECT_EQ(error.Message(), "Could not save /l: Permission denied");
  EXPECT_STREQ(error.Words().Source(), "Could not save %1: %2");
}

}  // namespace
