// The sound server's mixer on libpulse, driven by a main loop of its own
// that runs only while a call waits for its answer, with a bound, so a server
// that stops answering costs the caller a second, never a hang. Levels are on
// the server's scale (65536 is 100 %), one per channel of the sink's map.
#include "platform/mixer/PulseMixer.h"

#include <pulse/pulseaudio.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <future>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Logging.h"
#include "platform/mixer/AlsaMixer.h"

namespace platform {

namespace {

// How long one exchange with the server may take before it counts as failed.
constexpr std::chrono::milliseconds kAnswerBound{1000};

constexpr std::uint32_t kVolumeId = 1;
constexpr std::uint32_t kMuteId = 2;

struct MainloopFreer {
  void operator()(pa_mainloop* loop) const { pa_mainloop_free(loop); }
};
struct ContextCloser {
  void operator()(pa_context* context) const {
    pa_context_disconnect(context);
    pa_context_unref(context);
  }
};
struct OperationUnref {
  void operator()(pa_operation* operation) const { pa_operation_unref(operation); }
};
struct ProplistFreer {
  void operator()(pa_proplist* list) const { pa_proplist_free(list); }
};
using Operation = std::unique_ptr<pa_operation, OperationUnref>;

// What the server says of one sink.
struct SinkFacts {
  bool found = false;
  std::string name;
  pa_cvolume volume{};
  bool muted = false;
};

// This process's streams: each one's index and the sink it plays into.
struct OwnStream {
  std::uint32_t index = 0;
  std::uint32_t sink = PA_INVALID_INDEX;
};

void TakeSink(pa_context*, const pa_sink_info* info, int eol, void* into) {
  if (eol != 0 || !info) return;
  auto* facts = static_cast<SinkFacts*>(into);
  facts->found = true;
  facts->name = info->name ? info->name : "";
  facts->volume = info->volume;
  facts->muted = info->mute != 0;
}

void TakeOwnStream(pa_context*, const pa_sink_input_info* info, int eol, void* into) {
  if (eol != 0 || !info || !info->proplist) return;
  const char* pid = pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_PROCESS_ID);
  if (!pid || std::to_string(::getpid()) != pid) return;
  auto* newest = static_cast<OwnStream*>(into);
  if (newest->sink == PA_INVALID_INDEX || info->index > newest->index)
    *newest = OwnStream{info->index, info->sink};
}

void TakeDefaultSinkName(pa_context*, const pa_server_info* info, void* into) {
  if (info && info->default_sink_name) *static_cast<std::string*>(into) = info->default_sink_name;
}

void TakeSuccess(pa_context*, int success, void* into) {
  *static_cast<bool*>(into) = success != 0;
}

class PulseMixer : public Mixer {
 public:
  // Connects; false when the server does not answer in time.
  bool Connect() {
    loop_.reset(pa_mainloop_new());
    if (!loop_) return false;
    const std::unique_ptr<pa_proplist, ProplistFreer> names(pa_proplist_new());
    pa_proplist_sets(names.get(), PA_PROP_APPLICATION_NAME, "Aubade");
    pa_proplist_sets(names.get(), PA_PROP_APPLICATION_ID, "aubade");
    pa_proplist_sets(names.get(), PA_PROP_APPLICATION_ICON_NAME, "aubade");
    context_.reset(
        pa_context_new_with_proplist(pa_mainloop_get_api(loop_.get()), "Aubade", names.get()));
    if (!context_ ||
        pa_context_connect(context_.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
      return false;
    const auto deadline = std::chrono::steady_clock::now() + kAnswerBound;
    for (;;) {
      const pa_context_state_t state = pa_context_get_state(context_.get());
      if (state == PA_CONTEXT_READY) return true;
      if (!PA_CONTEXT_IS_GOOD(state) || !Iterate(deadline)) return false;
    }
  }

  // Takes the sink this process's newest stream plays into, else the default.
  bool FindOutput() {
    OwnStream own;
    if (Await(pa_context_get_sink_input_info_list(context_.get(), TakeOwnStream, &own)) &&
        own.sink != PA_INVALID_INDEX) {
      SinkFacts facts;
      if (Await(pa_context_get_sink_info_by_index(context_.get(), own.sink, TakeSink, &facts)) &&
          facts.found) {
        sink_ = facts.name;
        qCDebug(MixerLog, "the mixer's output: %s, where this process plays", sink_.c_str());
        return true;
      }
    }
    std::string fallback;
    if (!Await(pa_context_get_server_info(context_.get(), TakeDefaultSinkName, &fallback)) ||
        fallback.empty() || !UseOutput(fallback))
      return false;
    qCDebug(MixerLog, "the mixer's output: %s, the server's default", sink_.c_str());
    return true;
  }

  std::optional<MixerControl> FindControl(MixerComponent component,
                                          MixerControlType type) override {
    // The sink is the wave-out line and the speakers alike; it has no
    // synthesizer or compact disc line.
    if (component != MixerComponent::WaveOut && component != MixerComponent::Speakers)
      return std::nullopt;
    if (type == MixerControlType::Mute) return MixerControl{kMuteId, 1};
    return MixerControl{kVolumeId, PA_VOLUME_NORM};
  }

  std::optional<std::uint32_t> Read(const MixerControl& control) override {
    const SinkFacts facts = Sink();
    if (!facts.found) return std::nullopt;
    if (control.id == kMuteId) return facts.muted ? 1u : 0u;
    return pa_cvolume_max(&facts.volume);
  }

  bool Write(const MixerControl& control, std::uint32_t value) override {
    if (control.id == kMuteId) return SetMute(value != 0);
    SinkFacts facts = Sink();
    if (!facts.found) return false;
    pa_cvolume_set(&facts.volume, facts.volume.channels, Clamped(value));
    return SetVolume(facts.volume);
  }

  std::optional<std::vector<std::uint32_t>> ReadChannels(const MixerControl& control) override {
    const SinkFacts facts = Sink();
    if (!facts.found || control.id != kVolumeId) return std::nullopt;
    return std::vector<std::uint32_t>(facts.volume.values,
                                      facts.volume.values + facts.volume.channels);
  }

  bool WriteChannels(const MixerControl& control,
                     const std::vector<std::uint32_t>& levels) override {
    SinkFacts facts = Sink();
    if (!facts.found || control.id != kVolumeId || levels.size() != facts.volume.channels)
      return false;
    for (std::size_t i = 0; i < levels.size(); ++i) facts.volume.values[i] = Clamped(levels[i]);
    return SetVolume(facts.volume);
  }

  std::string OutputName() const override { return sink_; }

  bool UseOutput(const std::string& name) override {
    SinkFacts facts;
    if (!Await(pa_context_get_sink_info_by_name(context_.get(), name.c_str(), TakeSink, &facts)) ||
        !facts.found)
      return false;
    sink_ = facts.name;
    return true;
  }

 private:
  static pa_volume_t Clamped(std::uint32_t value) {
    return std::min<pa_volume_t>(value, PA_VOLUME_MAX);
  }

  // The sink as the server holds it now (others may have changed it).
  SinkFacts Sink() {
    SinkFacts facts;
    if (!Await(pa_context_get_sink_info_by_name(context_.get(), sink_.c_str(), TakeSink, &facts)))
      facts.found = false;
    return facts;
  }

  bool SetVolume(const pa_cvolume& volume) {
    bool done = false;
    return Await(pa_context_set_sink_volume_by_name(context_.get(), sink_.c_str(), &volume,
                                                    TakeSuccess, &done)) &&
           done;
  }

  bool SetMute(bool muted) {
    bool done = false;
    return Await(pa_context_set_sink_mute_by_name(context_.get(), sink_.c_str(), muted ? 1 : 0,
                                                  TakeSuccess, &done)) &&
           done;
  }

  // Runs the loop until the operation is answered; false when it failed,
  // the connection broke or the server took too long.
  bool Await(pa_operation* started) {
    const Operation operation(started);
    if (!operation) return false;
    const auto deadline = std::chrono::steady_clock::now() + kAnswerBound;
    while (pa_operation_get_state(operation.get()) == PA_OPERATION_RUNNING) {
      if (!Iterate(deadline)) {
        pa_operation_cancel(operation.get());
        return false;
      }
    }
    return pa_operation_get_state(operation.get()) == PA_OPERATION_DONE;
  }

  // One turn of the loop, waiting at most until the deadline.
  bool Iterate(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    return pa_mainloop_prepare(loop_.get(), static_cast<int>(left.count())) >= 0 &&
           pa_mainloop_poll(loop_.get()) >= 0 && pa_mainloop_dispatch(loop_.get()) >= 0;
  }

  // Declared first so that the context goes before its loop.
  std::unique_ptr<pa_mainloop, MainloopFreer> loop_;
  std::unique_ptr<pa_context, ContextCloser> context_;
  std::string sink_;
};

}  // namespace

std::unique_ptr<Mixer> OpenPulseMixer() {
  auto mixer = std::make_unique<PulseMixer>();
  if (!mixer->Connect()) {
    qCDebug(MixerLog, "no sound server answers for its mixer");
    return nullptr;
  }
  if (!mixer->FindOutput()) {
    qCDebug(MixerLog, "the sound server has no output to mix");
    return nullptr;
  }
  return mixer;
}

namespace {

// The mixer being opened ahead, until the first open takes it.
struct EarlyMixer {
  std::mutex mutex;
  std::future<std::unique_ptr<Mixer>> opening;
};

EarlyMixer& TheEarlyMixer() {
  static EarlyMixer early;
  return early;
}

std::unique_ptr<Mixer> TakeEarlyMixer() {
  std::future<std::unique_ptr<Mixer>> opening;
  {
    const std::lock_guard<std::mutex> lock(TheEarlyMixer().mutex);
    opening = std::move(TheEarlyMixer().opening);
  }
  return opening.valid() ? opening.get() : nullptr;
}

}  // namespace

std::unique_ptr<Mixer> OpenSystemMixer(int device) {
  if (device != 0) return nullptr;  // only the first device is offered
  if (auto early = TakeEarlyMixer()) return early;
  if (auto server = OpenPulseMixer()) return server;
  return OpenAlsaMixer(device);
}

void OpenSystemMixerEarly() {
  const std::lock_guard<std::mutex> lock(TheEarlyMixer().mutex);
  if (!TheEarlyMixer().opening.valid())
    TheEarlyMixer().opening = std::async(std::launch::async, OpenPulseMixer);
}

void DropEarlySystemMixer() {
  TakeEarlyMixer();
}

}  // namespace platform
