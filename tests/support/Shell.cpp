// Shell command lines through popen.
#include "support/Shell.h"

#include <cstdio>

namespace {

// Runs a command line through popen and gathers its standard output piece by piece; ok turns true
// only when pclose reports status 0, which ShellOutputIfOk heeds and ShellOutput ignores.
struct Run {
  std::string output;
  bool ok = false;
};

Run RunShell(const std::string& command) {
  Run run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  run.ok = pclose(pipe) == 0;
  return run;
}

}  // namespace

std::optional<std::string> ShellOutputIfOk(const std::string& command) {
  Run run = RunShell(command);
  if (!run.ok) return std::nullopt;
  return std::move(run.output);
}

std::string ShellOutput(const std::string& command) {
  return RunShell(command).output;
}
