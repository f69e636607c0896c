// The morning run's output: the decision, the records shared by the runs that
// rely on a change, the change, the settling and the give-back. Records are
// read and rewritten only while the user's files folder is held, so runs side
// by side take turns.
#include "volume/MorningOutput.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <utility>

#include "app/Form1.h"
#include "app/Mainform.h"
#include "platform/core/FileUri.h"
#include "platform/core/Files.h"
#include "platform/core/LogNote.h"
#include "platform/core/ProcessIdentity.h"
#include "platform/core/Services.h"
#include "platform/core/SystemWords.h"
#include "settings/UserSettings.h"

namespace {

constexpr std::int32_t kWaveOut = 1;

void Note(const std::string& text) {
  platform::LogNote(platform::LogArea::Mixer, text);
}

void Warn(const std::string& text) {
  platform::LogWarning(platform::LogArea::Mixer, text);
}

// The level on the control's scale that a percent stands for, as SetVolume writes it.
std::uint32_t LevelOfPercent(int percent, std::uint32_t maximum) {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(percent) * maximum / 100u);
}

template <class Item>
std::string Joined(const std::vector<Item>& items) {
  std::ostringstream text;
  for (std::size_t i = 0; i < items.size(); ++i) text << (i ? " " : "") << items[i];
  return text.str();
}

std::string Describe(const LineState& state) {
  // Rounded, as the desktop's sound settings show it.
  std::vector<std::string> percents;
  for (const std::uint32_t level : state.levels)
    percents.push_back(std::to_string(
        state.maximum
            ? (static_cast<std::uint64_t>(level) * 100u + state.maximum / 2) / state.maximum
            : 0u));
  const bool balanced =
      std::adjacent_find(percents.begin(), percents.end(), std::not_equal_to<>()) == percents.end();
  const std::string shown = balanced && !percents.empty() ? percents.front() : Joined(percents);
  return std::string(state.muted ? "muted" : "unmuted") + " at " + shown + " % (level" +
         (state.levels.size() > 1 ? "s " : " ") + Joined(state.levels) + " of " +
         std::to_string(state.maximum) + ")";
}

bool ParseNumber(const std::string& text, std::uint32_t& into) {
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const unsigned long long value = std::stoull(text);
  if (value > 0xFFFFFFFFull) return false;
  into = static_cast<std::uint32_t>(value);
  return true;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream words(text);
  std::vector<std::string> found;
  for (std::string word; words >> word;) found.push_back(word);
  return found;
}

// One level a channel, separated by blanks; at least one.
bool ParseLevels(const std::string& text, std::vector<std::uint32_t>& into) {
  into.clear();
  for (const std::string& word : Words(text)) {
    std::uint32_t level = 0;
    if (!ParseNumber(word, level)) return false;
    into.push_back(level);
  }
  return !into.empty();
}

bool ParseSwitch(const std::string& text, bool& into) {
  std::uint32_t value = 0;
  if (!ParseNumber(text, value) || value > 1) return false;
  into = value == 1;
  return true;
}

// The user's files folder held for this run's turn with the records, or
// null when another process kept it past the bound: the care waits no
// longer, and says so on standard error.
std::unique_ptr<platform::FolderLock> TakeTurn(const char* for_what) {
  auto turn = std::make_unique<platform::FolderLock>(UserFilesFolder());
  if (turn->Held()) return turn;
  Warn(std::string("could not take a turn with ") + UserFilesFolder() + " within " +
       std::to_string(platform::FolderLock::kWaitBoundMs) + " ms: " + for_what);
  return nullptr;
}

// A record file and what it holds.
struct KeptRecord {
  std::string path;
  OutputRecord record;
};

bool WriteRecordAt(const std::string& path, const OutputRecord& record) {
  if (platform::ReplaceFileAtomically(path, FormatOutputRecord(record))) return true;
  Warn("could not keep a record of the output in " + path + ": " + platform::EnglishReason(errno) +
       "; a run that dies cannot give it back");
  return false;
}

void DropRecordAt(const std::string& path) {
  if (std::remove(path.c_str()) != 0 && errno != ENOENT)
    Warn("could not remove " + path + ": " + platform::EnglishReason(errno));
}

