// The morning run's output: the decision, the record shared by the runs that
// rely on it, the change and the give-back. The record is read and rewritten
// only while the user's files folder is held, so runs side by side take turns.
#include "volume/MorningOutput.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>

#include "app/Form1.h"
#include "app/Mainform.h"
#include "platform/core/Files.h"
#include "platform/core/LogNote.h"
#include "platform/core/ProcessIdentity.h"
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

// Each channel's level brought up in proportion, the loudest exactly to the
// floor, so the output keeps its balance.
std::vector<std::uint32_t> RaisedTo(const std::vector<std::uint32_t>& levels, std::uint32_t loudest,
                                    std::uint32_t floor) {
  std::vector<std::uint32_t> raised;
  raised.reserve(levels.size());
  for (const std::uint32_t level : levels)
    raised.push_back(
        loudest == 0 ? floor
                     : static_cast<std::uint32_t>(
                           (static_cast<std::uint64_t>(level) * floor + loudest / 2) / loudest));
  return raised;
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

bool WriteRecord(const OutputRecord& record) {
  if (platform::ReplaceFileAtomically(OutputRecordPath(), FormatOutputRecord(record))) return true;
  Warn("could not keep a record of the output in " + OutputRecordPath() + ": " +
       platform::EnglishReason(errno) + "; a run that dies cannot give it back");
  return false;
}

void DropRecord() {
  if (std::remove(OutputRecordPath().c_str()) != 0 && errno != ENOENT)
    Warn("could not remove " + OutputRecordPath() + ": " + platform::EnglishReason(errno));
}

// The record kept beside list.txt. A damaged one is dropped with a warning,
// the output left alone: nothing in it can be trusted to give back.
std::optional<OutputRecord> ReadRecord() {
  if (!platform::FileExists(OutputRecordPath())) return std::nullopt;
  const auto bytes = platform::ReadWholeFile(OutputRecordPath());
  auto record = bytes ? ParseOutputRecord(*bytes) : std::nullopt;
  if (!record) {
    Warn("could not understand " + OutputRecordPath() + "; it is dropped, the output left alone");
    DropRecord();
  }
  return record;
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
// change), false when the output could not be read and the record must stay.
bool Answer(const OutputRecord& record) {
  const auto change =
      ChangeLineState(kWaveOut, record.output, [&record](const std::string&, const LineState& now) {
        return StillAsSet(now, record.set) ? std::optional<LineState>(record.found) : std::nullopt;
      });
  if (!change) {
    Note("could not read the output " + record.output + " to give it back; the record stays");
    return false;
  }
  if (!StillAsSet(change->found, record.set))
    Note("the output is " + Describe(change->found) +
         ", not as the morning run set it: the user's change stays, nothing given back");
  else if (change->written && change->now == record.found)
    Note("gave the output back: " + Describe(change->now));
  else
    Warn("could not give the output back to " + Describe(record.found) + ": it is " +
         Describe(change->now));
  return true;
}

// A morning run that comes while another one's change holds relies on that
// change instead of making its own, and is named in the record, so that the
// output is given back only when the last of them ends.
void RelyOn(OutputRecord record, const std::string& self) {
  if (std::find(record.owners.begin(), record.owners.end(), self) == record.owners.end())
    record.owners.push_back(self);
  WriteRecord(record);
  Note("another morning run changed the output: this run relies on that change");
  OutputGiveBack = record;
}

}  // namespace

std::optional<LineState> HeardState(const LineState& found, int floor_percent) {
  LineState heard = found;
  heard.muted = false;
  const std::uint32_t floor = LevelOfPercent(floor_percent, found.maximum);
  const std::uint32_t loudest = found.Loudest();
  if (loudest < floor) heard.levels = RaisedTo(found.levels, loudest, floor);
  if (heard == found) return std::nullopt;
  return heard;
}

bool StillAsSet(const LineState& now, const LineState& set) {
  return now == set;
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

std::string OutputRecordPath() {
  return UserFilesFolder() + "output-record.txt";
}

void GiveBackLeftOver() {
  const platform::FolderLock turn(UserFilesFolder());
  const auto record = ReadRecord();
  if (!record || !StillRunning(record->owners).empty()) return;  // a morning run plays now
  Note("the morning run that changed the output ended before it gave it back");
  if (Answer(*record)) DropRecord();
}

std::optional<int> MakeOutputHeard(const UserSettings& settings) {
  GiveBackLeftOver();
  if (!settings.heard_when_muted) {
    Note("heard when muted is off: the output is left as it is");
    return std::nullopt;
  }
  const std::string self = platform::ThisProcessIdentity();
  const platform::FolderLock turn(UserFilesFolder());
  // Left by the answer above: a morning run that plays now made it, or its
  // output cannot be read yet. Either way its found state is the user's own.
  if (const auto kept = ReadRecord()) {
    RelyOn(*kept, self);
    return std::nullopt;
  }
  OutputRecord record;
  bool recorded = false;
  const auto change =
      ChangeLineState(kWaveOut, {}, [&](const std::string& output, const LineState& found) {
        auto heard = HeardState(found, settings.volume_floor_percent);
        if (heard) {
          // Kept before the change, so that a run that dies mid-song is answered.
          record = OutputRecord{output, found, *heard, {self}};
          recorded = WriteRecord(record);
        }
        return heard;
      });
  if (!change) {
    Note("no output mixer to read: the output is left as it is");
    return std::nullopt;
  }
  if (change->now == change->found) {
    if (recorded) DropRecord();
    if (record.set.maximum == 0)
      Note("found the output " + change->output + " " + Describe(change->found) +
           ": heard as it is");
    else
      Warn("could not make the output heard: it stays " + Describe(change->found));
    return std::nullopt;
  }
  if (!change->read_back)
    Warn("changed the output but could not read it back: it counts as set and is given back");
  else if (!change->written)
    Warn("could not make the output fully heard: it is " + Describe(change->now));
  Note("found the output " + change->output + " " + Describe(change->found) + "; set it " +
       Describe(change->now));
  if (recorded && change->now != record.set) {
    record.set = change->now;
    WriteRecord(record);
  }
  record.set = change->now;
  OutputGiveBack = record;
  if (change->now.Loudest() != change->found.Loudest()) return settings.volume_floor_percent;
  return static_cast<int>(static_cast<std::uint64_t>(change->now.Loudest()) * 100u /
                          std::max<std::uint32_t>(change->now.maximum, 1u));
}

void GiveOutputBack() {
  if (!OutputGiveBack) return;
  OutputRecord record = *OutputGiveBack;
  OutputGiveBack.reset();
  const std::string self = platform::ThisProcessIdentity();
  const platform::FolderLock turn(UserFilesFolder());
  // The file holds who relies on the change now; memory serves where it
  // could not be kept.
  const auto kept = ReadRecord();
  if (kept) record = *kept;
  const auto others = StillRunning(record.owners, self);
  if (!others.empty()) {
    record.owners = others;
    if (kept) WriteRecord(record);
    Note("another morning run still plays: the output stays as it is until the last one ends");
    return;
  }
  if (!Answer(record)) return;  // the next start gives it back
  if (kept) DropRecord();
}
