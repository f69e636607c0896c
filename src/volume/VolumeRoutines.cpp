// The mixer routines and their arithmetic.
#include "volume/VolumeRoutines.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Services.h"

using platform::Mixer;
using platform::MixerComponent;
using platform::MixerControl;
using platform::MixerControlType;

namespace {

// These routines read and change the volume and mute of a mixer line. The percent and mute calls
// open the mixer afresh, find one control and hand it to a step of their own. The state calls
// handle all channel levels and the mute together: they find both controls, read them, let the
// caller's decision choose a new state, write what differs and read the line again.
// ChangeLineState opens a mixer for that work, while ReadLineState and ChangeLineStateOn use one
// the caller keeps open. A failed control read travels between the helpers as kReadFailed, so it
// must be tested before any arithmetic on the value.
constexpr std::uint32_t kReadFailed = 0xFFFFFFFFu;

// The frame the three routines share: open mixer device 0, find the line's
// control, run the routine's own step, close the mixer on every path.
template <class Result>
Result WithLineControl(std::int32_t line, MixerControlType type, Result failed,
                       const std::function<Result(Mixer&, const MixerControl&)>& step) {
  const std::unique_ptr<Mixer> mixer = platform::services().open_mixer(0);
  if (!mixer) return failed;
  MixerControl control;
  if (!FindLineControl(*mixer, ComponentOfLine(line), type, control)) return failed;
  return step(*mixer, control);
}

}  // namespace

// Any number other than 1, 2 or 3, zero and negatives included, means the speakers, so a wrong
// line number is not reported as an error.
MixerComponent ComponentOfLine(std::int32_t line) {
  switch (line) {
    case 1:
      return MixerComponent::WaveOut;
    case 2:
      return MixerComponent::Synthesizer;
    case 3:
      return MixerComponent::CompactDisc;
    default:
      return MixerComponent::Speakers;
  }
}

// On false, `control` keeps what it held before.
bool FindLineControl(Mixer& mixer, MixerComponent component, MixerControlType type,
                     MixerControl& control) {
  const auto found = mixer.FindControl(component, type);
  if (!found) return false;
  control = *found;
  return true;
}

std::uint32_t ReadControlValue(Mixer& mixer, const MixerControl& control) {
  const auto value = mixer.Read(control);
  return value ? *value : kReadFailed;
}

// The argument's type picks the overload: a bool is written as 0 or 1, a std::uint32_t as a level.
// A plain int would be ambiguous between the two.
bool WriteControlValue(Mixer& mixer, const MixerControl& control, bool flag) {
  return mixer.Write(control, flag ? 1u : 0u);
}

bool WriteControlValue(Mixer& mixer, const MixerControl& control, std::uint32_t level) {
  return mixer.Write(control, level);
}

// A failure also gives 0, so a caller cannot tell it from silence; ReadVolumePercent keeps the two
// apart.
std::int32_t GetVolume(std::int32_t line) {
  return WithLineControl<std::int32_t>(
      line, MixerControlType::Volume, 0, [](Mixer& mixer, const MixerControl& control) {
        const std::uint32_t value = ReadControlValue(mixer, control);
        // A control without a scale has no percent to give.
        if (value == kReadFailed || control.maximum == 0) return 0;
        // Truncates: level 21626 of 65535 gives 32, though SetVolume writes that very level for 33
        // percent.
        return static_cast<std::int32_t>(value * 100u / control.maximum);
      });
}

std::optional<std::int32_t> ReadVolumePercent(std::int32_t line) {
  return WithLineControl<std::optional<std::int32_t>>(
      line, MixerControlType::Volume, std::nullopt,
      [](Mixer& mixer, const MixerControl& control) -> std::optional<std::int32_t> {
        const std::uint32_t value = ReadControlValue(mixer, control);
        if (value == kReadFailed || control.maximum == 0) return std::nullopt;
        // Adding half the scale rounds to the nearest percent, so 21626 of 65535 gives 33. The
        // product is taken in 64 bits so that a large scale cannot overflow it.
        return static_cast<std::int32_t>(
            (static_cast<std::uint64_t>(value) * 100u + control.maximum / 2) / control.maximum);
      });
}

// Scales every channel by one factor so that the loudest lands exactly on `loudest_level`: {20000,
// 40000} scaled to 30000 gives {15000, 30000}. When all channels are at zero there is no balance
// to keep and no divisor, so each takes `loudest_level`. An empty list stays empty.
std::vector<std::uint32_t> ScaledTo(const std::vector<std::uint32_t>& levels,
                                    std::uint32_t loudest_level) {
  const std::uint32_t loudest =
      levels.empty() ? 0u : *std::max_element(levels.begin(), levels.end());
  std::vector<std::uint32_t> scaled;
  scaled.reserve(levels.size());
  for (const std::uint32_t level : levels)
    scaled.push_back(
        loudest == 0
            ? loudest_level
            : static_cast<std::uint32_t>(
                  (static_cast<std::uint64_t>(level) * loudest_level + loudest / 2) / loudest));
  return scaled;
}

