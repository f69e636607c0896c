// The wave volume and mute on the system mixer. Each call opens the mixer,
// finds the line and its control, reads or writes one value and closes the
// mixer again; failures show only in the results.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/mixer/Mixer.h"

// Line selectors: 1 wave-out, 2 synthesizer, 3 compact disc, other: speakers.
platform::MixerComponent ComponentOfLine(std::int32_t line);

// The line's volume in percent; 0 when any step fails.
std::int32_t GetVolume(std::int32_t line);
// Writes percent x maximum / 100 as the level; true when written.
bool SetVolume(std::int32_t line, std::int32_t percent);
// Writes the mute switch; true when written.
bool SetMute(std::int32_t line, bool on);

// A line's mute switch and its level on the control's own scale, exact, so
// that what was read can be written back unchanged.
struct LineState {
  bool muted = false;
  std::uint32_t level = 0;
  std::uint32_t maximum = 0;
  bool operator==(const LineState& other) const {
    return muted == other.muted && level == other.level && maximum == other.maximum;
  }
  bool operator!=(const LineState& other) const { return !(*this == other); }
};
// What a change of a line's state met and left.
struct LineChange {
  LineState found;
  LineState now;         // as read back after the writes, or as found
  bool written = false;  // every write asked for succeeded (none asked: false)
};
// Reads the line's state and writes the one `decide` asks for, if any, with
// one open of the mixer, then reads it back. Nothing when the state cannot be
// read. A line without a mute switch reads as not muted.
std::optional<LineChange> ChangeLineState(
    std::int32_t line, const std::function<std::optional<LineState>(const LineState&)>& decide);

bool FindLineControl(platform::Mixer& mixer, platform::MixerComponent component,
                     platform::MixerControlType type, platform::MixerControl& control);
// The value, or 0xFFFFFFFF when the read fails.
std::uint32_t ReadControlValue(platform::Mixer& mixer, const platform::MixerControl& control);
bool WriteControlValue(platform::Mixer& mixer, const platform::MixerControl& control, bool flag);
bool WriteControlValue(platform::Mixer& mixer, const platform::MixerControl& control,
                       std::uint32_t level);
