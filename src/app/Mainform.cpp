// Unit start-up and finish, and the state they fix.
#include "app/Mainform.h"

#include "app/Form1.h"
#include "platform/controls/Application.h"
#include "platform/core/FileUri.h"
#include "platform/core/Files.h"
#include "platform/core/LogNote.h"
#include "platform/core/Services.h"
#include "platform/core/StartFiles.h"
#include "platform/language/Language.h"
#include "volume/VolumeRoutines.h"

// Fills the state the form's handlers share, and settles whether this process becomes the player
// or passes its files to one already running. MainformStartup has to come first, because
// InStartupMode and HandedToSessionPlayer read the arguments and folders it stores. main calls
// MainformFinish on both paths, after a handover as well as after the message loop.
std::array<std::string, 7> ModeNames;
std::string ExeDir;
std::string StartDir;
std::vector<std::string> StartArguments;
std::int32_t FileCount = 1;
std::int32_t NextIndex = 1;
bool Looping = false;
bool PositionGuard = true;
std::uint16_t VolumePercent = 0;
bool MuteNext = true;
std::optional<OutputRecord> OutputGiveBack;

void MainformStartup() {
  using platform::Translate;
  ModeNames = {Translate("Mode", "Not ready"), Translate("Mode", "Stopped"),
               Translate("Mode", "Playing"),   Translate("Mode", "Recording"),
               Translate("Mode", "Seeking"),   Translate("Mode", "Paused"),
               Translate("Mode", "Open")};
  ExeDir = platform::ExtractFilePath(platform::Application->ExeName());
  StartDir = platform::services().current_dir() + "/";
  StartArguments = platform::services().start_arguments();
  // Comes before the volume is read, so that VolumePercent starts from the output as given back.
  GiveBackLeftOver();
  VolumePercent = static_cast<std::uint16_t>(GetVolume(1));
}

void MainformFinish() {
  GiveOutputBack();
  StartArguments.clear();
  StartDir.clear();
  ExeDir.clear();
  for (auto& name : ModeNames) name.clear();
}

bool InStartupMode() {
  // With no arguments, a program in /opt/p/ started from /home/u/ gives true, and started from
  // /opt/p/ gives false.
  return StartArguments.empty() && ExeDir != StartDir;
}

bool HandedToSessionPlayer() {
  if (InStartupMode()) return false;
  // The player may run in another folder: relative paths leave as URIs of
  // the files they name here. What names no file goes as it is, for the
  // player to refuse aloud.
  std::vector<std::string> uris;
  std::vector<std::string> refusals;
  for (const std::string& argument : StartArguments) {
    const platform::NamedFile file = platform::FileOfStartArgument(argument, StartDir);
    if (file.refusal.empty()) {
      uris.push_back(platform::FileUriOf(file.path));
    } else {
      refusals.push_back(file.refusal);
      // An empty argument is dropped here, but its refusal is still kept for the log.
      if (!argument.empty()) uris.push_back(argument);
    }
  }
  platform::SessionPlayerCalls calls;
  // Both calls test Form1 because they are registered before the form is created, and main sets it
  // to null after destroying the forms.
  calls.activate = [] {
    if (Form1) Form1->Restore();
  };
  calls.open = [](const std::vector<std::string>& handed) {
    if (Form1) Form1->LoadHandedFiles(handed);
  };
  if (!platform::services().claim_session_player(uris, std::move(calls))) return false;
  // Logged only after a handover; otherwise StartArguments stays as it was for this process's own
  // form to load.
  for (const std::string& refusal : refusals)
    platform::LogWarning(platform::LogArea::Desktop, "not opened: " + refusal);
  return true;
}
