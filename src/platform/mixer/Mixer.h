// One open mixer device, as the volume routines use it: find a line by its
// component type, find a control on it, read or write one value for all channels.
#pragma once

#include <cstdint>
#include <optional>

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
  // The value (a level, or 1 = muted / 0 = sound), or nothing when the read fails.
  virtual std::optional<std::uint32_t> Read(const MixerControl& control) = 0;
  virtual bool Write(const MixerControl& control, std::uint32_t value) = 0;
};

}  // namespace platform