// A record file. A damaged one is dropped with a warning, the output left
// alone: nothing in it can be trusted to give back.
std::optional<OutputRecord> ReadRecordAt(const std::string& path) {
  if (!platform::FileExists(path)) return std::nullopt;
  const auto bytes = platform::ReadWholeFile(path);
  auto record = bytes ? ParseOutputRecord(*bytes) : std::nullopt;
  if (!record) {
    Warn("could not understand " + path + "; it is dropped, the output left alone");
    DropRecordAt(path);
  }
  return record;
}

// Every record kept now: one per output, and an older run's single one.
std::vector<KeptRecord> KeptRecords() {
  std::vector<KeptRecord> kept;
  const std::string folder = UserFilesFolder();
  for (const std::string& name : platform::FileNamesIn(folder, "output-record")) {
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".txt") != 0) continue;
    if (auto record = ReadRecordAt(folder + name)) kept.push_back({folder + name, *record});
  }
  return kept;
}

// The record that holds a change of the output, if any: its own, or an
// older run's single one made there (or on whatever output it found).
std::optional<KeptRecord> RecordOf(const std::string& output) {
  for (KeptRecord& kept : KeptRecords())
    if (kept.record.output == output || kept.record.output.empty()) return kept;
  return std::nullopt;
}

// The owners that still run, leaving out `leaving`.
std::vector<std::string> StillRunning(const std::vector<std::string>& owners,
                                      const std::string& leaving = {}) {
  std::vector<std::string> running;
  for (const std::string& owner : owners)
    if (owner != leaving && platform::ProcessStillRuns(owner)) running.push_back(owner);
  return running;
}

// Puts the output back as it was found, while it still shows what the run
// set; true when the record is answered (given back, or left to the user's
// change), false when the output is not there or could not be read and the
// record must stay.
bool Answer(const OutputRecord& record) {
  const auto change =
      ChangeLineState(kWaveOut, record.output, [&record](const std::string&, const LineState& now) {
        return StillAsSet(now, record.set) ? std::optional<LineState>(record.found) : std::nullopt;
      });
  if (!change) {
    Note("the output " + record.output +
         " is not there or cannot be read; its record waits for it");
    return false;
  }
  if (!StillAsSet(change->found, record.set))
    Note("the output is " + Describe(change->found) +
         ", not as the morning run set it: the user's change stays, nothing given back");
  else if (change->written && change->now == record.found)
    Note("gave the output " + change->output + " back: " + Describe(change->now));
  else
    Warn("could not give the output back to " + Describe(record.found) + ": it is " +
         Describe(change->now));
  return true;
}

// A morning run that comes while another live one's change holds relies on
// that change instead of making its own, and is named in the record, so
// that the output is given back only when the last of them ends. An older
// run's record moves to the output's own.
void RelyOn(KeptRecord kept, const std::string& output, const std::string& self) {
  OutputRecord& record = kept.record;
  if (std::find(record.owners.begin(), record.owners.end(), self) == record.owners.end())
    record.owners.push_back(self);
  if (record.output.empty()) record.output = output;
  if (WriteRecordAt(OutputRecordPath(output), record) && kept.path != OutputRecordPath(output))
    DropRecordAt(kept.path);
  Note("another morning run changed the output: this run relies on that change");
  OutputGiveBack = record;
}

// Keeps what this run changed on the output: the record of it on the disk
// (with the owners another run added meanwhile) and in memory; or, once the
// output shows just what it settled into, neither.
void KeepChange(const std::string& output, const LineState& settled, const LineState& shown) {
  const auto turn = TakeTurn("the record of the output is not rewritten");
  const std::string self = platform::ThisProcessIdentity();
  const std::string path = OutputRecordPath(output);
  if (shown == settled) {
    if (OutputGiveBack && turn) DropRecordAt(path);
    OutputGiveBack.reset();
    return;
  }
  OutputRecord record{output, settled, shown, {self}};
  if (const auto kept = turn ? ReadRecordAt(path) : std::nullopt) record.owners = kept->owners;
  if (std::find(record.owners.begin(), record.owners.end(), self) == record.owners.end())
    record.owners.push_back(self);
  if (turn) WriteRecordAt(path, record);
  OutputGiveBack = record;
}

}  // namespace

std::optional<LineState> HeardState(const LineState& found, int floor_percent) {
  LineState heard = found;
  heard.muted = false;
  const std::uint32_t floor = LevelOfPercent(floor_percent, found.maximum);
  if (found.Loudest() < floor) heard.levels = ScaledTo(found.levels, floor);
  if (heard == found) return std::nullopt;
  return heard;
}

