// The production mixer on the ALSA simple mixer API. Component types map to the
// usual simple element names; a control's id names the element (by its place in
// a small table the mixer keeps) and which kind of control it is.
#include "platform/mixer/AlsaMixer.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Logging.h"

namespace platform {

namespace {

// ALSA's error lines: a machine without a sound card, or a sound server that
// does not answer, gives a dozen at every start ("cannot find card '0'"),
// which tell a user nothing. They go to the mixer's debug output instead of
// standard error.
__attribute__((format(printf, 5, 6))) void LogAlsaError(const char* file, int line,
                                                        const char* function, int error,
                                                        const char* format, ...) {
  if (!MixerLog().isDebugEnabled()) return;
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  qCDebug(MixerLog, "ALSA %s:%d %s: %s%s%s", file, line, function, text, error ? ": " : "",
          error ? snd_strerror(error) : "");
}

// Set once, before the mixer first calls ALSA.
void RouteAlsaErrors() {
  static std::once_flag routed;
  std::call_once(routed, [] { snd_lib_error_set_handler(LogAlsaError); });
}

struct MixerCloser {
  void operator()(snd_mixer_t* mixer) const { snd_mixer_close(mixer); }
};
using MixerHandle = std::unique_ptr<snd_mixer_t, MixerCloser>;

struct SelemIdFreer {
  void operator()(snd_mixer_selem_id_t* id) const { snd_mixer_selem_id_free(id); }
};
using SelemId = std::unique_ptr<snd_mixer_selem_id_t, SelemIdFreer>;

// Control ids: (table index + 1) * 2 + kind, so that a default id of 0 names nothing.
std::uint32_t EncodeId(std::size_t index, MixerControlType type) {
  return static_cast<std::uint32_t>((index + 1) * 2 + (type == MixerControlType::Mute ? 1 : 0));
}

// The simple element names that may carry the component's line, best first.
std::vector<const char*> ElementNames(MixerComponent component) {
  switch (component) {
    case MixerComponent::WaveOut:
      return {"PCM", "Master"};  // many devices (and the sound servers) have no PCM element
    case MixerComponent::Synthesizer:
      return {"Synth"};
    case MixerComponent::CompactDisc:
      return {"CD"};
    case MixerComponent::Speakers:
      return {"Master"};
  }
  return {};
}

// Opens, attaches and loads the simple mixer of the ALSA device name.
MixerHandle OpenHandle(const char* device_name) {
  RouteAlsaErrors();
  snd_mixer_t* raw = nullptr;
  if (snd_mixer_open(&raw, 0) < 0) return nullptr;
  MixerHandle handle(raw);
  if (snd_mixer_attach(handle.get(), device_name) < 0) return nullptr;
  if (snd_mixer_selem_register(handle.get(), nullptr, nullptr) < 0) return nullptr;
  if (snd_mixer_load(handle.get()) < 0) return nullptr;
  return handle;
}

// The channel whose level stands for the element: front left, or the first present.
std::optional<snd_mixer_selem_channel_id_t> ReadChannel(snd_mixer_elem_t* element) {
  if (snd_mixer_selem_has_playback_channel(element, SND_MIXER_SCHN_FRONT_LEFT))
    return SND_MIXER_SCHN_FRONT_LEFT;
  for (int channel = 0; channel <= SND_MIXER_SCHN_LAST; ++channel) {
    const auto id = static_cast<snd_mixer_selem_channel_id_t>(channel);
    if (snd_mixer_selem_has_playback_channel(element, id)) return id;
  }
  return std::nullopt;
}

// Every playback channel the element has, in ALSA's channel order.
std::vector<snd_mixer_selem_channel_id_t> PlaybackChannels(snd_mixer_elem_t* element) {
  std::vector<snd_mixer_selem_channel_id_t> channels;
  for (int channel = 0; channel <= SND_MIXER_SCHN_LAST; ++channel) {
    const auto id = static_cast<snd_mixer_selem_channel_id_t>(channel);
    if (snd_mixer_selem_has_playback_channel(element, id)) channels.push_back(id);
  }
  return channels;
}

struct CtlCloser {
  void operator()(snd_ctl_t* ctl) const { snd_ctl_close(ctl); }
};
struct CardInfoFreer {
  void operator()(snd_ctl_card_info_t* info) const { snd_ctl_card_info_free(info); }
};

// The output's name for the ALSA device: "alsa:" and the card's id where the
// device is a card ("alsa:PCH"), which finds that card again whatever its
// number and whatever the default is then; "alsa:" and the device name where
// it is not a card.
std::string OutputNameOf(const std::string& device_name) {
  snd_ctl_t* raw = nullptr;
  if (snd_ctl_open(&raw, device_name.c_str(), 0) < 0) return "alsa:" + device_name;
  const std::unique_ptr<snd_ctl_t, CtlCloser> ctl(raw);
  // A plugin's control (the sound server's, say) is no card to find again.
  if (snd_ctl_type(ctl.get()) != SND_CTL_TYPE_HW) return "alsa:" + device_name;
  snd_ctl_card_info_t* raw_info = nullptr;
  if (snd_ctl_card_info_malloc(&raw_info) < 0) return "alsa:" + device_name;
  const std::unique_ptr<snd_ctl_card_info_t, CardInfoFreer> info(raw_info);
  if (snd_ctl_card_info(ctl.get(), info.get()) < 0) return "alsa:" + device_name;
  const char* id = snd_ctl_card_info_get_id(info.get());
  return id && *id ? std::string("alsa:") + id : "alsa:" + device_name;
}

// The ALSA device an output name made by OutputNameOf finds again.
std::string DeviceOfOutput(const std::string& output) {
  const std::string name = output.substr(5);
  return name == "default" ? name : "hw:" + name;
}

class AlsaMixer : public Mixer {
 public:
  AlsaMixer(MixerHandle handle, std::string output)
      : handle_(std::move(handle)), output_(std::move(output)) {}

