// The scripted mixer: every answer comes from the shared state the test set up.
#include "support/ScriptedMixer.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

using ControlKey = std::pair<MixerComponent, MixerControlType>;

// Control ids: component * 2 + type + 1, so that a default id of 0 names nothing.
std::uint32_t EncodeId(const ControlKey& key) {
  // The type takes the lowest place, so the two controls of one component get neighbouring ids:
  // component 3 with type 1 gives 3 * 2 + 1 + 1 = 8, and DecodeId gets back (8 - 1) / 2 = 3 and (8
  // - 1) % 2 = 1.
  return static_cast<std::uint32_t>(key.first) * 2 + static_cast<std::uint32_t>(key.second) + 1;
}

std::optional<ControlKey> DecodeId(std::uint32_t id) {
  // The mute control of the speakers marks the highest id accepted. Ids outside the range are
  // turned away before the casts below, so they never become enum values.
  if (id == 0 || id > EncodeId({MixerComponent::Speakers, MixerControlType::Mute}))
    return std::nullopt;
  return ControlKey{static_cast<MixerComponent>((id - 1) / 2),
                    static_cast<MixerControlType>((id - 1) % 2)};
}

// Keeps no levels of its own: they live in the shared state, so a later mixer sees what an earlier
// one wrote. Only wrote_ belongs to the single mixer.
class ScriptedMixer : public Mixer {
 public:
  explicit ScriptedMixer(std::shared_ptr<ScriptedMixerState> state) : state_(std::move(state)) {
    ++state_->open_count;
  }
  ~ScriptedMixer() override { ++state_->close_count; }
  ScriptedMixer(const ScriptedMixer&) = delete;
  ScriptedMixer& operator=(const ScriptedMixer&) = delete;

  std::optional<MixerControl> FindControl(MixerComponent component,
                                          MixerControlType type) override {
    const ControlKey key{component, type};
    const auto found = state_->controls.find(key);
    if (found == state_->controls.end()) return std::nullopt;
    // The caller gets an id and a maximum, not a pointer, so each later call looks the control up
    // again and fails if the test has removed it meanwhile.
    return MixerControl{EncodeId(key), found->second.maximum};
  }

  std::optional<std::uint32_t> Read(const MixerControl& control) override {
    ScriptedControl* scripted = Find(control);
    if (!scripted || ReadFails()) return std::nullopt;
    return scripted->value;
  }

  bool Write(const MixerControl& control, std::uint32_t value) override {
    ScriptedControl* scripted = Find(control);
    // Both checks come before the first change, so a failed write leaves value, channels and the
    // record as they were.
    if (!scripted || state_->write_fails) return false;
    scripted->value = value;
    for (std::uint32_t& channel : scripted->channels) channel = value;
    state_->writes.push_back(value);
    wrote_ = true;
    return true;
  }

  std::optional<std::vector<std::uint32_t>> ReadChannels(const MixerControl& control) override {
    ScriptedControl* scripted = Find(control);
    if (!scripted || ReadFails()) return std::nullopt;
    if (scripted->channels.empty()) return std::vector<std::uint32_t>{scripted->value};
    return scripted->channels;
  }

  bool WriteChannels(const MixerControl& control,
                     const std::vector<std::uint32_t>& levels) override {
    ScriptedControl* scripted = Find(control);
    if (!scripted || levels.empty()) return false;
    if (scripted->channels.empty()) {
      if (levels.size() != 1) return false;
      // Write does the rest, so that write_fails, the record and wrote_ are handled as for a plain
      // write.
      return Write(control, levels.front());
    }
    if (state_->write_fails || levels.size() != scripted->channels.size()) return false;
    scripted->channels = levels;
    // Keeps value the loudest channel: levels {10, 30} make it 30, while the record below gets
    // both 10 and 30.
    scripted->value = *std::max_element(levels.begin(), levels.end());
    state_->writes.insert(state_->writes.end(), levels.begin(), levels.end());
    wrote_ = true;
    return true;
  }

  std::string OutputName() const override { return state_->output; }

 private:
  ScriptedControl* Find(const MixerControl& control) {
    const auto key = DecodeId(control.id);
    if (!key) return nullptr;
    const auto found = state_->controls.find(*key);
    return found == state_->controls.end() ? nullptr : &found->second;
  }

  bool ReadFails() const {
    // A mixer opened after the write starts with wrote_ false, so it can read the new level even
    // with read_fails_after_write set.
    return state_->read_fails || (wrote_ && state_->read_fails_after_write);
  }

  std::shared_ptr<ScriptedMixerState> state_;
  bool wrote_ = false;
};

}  // namespace

std::function<std::unique_ptr<Mixer>(int device)> ScriptedMixerFactory(
    std::shared_ptr<ScriptedMixerState> state) {
  return [state = std::move(state)](int device) -> std::unique_ptr<Mixer> {
    state->last_device = device;
    if (state->open_fails) return nullptr;
    return std::make_unique<ScriptedMixer>(state);
  };
}

}  // namespace platform
