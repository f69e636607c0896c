// A program folder of a test's own, for runs of the built program: a copy of
// the program and a list.txt naming one short WAV tone for every day.
#pragma once

#include <filesystem>
#include <string>

#include "support/TestFolder.h"

class ProgramFolder {
 public:
  // Copies `program` into /tmp/<prefix>-XXXXXX and writes a song of `song_ms`.
  ProgramFolder(const std::string& program, const std::string& prefix, int song_ms);

  const std::filesystem::path& Path() const { return folder_.Path(); }
  std::filesystem::path Program() const { return Path() / "aubade"; }
  const std::string& Song() const { return song_; }

 private:
  TestFolder folder_;
  std::string song_;
};
