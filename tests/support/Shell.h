// Running a shell command line from a test and reading what it printed.
#pragma once

#include <optional>
#include <string>

// What the command printed on its standard output; nothing when it could not
// be run or did not exit with 0.
std::optional<std::string> ShellOutputIfOk(const std::string& command);

// What the command printed, whatever its exit status.
std::string ShellOutput(const std::string& command);