  std::optional<MixerControl> FindControl(MixerComponent component,
                                          MixerControlType type) override {
    snd_mixer_elem_t* element = FindLine(component);
    if (!element) return std::nullopt;
    if (type == MixerControlType::Volume) return VolumeControl(element);
    return MuteControl(element);
  }

  std::optional<std::uint32_t> Read(const MixerControl& control) override {
    snd_mixer_elem_t* element = Refresh() ? ElementOf(control) : nullptr;
    if (!element) return std::nullopt;
    return IsMute(control) ? ReadMute(element) : ReadVolume(element);
  }

  std::optional<std::vector<std::uint32_t>> ReadChannels(const MixerControl& control) override {
    snd_mixer_elem_t* element = Refresh() ? ElementOf(control) : nullptr;
    if (!element || IsMute(control)) return std::nullopt;
    return ReadLevels(element);
  }

  bool WriteChannels(const MixerControl& control,
                     const std::vector<std::uint32_t>& levels) override {
    snd_mixer_elem_t* element = Refresh() ? ElementOf(control) : nullptr;
    if (!element || IsMute(control)) return false;
    const auto channels = PlaybackChannels(element);
    long min = 0;
    long max = 0;
    if (channels.size() != levels.size() ||
        snd_mixer_selem_get_playback_volume_range(element, &min, &max) < 0)
      return false;
    for (std::size_t i = 0; i < channels.size(); ++i)
      if (snd_mixer_selem_set_playback_volume(element, channels[i],
                                              min + static_cast<long>(levels[i])) < 0)
        return false;
    return true;
  }

  std::string OutputName() const override { return output_; }

  bool Write(const MixerControl& control, std::uint32_t value) override {
    snd_mixer_elem_t* element = Refresh() ? ElementOf(control) : nullptr;
    if (!element) return false;
    if (IsMute(control))
      return snd_mixer_selem_set_playback_switch_all(element, value ? 0 : 1) >= 0;
    long min = 0;
    long max = 0;
    if (snd_mixer_selem_get_playback_volume_range(element, &min, &max) < 0) return false;
    return snd_mixer_selem_set_playback_volume_all(element, min + static_cast<long>(value)) >= 0;
  }

 private:
  // Takes in what others (the desktop's volume applet) changed since the last look.
  bool Refresh() { return snd_mixer_handle_events(handle_.get()) >= 0; }

  // The component's line: the first of its element names the device has.
  snd_mixer_elem_t* FindLine(MixerComponent component) {
    for (const char* name : ElementNames(component))
      if (snd_mixer_elem_t* element = FindElement(name)) return element;
    return nullptr;
  }

