// The program's unit state: what its handlers share beyond the form's own
// controls, fixed at start-up or owned by one subsystem each.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "volume/MorningOutput.h"

// Status texts of the media player modes 0 to 6.
extern std::array<std::string, 7> ModeNames;
// The program file's folder and the current directory at start, each ending in "/".
extern std::string ExeDir;
extern std::string StartDir;
// What the program was started with: files for the play list, as paths or
// file: URIs (a file manager's Open With); none when the desktop session or
// the menu starts it.
extern std::vector<std::string> StartArguments;

// The play list: files picked by the last load, the entry that plays next
// when looping, and whether the list loops.
extern std::int32_t FileCount;
extern std::int32_t NextIndex;
extern bool Looping;

// Shared by the tick and the seek bar so the bar's own moves do not seek.
extern bool PositionGuard;

// The wave volume in percent as last stepped, and the next mute state to write.
extern std::uint16_t VolumePercent;
extern bool MuteNext;

// What a morning run changed on the output and gives back when it ends.
extern std::optional<OutputRecord> OutputGiveBack;

// Runs before the form exists: fixes ModeNames, ExeDir, StartDir and
// StartArguments, gives back an output a dead morning run left changed, and
// reads the first volume.
void MainformStartup();
// Runs after the message loop: gives a morning run's output back and
// releases what start-up fixed.
void MainformFinish();
// Started by the desktop session at log-on: no files were given and the
// current directory at start was not the program's own folder (an exact
// byte comparison).
bool InStartupMode();
// One player window a session: a start that would open a player (files
// given, or from the program's own folder) hands its files to the player
// already running, which then comes to the front, and the start ends: true.
// Otherwise this process is the player later starts hand over to: false. A
// morning run never hands over and is never handed anything.
bool HandedToSessionPlayer();
