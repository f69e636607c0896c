// Making a program folder for a run of the built program.
#include "support/ProgramFolder.h"

#include <fstream>

#include "support/TestMedia.h"

namespace fs = std::filesystem;

ProgramFolder::ProgramFolder(const std::string& program, const std::string& prefix, int song_ms)
    : folder_(prefix), song_((folder_.Path() / "song.wav").string()) {
  fs::copy_file(program, Program());
  fs::permissions(Program(), fs::perms::owner_all);
  testmedia::WriteWav(song_, song_ms);
  std::ofstream list(Path() / "list.txt", std::ios::binary);
  for (int day = 0; day < 7; ++day) list << song_ << "\r\n";
}
