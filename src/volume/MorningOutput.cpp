// The morning run's output: the decision, the record, the change and the give-back.
#include "volume/MorningOutput.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

#include "app/Form1.h"
#include "app/Mainform.h"
#include "platform/core/Files.h"
#include "platform/core/LogNote.h"
#include "platform/core/ProcessIdentity.h"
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

std::string Describe(const LineState& state) {
  // Rounded, as the desktop's sound settings show it.
  const std::uint64_t percent =
      state.maximum
          ? (static_cast<std::uint64_t>(state.level) * 100u + state.maximum / 2) / state.maximum
          : 0u;
  return std::string(state.muted ? "muted" : "unmuted") + " at " + std::to_string(percent) +
         " % (level " + std::to_string(state.level) + " of " + std::to_string(state.maximum) + ")";
}

bool ParseNumber(const std::string& text, std::uint32_t& into) {
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const unsigned long long value = std::stoull(text);
  if (value > 0xFFFFFFFFull) return false;
  into = static_cast<std::uint32_t>(value);
  return true;
}

bool WriteRecord(const OutputRecord& record) {
  if (platform::ReplaceFileAtomically(OutputRecordPath(), FormatOutputRecord(record))) return true;
  Warn("could not keep a record of the output in " + OutputRecordPath() + ": " +
       std::strerror(errno) + "; a run that dies cannot give it back");
  return false;
}

void DropRecord() {
  if (std::remove(OutputRecordPath().c_str()) != 0 && errno != ENOENT)
    Warn("could not remove " + OutputRecordPath() + ": " + std::strerror(errno));
}

// Puts the output back as it was found, while it still shows what the run
// set; true when the record is answered (given back, or left to the user's
// change), false when the mixer could not be read and the record must stay.
bool Answer(const OutputRecord& record) {
  const auto change = ChangeLineState(kWaveOut, [&record](const LineState& now) {
    return StillAsSet(now, record.set) ? std::optional<LineState>(record.found) : std::nullopt;
  });
  if (!change) {
    Note("could not read the output to give it back; the record stays");
    return false;
  }
  if (!StillAsSet(change->found, record.set))
    Note("the output is " + Describe(change->found) +
         ", not as the morning run set it: the user's change stays, nothing given back");
  else if (change->written)
    Note("gave the output back: " + Describe(change->now));
  else
    Warn("could not give the output back to " + Describe(record.found) + ": it is " +
         Describe(change->now));
  return true;
}

}  // namespace

std::optional<LineState> HeardState(const LineState& found, int floor_percent) {
  LineState heard = found;
  heard.muted = false;
  const std::uint32_t floor = LevelOfPercent(floor_percent, found.maximum);
  if (heard.level < floor) heard.level = floor;
  if (heard == found) return std::nullopt;
  return heard;
}

bool StillAsSet(const LineState& now, const LineState& set) {
  return now == set;
}

std::string FormatOutputRecord(const OutputRecord& record) {
  auto state = [](const char* name, const LineState& s) {
    return std::string(name) + "-muted=" + (s.muted ? "1" : "0") + "\n" + name +
           "-level=" + std::to_string(s.level) + "\n";
  };
  return "# What Aubade's morning run changed on the output, to give back.\nowner=" + record.owner +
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
  std::uint32_t found_muted = 0;
  std::uint32_t set_muted = 0;
  if (!ParseNumber(values["maximum"], record.found.maximum) ||
      !ParseNumber(values["found-level"], record.found.level) ||
      !ParseNumber(values["set-level"], record.set.level) ||
      !ParseNumber(values["found-muted"], found_muted) ||
      !ParseNumber(values["set-muted"], set_muted) || found_muted > 1 || set_muted > 1)
    return std::nullopt;
  record.found.muted = found_muted == 1;
  record.set.muted = set_muted == 1;
  record.set.maximum = record.found.maximum;
  record.owner = values["owner"];
  return record;
}

std::string OutputRecordPath() {
  return UserFilesFolder() + "output-record.txt";
}

void GiveBackLeftOver() {
  if (!platform::FileExists(OutputRecordPath())) return;
  const auto bytes = platform::ReadWholeFile(OutputRecordPath());
  const auto record = bytes ? ParseOutputRecord(*bytes) : std::nullopt;
  if (!record) {
    Warn("could not understand " + OutputRecordPath() + "; it is dropped, the output left alone");
    DropRecord();
    return;
  }
  if (platform::ProcessStillRuns(record->owner)) return;  // a morning run plays now
  Note("a morning run ended before it gave the output back");
  if (Answer(*record)) DropRecord();
}

std::optional<int> MakeOutputHeard(const UserSettings& settings) {
  GiveBackLeftOver();
  if (!settings.heard_when_muted) {
    Note("heard when muted is off: the output is left as it is");
    return std::nullopt;
  }
  OutputRecord record;
  bool recorded = false;
  const auto change = ChangeLineState(kWaveOut, [&](const LineState& found) {
    const auto heard = HeardState(found, settings.volume_floor_percent);
    if (heard) {
      // Kept before the change, so that a run that dies mid-song is answered.
      record.owner = platform::ThisProcessIdentity();
      record.found = found;
      record.set = *heard;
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
      Note("found the output " + Describe(change->found) + ": heard as it is");
    else
      Warn("could not make the output heard: it stays " + Describe(change->found));
    return std::nullopt;
  }
  if (!change->written)
    Warn("could not make the output fully heard: it is " + Describe(change->now));
  Note("found the output " + Describe(change->found) + "; set it " + Describe(change->now));
  if (recorded && change->now != record.set) {
    record.set = change->now;
    WriteRecord(record);
  }
  record.set = change->now;
  OutputGiveBack = record;
  if (change->now.level != change->found.level) return settings.volume_floor_percent;
  return static_cast<int>(static_cast<std::uint64_t>(change->now.level) * 100u /
                          std::max<std::uint32_t>(change->now.maximum, 1u));
}

void GiveOutputBack() {
  if (!OutputGiveBack) return;
  const OutputRecord record = *OutputGiveBack;
  OutputGiveBack.reset();
  if (!Answer(record)) return;  // the next start gives it back
  // Only this run's own record: another run may have written its own since.
  const auto bytes = platform::ReadWholeFile(OutputRecordPath());
  const auto kept = bytes ? ParseOutputRecord(*bytes) : std::nullopt;
  if (kept && kept->owner == record.owner) DropRecord();
}