bool SetVolume(std::int32_t line, std::int32_t percent) {
  return WithLineControl<bool>(
      line, MixerControlType::Volume, false, [percent](Mixer& mixer, const MixerControl& control) {
        // Signed 32-bit arithmetic, product first, truncated toward zero.
        const auto product =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(percent) * control.maximum);
        const auto level = static_cast<std::uint32_t>(product / 100);
        // Channels of their own keep their balance; one level, or levels
        // that cannot be read, take the level as it is.
        const auto channels = mixer.ReadChannels(control);
        if (!channels || channels->size() < 2) return WriteControlValue(mixer, control, level);
        return mixer.WriteChannels(control, ScaledTo(*channels, level));
      });
}

bool SetMute(std::int32_t line, bool on) {
  return WithLineControl<bool>(line, MixerControlType::Mute, false,
                               [on](Mixer& mixer, const MixerControl& control) {
                                 return WriteControlValue(mixer, control, on);
                               });
}

namespace {

// Gives a whole state or none: a mute switch that exists but cannot be read fails the reading, so
// no decision rests on half a state. A state from here has at least one level.
std::optional<LineState> ReadState(Mixer& mixer, const MixerControl& volume,
                                   const std::optional<MixerControl>& mute) {
  auto levels = mixer.ReadChannels(volume);
  if (!levels || levels->empty()) return std::nullopt;
  LineState state;
  state.levels = std::move(*levels);
  state.maximum = volume.maximum;
  if (mute) {
    const std::uint32_t switched = ReadControlValue(mixer, *mute);
    if (switched == kReadFailed) return std::nullopt;
    state.muted = switched != 0;
  }
  return state;
}

// A line's volume control and, where it has one, its mute switch.
struct LineControls {
  MixerControl volume;
  std::optional<MixerControl> mute;
};

// The volume control is required, the mute switch optional: a line without a switch can still have
// its levels changed.
std::optional<LineControls> FindLineControls(Mixer& mixer, std::int32_t line) {
  LineControls controls;
  if (!FindLineControl(mixer, ComponentOfLine(line), MixerControlType::Volume, controls.volume))
    return std::nullopt;
  // Filled first so that FindLineControl has an object to write into, and emptied again when the
  // line has no switch.
  controls.mute = MixerControl{};
  if (!FindLineControl(mixer, ComponentOfLine(line), MixerControlType::Mute, *controls.mute))
    controls.mute.reset();
  return controls;
}

}  // namespace

std::uint32_t LineState::Loudest() const {
  return levels.empty() ? 0u : *std::max_element(levels.begin(), levels.end());
}

std::optional<LineChange> ChangeLineState(std::int32_t line, const std::string& output,
                                          const LineDecision& decide) {
  const std::unique_ptr<Mixer> mixer = platform::services().open_mixer(0);
  // An empty `output` keeps whichever output the mixer opened on. A named one that cannot be
  // selected ends the call before `decide` runs, so no other output is changed in its place.
  if (!mixer || (!output.empty() && !mixer->UseOutput(output))) return std::nullopt;
  return ChangeLineStateOn(*mixer, line, decide);
}

std::optional<LineState> ReadLineState(Mixer& mixer, std::int32_t line) {
  const auto controls = FindLineControls(mixer, line);
  if (!controls) return std::nullopt;
  return ReadState(mixer, controls->volume, controls->mute);
}

std::optional<LineChange> ChangeLineStateOn(Mixer& mixer, std::int32_t line,
                                            const LineDecision& decide) {
  const auto controls = FindLineControls(mixer, line);
  if (!controls) return std::nullopt;
  const MixerControl& volume = controls->volume;
  const std::optional<MixerControl>& mute = controls->mute;
  const auto found = ReadState(mixer, volume, mute);
  if (!found) return std::nullopt;
  // Starts as "nothing written, still as found", which is what the caller gets when `decide` wants
  // no change.
  LineChange change{mixer.OutputName(), *found, *found, false, true};
  // Runs after the reading and before any write, so a caller can store the found state here first,
  // as MakeOutputHeard does with its record.
  const auto wanted = decide(change.output, *found);
  if (!wanted) return change;
  change.written = true;
  // Only the part that differs is written. The mute is still attempted when the levels failed, and
  // `written` stays true only if each needed write succeeded; a wanted mute change on a line
  // without a switch makes it false.
  if (wanted->levels != found->levels) change.written = mixer.WriteChannels(volume, wanted->levels);
  if (wanted->muted != found->muted)
    change.written = mute && WriteControlValue(mixer, *mute, wanted->muted) && change.written;
  // A mixer may round a level it is given: what it shows now is what counts.
  // Unread, the change may have been made all the same: it counts as asked.
  if (const auto now = ReadState(mixer, volume, mute)) {
    change.now = *now;
  } else {
    change.now = *wanted;
    change.read_back = false;
  }
  return change;
}
