// The Makefile offers what it says: every target its header advertises or
// declares has a rule (asked of make itself, with nothing run).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "support/Shell.h"

namespace {

std::string MakefileText() {
  std::ifstream file(std::string(AUBADE_SOURCE_DIR) + "/Makefile");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The targets named as "make <target>" in the header comment (up to the
// first blank line) and on the .PHONY line.
std::set<std::string> NamedTargets(const std::string& text) {
  std::set<std::string> targets;
  const std::string header = text.substr(0, text.find("\n\n"));
  const std::regex advertised(R"(make ([a-z-]+))");
  for (std::sregex_iterator it(header.begin(), header.end(), advertised), end; it != end; ++it)
    targets.insert((*it)[1]);
  std::smatch phony;
  if (std::regex_search(text, phony, std::regex(R"(\.PHONY:([^\n]*))"))) {
    std::istringstream names(phony[1]);
    for (std::string name; names >> name;) targets.insert(name);
  }
  return targets;
}

// What `make -n <target>` would run, one command a line; empty when make fails.
std::string DryRun(const std::string& target) {
  const std::string command = "make --no-print-directory -n -C '" + std::string(AUBADE_SOURCE_DIR) +
                              "' " + target + " 2>&1";
  return ShellOutputIfOk(command).value_or(std::string());
}

// A declared target without a rule is "Nothing to be done" for make, and runs nothing.
TEST(Makefile, EveryNamedTargetHasARule) {
  const std::set<std::string> targets = NamedTargets(MakefileText());
  ASSERT_TRUE(targets.count("fuzz") && targets.count("test-sanitize") && targets.count("run"));
  for (const std::string& target : targets) {
    const std::string commands = DryRun(target);
    EXPECT_FALSE(commands.empty() || commands.find("Nothing to be done") != std::string::npos)
        << "make " << target << " has no rule: " << commands;
  }
}

}  // namespace
