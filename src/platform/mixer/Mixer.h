// One open mixer device, as the volume routines use it: find a line by its
// component type, find a control on it, read or write one value for all
// channels, or each channel's own level; which output it reaches; and
// whether that output may have changed since the last look.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class MixerComponent { WaveOut, Synthesizer, CompactDisc, Speakers };
enum class MixerControlType { Volume, Mute };

// A control found on a line. `maximum` is the top of its level scale (0..maximum).
struct MixerControl {
  std::uint32_t id = 0;
  std::uint32_t maximum = 0;
};

// An open mixer; closing it is destroying it.
class Mixer {
 public:
  virtual ~Mixer() = default;
  // The control of the type on the first line of the component type, if any.
  virtual std::optional<MixerControl> FindControl(MixerComponent component,
                                                  MixerControlType type) = 0;
  // The value (a level, or 1 = muted / 0 = sound), or nothing when the read
  // fails. A level read as one value is the loudest channel's.
  virtual std::optional<std::uint32_t> Read(const MixerControl& control) = 0;
  // Writes the value; a level goes to every channel alike.
  virtual bool Write(const MixerControl& control, std::uint32_t value) = 0;

  // A volume control's level on each of its channels, in the output's own
  // channel order; nothing when the read fails. A mixer that knows only one
  // value for the line gives that one.
  virtual std::optional<std::vector<std::uint32_t>> ReadChannels(const MixerControl& control) {
    const auto value = Read(control);
    if (!value) return std::nullopt;
    return std::vector<std::uint32_t>{*value};
  }
  // Writes one level per channel, as many as ReadChannels gave.
  virtual bool WriteChannels(const MixerControl& control,
                             const std::vector<std::uint32_t>& levels) {
    if (levels.empty()) return false;
    return Write(control, *std::max_element(levels.begin(), levels.end()));
  }

  // The output this mixer reaches, by a name that finds it again in a later
  // process (a sound server's sink name, or the card's mixer).
  virtual std::string OutputName() const = 0;
  // Turns to the output of that name; false, staying where it was, when
  // there is none by that name now.
  virtual bool UseOutput(const std::string& name) { return name == OutputName(); }

  // A count of the changes of outputs the mixer has heard of so far (its own
  // writes among them), taken in without waiting: while it stands still the
  // output shows what it showed at the last look. A mixer that hears no news
  // counts every look, so that its caller reads the output each time.
  virtual std::uint64_t ChangesHeard() { return ++looks_; }

 private:
  std::uint64_t looks_ = 0;
};

}  // namespace platform