bool StillAsSet(const LineState& now, const LineState& set) {
  return now == set;
}

bool SameWithinRounding(const LineState& a, const LineState& b) {
  if (a.muted != b.muted || a.maximum != b.maximum || a.levels.size() != b.levels.size())
    return false;
  const std::uint32_t step = std::max<std::uint32_t>(1, a.maximum / 100);
  for (std::size_t i = 0; i < a.levels.size(); ++i)
    if (std::max(a.levels[i], b.levels[i]) - std::min(a.levels[i], b.levels[i]) > step)
      return false;
  return true;
}

LineState Restored(const LineState& settled, const LineState& asked, const LineState& now) {
  LineState restored = settled;
  if (now.muted != asked.muted) restored.muted = now.muted;
  LineState levels_only = now;
  levels_only.muted = asked.muted;
  if (!SameWithinRounding(levels_only, asked)) {
    restored.levels = now.levels;
    restored.maximum = now.maximum;
  }
  return restored;
}

std::string FormatOutputRecord(const OutputRecord& record) {
  auto state = [](const char* name, const LineState& s) {
    return std::string(name) + "-muted=" + (s.muted ? "1" : "0") + "\n" + name +
           "-level=" + Joined(s.levels) + "\n";
  };
  return "# What Aubade's morning run changed on the output, to give back.\nowner=" +
         Joined(record.owners) + "\noutput=" + record.output +
         "\nmaximum=" + std::to_string(record.found.maximum) + "\n" + state("found", record.found) +
         state("set", record.set);
}

std::optional<OutputRecord> ParseOutputRecord(const std::string& bytes) {
  std::map<std::string, std::string> values;
  for (const std::string& line : settingsfile::ContentLines(bytes)) {
    const auto equals = line.find('=');
    if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
  }
  OutputRecord record;
  if (!ParseNumber(values["maximum"], record.found.maximum) ||
      !ParseLevels(values["found-level"], record.found.levels) ||
      !ParseLevels(values["set-level"], record.set.levels) ||
      record.found.levels.size() != record.set.levels.size() ||
      !ParseSwitch(values["found-muted"], record.found.muted) ||
      !ParseSwitch(values["set-muted"], record.set.muted))
    return std::nullopt;
  record.set.maximum = record.found.maximum;
  record.output = values["output"];
  record.owners = Words(values["owner"]);
  return record;
}

std::string OutputRecordPath(const std::string& output) {
  return UserFilesFolder() + "output-record-" + platform::PercentEncoded(output, "_-.") + ".txt";
}

OutputSettling::OutputSettling(std::unique_ptr<platform::Mixer> mixer, LineState found,
                               LineState asked, int floor_percent, std::int64_t now_ms)
    : mixer_(std::move(mixer)),
      settled_(std::move(found)),
      asked_(std::move(asked)),
      floor_percent_(floor_percent),
      began_ms_(now_ms),
      last_change_ms_(now_ms) {}

bool OutputSettling::Look(std::int64_t now_ms) {
  if (now_ms - began_ms_ >= kSettleBoundMs || now_ms - last_change_ms_ >= kSettleQuietMs) {
    Note("the output " + mixer_->OutputName() + " settled " + Describe(settled_) +
         "; the run keeps it " + Describe(asked_));
    return false;
  }
  // The first look reads whatever the news: a restore may have landed
  // between the run's change and the moment the mixer began to follow.
  const std::uint64_t news = mixer_->ChangesHeard();
  if (news_ && news == *news_) return true;
  news_ = news;
  // Gone for a moment (an output being remade): it may come back.
  const auto now = ReadLineState(*mixer_, kWaveOut);
  if (now && !SameWithinRounding(*now, asked_)) TakeRestore(*now, now_ms);
  return true;
}

// The run's own writes bring news too, so the next look reads again: a
// restore that landed between a write and its read-back is seen then.
void OutputSettling::TakeRestore(const LineState& now, std::int64_t now_ms) {
  last_change_ms_ = now_ms;
  settled_ = Restored(settled_, asked_, now);
  Note("the server restored the output: it is " + Describe(now) + ", settling " +
       Describe(settled_));
  asked_ = HeardState(settled_, floor_percent_).value_or(settled_);
  const LineState& wanted = asked_;
  const auto change =
      ChangeLineStateOn(*mixer_, kWaveOut, [&wanted](const std::string&, const LineState& found) {
        return found == wanted ? std::nullopt : std::optional<LineState>(wanted);
      });
  KeepChange(mixer_->OutputName(), settled_, change ? change->now : now);
}

