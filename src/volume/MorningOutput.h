// A morning run's care of the output: today's song is heard even when the
// output was left muted or low, and the user's own mute and level come back
// when the run ends, unless the user has changed them since. A record of what
// to give back is kept beside list.txt while the change lasts, so that a run
// that dies before it can give back is answered by the next start.
#pragma once

#include <optional>
#include <string>

#include "volume/VolumeRoutines.h"

struct UserSettings;

// What a morning run changed: the output as it found it and as it left it,
// and the process that did it.
struct OutputRecord {
  LineState found;
  LineState set;
  std::string owner;
};

// The state that makes the output heard (unmuted, at least at the floor), or
// nothing when it is heard as it is.
std::optional<LineState> HeardState(const LineState& found, int floor_percent);
// Whether the output still shows what the run set, so that giving back can
// never undo a change of the user's.
bool StillAsSet(const LineState& now, const LineState& set);

std::string FormatOutputRecord(const OutputRecord& record);
std::optional<OutputRecord> ParseOutputRecord(const std::string& bytes);
// The record's path: the user's files folder and "output-record.txt".
std::string OutputRecordPath();

// In a morning run, once the song's output exists: first answers a record a
// dead run left, then unmutes and raises the output as the settings say.
// When it changed the output, the level it set in percent, as the volume
// strip steps it: the floor when it raised the level, else the level's reading.
std::optional<int> MakeOutputHeard(const UserSettings& settings);
// At the run's end: gives the output back as it was found, while it still
// shows what the run set.
void GiveOutputBack();
// At any start: gives back what a run that died had changed. A record whose
// writer still runs is left to it; one the mixer cannot answer yet stays.
void GiveBackLeftOver();