  snd_mixer_elem_t* FindElement(const std::string& name) {
    SelemId id = NewSelemId();
    if (!id) return nullptr;
    snd_mixer_selem_id_set_name(id.get(), name.c_str());
    snd_mixer_selem_id_set_index(id.get(), 0);
    return snd_mixer_find_selem(handle_.get(), id.get());
  }

  static SelemId NewSelemId() {
    snd_mixer_selem_id_t* raw = nullptr;
    if (snd_mixer_selem_id_malloc(&raw) < 0) return nullptr;
    return SelemId(raw);
  }

  std::optional<MixerControl> VolumeControl(snd_mixer_elem_t* element) {
    if (!snd_mixer_selem_has_playback_volume(element)) return std::nullopt;
    long min = 0;
    long max = 0;
    if (snd_mixer_selem_get_playback_volume_range(element, &min, &max) < 0 || max < min)
      return std::nullopt;
    return MixerControl{EncodeId(TableIndex(element), MixerControlType::Volume),
                        static_cast<std::uint32_t>(max - min)};
  }

  std::optional<MixerControl> MuteControl(snd_mixer_elem_t* element) {
    if (!snd_mixer_selem_has_playback_switch(element)) return std::nullopt;
    return MixerControl{EncodeId(TableIndex(element), MixerControlType::Mute), 1};
  }

  // The element's place in the table, adding it on first sight.
  std::size_t TableIndex(snd_mixer_elem_t* element) {
    const std::string name = snd_mixer_selem_get_name(element);
    for (std::size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == name) return i;
    names_.push_back(name);
    return names_.size() - 1;
  }

  // The control's element, looked up afresh: a device change may have replaced it.
  snd_mixer_elem_t* ElementOf(const MixerControl& control) {
    if (control.id < 2) return nullptr;
    const std::size_t index = control.id / 2 - 1;
    return index < names_.size() ? FindElement(names_[index]) : nullptr;
  }

  static bool IsMute(const MixerControl& control) { return control.id % 2 == 1; }

  // Each playback channel's level on the element's scale; nothing when any
  // read fails or the element has no channel.
  static std::optional<std::vector<std::uint32_t>> ReadLevels(snd_mixer_elem_t* element) {
    long min = 0;
    long max = 0;
    if (snd_mixer_selem_get_playback_volume_range(element, &min, &max) < 0) return std::nullopt;
    std::vector<std::uint32_t> levels;
    for (const auto channel : PlaybackChannels(element)) {
      long level = 0;
      if (snd_mixer_selem_get_playback_volume(element, channel, &level) < 0 || level < min)
        return std::nullopt;
      levels.push_back(static_cast<std::uint32_t>(level - min));
    }
    if (levels.empty()) return std::nullopt;
    return levels;
  }

  // The loudest channel's level, as the desktop's sound settings show a line.
  static std::optional<std::uint32_t> ReadVolume(snd_mixer_elem_t* element) {
    const auto levels = ReadLevels(element);
    if (!levels) return std::nullopt;
    return *std::max_element(levels->begin(), levels->end());
  }

  static std::optional<std::uint32_t> ReadMute(snd_mixer_elem_t* element) {
    const auto channel = ReadChannel(element);
    int sound_on = 0;
    if (!channel || snd_mixer_selem_get_playback_switch(element, *channel, &sound_on) < 0)
      return std::nullopt;
    return sound_on ? 0u : 1u;
  }

  MixerHandle handle_;
  std::string output_;
  // Names of the elements handed out as controls. Names, not element pointers:
  // ALSA frees an element when its device goes away while the mixer stays open.
  std::vector<std::string> names_;
};

}  // namespace

std::unique_ptr<Mixer> OpenAlsaMixer(int device) {
  if (device != 0) return nullptr;  // only the `default` device is offered
  MixerHandle handle = OpenHandle("default");
  if (!handle) return nullptr;
  return std::make_unique<AlsaMixer>(std::move(handle), OutputNameOf("default"));
}

bool IsCardOutput(const std::string& output) {
  return output.rfind("alsa:", 0) == 0 && output.size() > 5;
}

std::unique_ptr<Mixer> OpenAlsaMixerOf(const std::string& output) {
  if (!IsCardOutput(output)) return nullptr;
  const std::string device = DeviceOfOutput(output);
  MixerHandle handle = OpenHandle(device.c_str());
  if (!handle) return nullptr;
  return std::make_unique<AlsaMixer>(std::move(handle), output);
}

}  // namespace platform
