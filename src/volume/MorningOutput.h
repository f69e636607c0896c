// A morning run's care of the output: today's song is heard even when the
// output it plays into was left muted or low, and the user's own mute and
// levels (every channel's, so the balance too) come back when the last
// morning run that relies on the change ends, unless the user has changed
// them since. At log-on the sound server may still be restoring the output's
// saved state when the run finds it: the run follows the output until it has
// settled, and what it gives back is the state the output settled into.
// A record of what to give back is kept beside list.txt for each output while
// the change lasts, so that a run that dies before it can give back is
// answered by a later start, and so that morning runs playing side by side
// share one change instead of undoing it under each other's song.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/mixer/Mixer.h"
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

// How long the output counts as settling once the run has found it: until
// no change has come for kSettleQuietMs, and never beyond kSettleBoundMs.
// PipeWire's session manager restores an output's saved mute and levels in
// steps within a few hundred milliseconds of the output's appearance; a user
// who reaches for the volume does so seconds into the song, and the run's
// own volume strip ends the settling at once.
constexpr std::int64_t kSettleQuietMs = 1000;
constexpr std::int64_t kSettleBoundMs = 5000;
// How often the run looks for the server's news meanwhile.
constexpr int kSettleLookMs = 25;

// The state that makes the output heard (unmuted, its loudest channel at
// least at the floor, the others raised in proportion so the balance
// stays), or nothing when it is heard as it is.
std::optional<LineState> HeardState(const LineState& found, int floor_percent);
// Whether the output still shows what the run set, so that giving back can
// never undo a change of the user's.
bool StillAsSet(const LineState& now, const LineState& set);
// Whether two states are the same but for a mixer's rounding of a level it
// was given (a percent of the scale at most).
bool SameWithinRounding(const LineState& a, const LineState& b);
// The state the output settles into when a restore lands on it: the run
// asked for `asked`, and the output now shows `now`. Each of the mute and
// the levels that differs from what was asked is the restore's; the other is
// still what the output held before (`settled`). Levels are taken whole,
// never mixed channel by channel.
LineState Restored(const LineState& settled, const LineState& asked, const LineState& now);

std::string FormatOutputRecord(const OutputRecord& record);
std::optional<OutputRecord> ParseOutputRecord(const std::string& bytes);
// The path of the record of an output: the user's files folder,
// "output-record-", the output's name with every byte but letters, digits,
// '_', '-' and '.' written as %XX, and ".txt".
std::string OutputRecordPath(const std::string& output);

// The output a morning run looks after while the sound server settles it:
// a change of its mute or levels in that time is the server's restore, not
// the user's; it becomes what the run gives back, and the output is made
// heard again on top of it.
class OutputSettling {
 public:
  // `found` is the output as the run found it, `asked` what the run asked of it.
  OutputSettling(std::unique_ptr<platform::Mixer> mixer, LineState found, LineState asked,
                 int floor_percent, std::int64_t now_ms);
  // One look for the server's news; false once the output has settled.
  bool Look(std::int64_t now_ms);

 private:
  void TakeRestore(const LineState& now, std::int64_t now_ms);

  std::unique_ptr<platform::Mixer> mixer_;
  LineState settled_;  // the state the output settled into, as far as seen
  LineState asked_;    // what the run asks the output to show
  int floor_percent_;
  std::int64_t began_ms_;
  std::int64_t last_change_ms_;
  std::optional<std::uint64_t> news_;  // the mixer's count at the last look
};

// In a morning run, once the song's output exists: first answers the
// records of runs that are gone, then, when another live morning run's
// change holds on the output the song plays into, relies on it; else unmutes
// and raises that output as the settings say. Gives the settling to follow
// (null when there is nothing to follow: the care is off, another run's
// change is relied on, or no output could be read).
std::unique_ptr<OutputSettling> MakeOutputHeard(const UserSettings& settings);
// At the run's end: gives the output back as it settled, while it still
// shows what the run set, unless another morning run still relies on it.
void GiveOutputBack();
// At any start: gives back what runs that are all gone had changed, on each
// output that is there. A record one of whose runs still plays is left to
// it; one whose output is not there now waits for it. False when another
// process held the records past the bound: nothing was looked at.
bool GiveBackLeftOver();
