// Unit start-up and finish, and the state they fix.
#include "app/Mainform.h"

#include "platform/controls/Application.h"
#include "platform/core/Files.h"
#include "platform/core/Services.h"
#include "volume/VolumeRoutines.h"

std::array<std::string, 7> ModeNames;
std::string ExeDir;
std::string StartDir;
std::int32_t FileCount = 1;
std::int32_t NextIndex = 1;
bool Looping = false;
bool PositionGuard = true;
std::uint16_t VolumePercent = 0;
bool MuteNext = true;
std::optional<OutputRecord> OutputGiveBack;

void MainformStartup() {
  ModeNames = {"Not ready", "Stopped", "Playing", "Recording", "Seeking", "Paused", "Open"};
  ExeDir = platform::ExtractFilePath(platform::Application->ExeName());
  StartDir = platform::services().current_dir() + "/";
  GiveBackLeftOver();
  VolumePercent = static_cast<std::uint16_t>(GetVolume(1));
}

void MainformFinish() {
  GiveOutputBack();
  StartDir.clear();
  ExeDir.clear();
  for (auto& name : ModeNames) name.clear();
}

bool InStartupMode() {
  return ExeDir != StartDir;
}
