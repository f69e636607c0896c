// The wave volume and mute on the system mixer. Each call opens the mixer,
// finds the line and its control, reads or writes and closes the mixer again
// (every open shares the one connection the platform keeps); failures show
// only in the results.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/mixer/Mixer.h"

// Line selectors: 1 wave-out, 2 synthesizer, 3 compact disc, other: speakers.
platform::MixerComponent ComponentOfLine(std::int32_t line);

// The line's volume in percent; 0 when any step fails.
std::int32_t GetVolume(std::int32_t line);
// The line's volume in percent, rounded, as the volume strip steps from it:
// the percent a SetVolume wrote reads back as itself. Nothing when any step fails.
std::optional<std::int32_t> ReadVolumePercent(std::int32_t line);
// Writes percent x maximum / 100 as the level of the loudest channel and
// brings the others along in proportion, so the balance stays; true when written.
bool SetVolume(std::int32_t line, std::int32_t percent);
// Writes the mute switch; true when written.
bool SetMute(std::int32_t line, bool on);

// A line's mute switch and its level on each channel, on the control's own
// scale, exact, so that what was read can be written back unchanged.
struct LineState {
  bool muted = false;
  std::vector<std::uint32_t> levels;  // one per channel, in the output's order
  std::uint32_t maximum = 0;
  // The loudest channel's level: what the line is heard at.
  std::uint32_t Loudest() const;
  bool operator==(const LineState& other) const {
    return muted == other.muted && levels == other.levels && maximum == other.maximum;
  }
  bool operator!=(const LineState& other) const { return !(*this == other); }
};
// What a change of a line's state met and left.
struct LineChange {
  std::string output;  // the output it was made on, by the name that finds it again
  LineState found;
  LineState now;          // as read back after the writes, or as found
  bool written = false;   // every write asked for succeeded (none asked: false)
  bool read_back = true;  // `now` was read; false: the writes' outcome is unknown
};
// Reads the line's state on the output named (empty: the one the mixer finds,
// where this process's sound plays) and writes the one `decide` asks for, if
// any, with one open of the mixer, then reads it back. Nothing when the
// output or its state cannot be read. A line without a mute switch reads as
// not muted.
// `decide` is told the output's name and what it shows.
using LineDecision =
    std::function<std::optional<LineState>(const std::string& output, const LineState& found)>;
std::optional<LineChange> ChangeLineState(std::int32_t line, const std::string& output,
                                          const LineDecision& decide);
// The same on a mixer the caller holds open, on the output it reaches.
std::optional<LineChange> ChangeLineStateOn(platform::Mixer& mixer, std::int32_t line,
                                            const LineDecision& decide);
// The line's state on a mixer the caller holds open; nothing when unread.
std::optional<LineState> ReadLineState(platform::Mixer& mixer, std::int32_t line);
// Each channel's level scaled so that the loudest is `loudest_level`: the
// balance kept. Levels all at 0 have no balance to keep: each takes the level.
std::vector<std::uint32_t> ScaledTo(const std::vector<std::uint32_t>& levels,
                                    std::uint32_t loudest_level);

bool FindLineControl(platform::Mixer& mixer, platform::MixerComponent component,
                     platform::MixerControlType type, platform::MixerControl& control);
// The value, or 0xFFFFFFFF when the read fails.
std::uint32_t ReadControlValue(platform::Mixer& mixer, const platform::MixerControl& control);
bool WriteControlValue(platform::Mixer& mixer, const platform::MixerControl& control, bool flag);
bool WriteControlValue(platform::Mixer& mixer, const platform::MixerControl& control,
                       std::uint32_t level);