bool GiveBackLeftOver() {
  const auto turn = TakeTurn("what runs that are gone changed is left for a later start");
  if (!turn) return false;
  for (const KeptRecord& kept : KeptRecords()) {
    if (!StillRunning(kept.record.owners).empty()) continue;  // a morning run plays now
    Note("the morning run that changed the output " + kept.record.output +
         " ended before it gave it back");
    if (Answer(kept.record)) DropRecordAt(kept.path);
  }
  return true;
}

std::unique_ptr<OutputSettling> MakeOutputHeard(const UserSettings& settings) {
  if (!GiveBackLeftOver()) return nullptr;  // another process holds the records: said once
  if (!settings.heard_when_muted) {
    Note("heard when muted is off: the output is left as it is");
    return nullptr;
  }
  std::unique_ptr<platform::Mixer> mixer = platform::services().open_mixer(0);
  if (!mixer) {
    Note("no output mixer to read: the output is left as it is");
    return nullptr;
  }
  mixer->ChangesHeard();  // follows the output from before the first reading
  const std::string self = platform::ThisProcessIdentity();
  const std::string output = mixer->OutputName();
  const auto turn = TakeTurn("the output is left as it is");
  if (!turn) return nullptr;
  // Left by the answer above only while a run named in it plays: its found
  // state is the user's own, and its change holds for this song too.
  if (const auto kept = RecordOf(output); kept && !StillRunning(kept->record.owners).empty()) {
    RelyOn(*kept, output, self);
    return nullptr;
  }
  OutputRecord record;
  bool recorded = false;
  LineState asked;
  const auto change =
      ChangeLineStateOn(*mixer, kWaveOut, [&](const std::string&, const LineState& found) {
        auto heard = HeardState(found, settings.volume_floor_percent);
        asked = heard.value_or(found);
        if (heard) {
          // Kept before the change, so that a run that dies mid-song is answered.
          record = OutputRecord{output, found, *heard, {self}};
          recorded = WriteRecordAt(OutputRecordPath(output), record);
        }
        return heard;
      });
  if (!change) {
    Note("could not read the output " + output + ": it is left as it is");
    return nullptr;
  }
  if (change->now == change->found) {
    if (recorded) DropRecordAt(OutputRecordPath(output));
    if (record.set.maximum == 0)
      Note("found the output " + output + " " + Describe(change->found) + ": heard as it is");
    else
      Warn("could not make the output heard: it stays " + Describe(change->found));
  } else {
    if (!change->read_back)
      Warn("changed the output but could not read it back: it counts as set and is given back");
    else if (!change->written)
      Warn("could not make the output fully heard: it is " + Describe(change->now));
    Note("found the output " + output + " " + Describe(change->found) + "; set it " +
         Describe(change->now));
    record.set = change->now;
    if (recorded) WriteRecordAt(OutputRecordPath(output), record);
    OutputGiveBack = record;
  }
  return std::make_unique<OutputSettling>(std::move(mixer), change->found, asked,
                                          settings.volume_floor_percent,
                                          platform::services().monotonic_ms());
}

void GiveOutputBack() {
  if (!OutputGiveBack) return;
  OutputRecord record = *OutputGiveBack;
  OutputGiveBack.reset();
  const std::string self = platform::ThisProcessIdentity();
  const std::string path = OutputRecordPath(record.output);
  const auto turn = TakeTurn("the output is left for the next start to give back");
  if (!turn) return;
  // The file holds who relies on the change now; memory serves where it
  // could not be kept.
  const auto kept = ReadRecordAt(path);
  if (kept) record = *kept;
  const auto others = StillRunning(record.owners, self);
  if (!others.empty()) {
    record.owners = others;
    if (kept) WriteRecordAt(path, record);
    Note("another morning run still plays: the output stays as it is until the last one ends");
    return;
  }
  if (!Answer(record)) return;  // a later start gives it back
  if (kept) DropRecordAt(path);
}
