// The system mixer: one of the two mixers underneath, and the turn from one
// to the other when an output the other named is asked for.
#include "platform/mixer/SystemMixer.h"

#include <utility>

#include "platform/mixer/AlsaMixer.h"
#include "platform/mixer/PulseMixer.h"

namespace platform {

namespace {

class SystemMixer : public Mixer {
 public:
  explicit SystemMixer(std::unique_ptr<Mixer> inner) : inner_(std::move(inner)) {}

  std::optional<MixerControl> FindControl(MixerComponent component,
                                          MixerControlType type) override {
    return inner_->FindControl(component, type);
  }
  std::optional<std::uint32_t> Read(const MixerControl& control) override {
    return inner_->Read(control);
  }
  bool Write(const MixerControl& control, std::uint32_t value) override {
    return inner_->Write(control, value);
  }
  std::optional<std::vector<std::uint32_t>> ReadChannels(const MixerControl& control) override {
    return inner_->ReadChannels(control);
  }
  bool WriteChannels(const MixerControl& control,
                     const std::vector<std::uint32_t>& levels) override {
    return inner_->WriteChannels(control, levels);
  }
  std::string OutputName() const override { return inner_->OutputName(); }
  std::uint64_t ChangesHeard() override { return inner_->ChangesHeard(); }

  // A card's output is reached through the card's mixer even while a server
  // runs; a server's output only through the server.
  bool UseOutput(const std::string& name) override {
    if (name == inner_->OutputName()) return true;
    std::unique_ptr<Mixer> other = IsCardOutput(name) ? OpenAlsaMixerOf(name) : OpenPulseMixer();
    if (!other || !other->UseOutput(name)) return false;
    inner_ = std::move(other);
    return true;
  }

 private:
  std::unique_ptr<Mixer> inner_;
};

}  // namespace

std::unique_ptr<Mixer> OpenSystemMixer(int device) {
  if (device != 0) return nullptr;  // only the first device is offered
  std::unique_ptr<Mixer> inner = OpenPulseMixer();
  if (!inner) inner = OpenAlsaMixer(device);
  if (!inner) return nullptr;
  return std::make_unique<SystemMixer>(std::move(inner));
}

void OpenSystemMixerEarly() {
  ConnectSoundServerEarly();
}

void DropEarlySystemMixer() {
  DropSoundServerLink();
}

}  // namespace platform
