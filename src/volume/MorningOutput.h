// A morning run's care of the output: today's song is heard even when the
// output it plays into was left muted or low, and the user's own mute and
// levels (every channel's, so the balance too) come back when the last
// morning run that relies on the change ends, unless the user has changed
// them since. A record of what to give back is kept beside list.txt while the
// change lasts, so that a run that dies before it can give back is answered
// by the next start, and so that morning runs playing side by side share one
// change instead of undoing it under each other's song.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "volume/VolumeRoutines.h"

struct UserSettings;

// What a morning run changed: on which output, the output as it was found
// and as the run left it, and the morning runs that rely on the change (the
// first made it).
struct OutputRecord {
  std::string output;  // empty in a record of an older run: whatever output the mixer finds
  LineState found;
  LineState set;
  std::vector<std::string> owners;
};

// The state that makes the output heard (unmuted, its loudest channel at
// least at the floor, the others raised in proportion so the balance
// stays), or nothing when it is heard as it is.
std::optional<LineState> HeardState(const LineState& found, int floor_percent);
// Whether the output still shows what the run set, so that giving back can
// never undo a change of the user's.
bool StillAsSet(const LineState& now, const LineState& set);

std::string FormatOutputRecord(const OutputRecord& record);
std::optional<OutputRecord> ParseOutputRecord(const std::string& bytes);
// The record's path: the user's files folder and "output-record.txt".
std::string OutputRecordPath();

// In a morning run, once the song's output exists: first answers a record
// runs that are gone left, then, when another morning run's change holds,
// relies on it; else unmutes and raises the output the song plays into as
// the settings say. When it changed the output, the level it set in
// percent, as the volume strip steps it: the floor when it raised the
// level, else the level's reading.
std::optional<int> MakeOutputHeard(const UserSettings& settings);
// At the run's end: gives the output back as it was found, while it still
// shows what the run set, unless another morning run still relies on it.
void GiveOutputBack();
// At any start: gives back what runs that are all gone had changed. A record
// one of whose runs still plays is left to it; one the mixer cannot answer
// yet stays.
void GiveBackLeftOver();
