// The sound server's mixer on libpulse. One connection to the server is kept
// for the process and every mixer opened on it shares it: a press of the
// volume strip costs a few exchanges on a socket that is already open, not a
// new connection. The connection's main loop runs only while a call waits for
// its answer, with a bound, so a server that stops answering costs the caller
// a second, never a hang. Levels are on the server's scale (65536 is 100 %),
// one per channel of the sink's map.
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

namespace platform {

namespace {

// How long one exchange with the server may take before it counts as failed.
constexpr std::chrono::milliseconds kAnswerBound{1000};
// How many pending messages one look at the news takes in at most, so that a
// server that floods the connection cannot hold the caller.
constexpr int kNewsPerLook = 256;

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

}  // namespace

// The one connection to the server, and the news of its outputs while
// someone follows them. Used by one thread at a time: the one that opened it
// early, then the GUI thread.
class PulseLink {
 public:
  // Connects; null when no server answers in time. Never starts a server.
  static std::shared_ptr<PulseLink> Connect() {
    auto link = std::shared_ptr<PulseLink>(new PulseLink());
    if (!link->Open()) return nullptr;
    return link;
  }
  PulseLink(const PulseLink&) = delete;
  PulseLink& operator=(const PulseLink&) = delete;

  // Still connected (a server that went away, or restarted, ends a link).
  bool Ready() const { return pa_context_get_state(context_.get()) == PA_CONTEXT_READY; }
  pa_context* Context() const { return context_.get(); }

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

  // Asks the server for news of every output, for as long as one follower
  // wants it; the news is taken in only when someone looks (News), so a
  // link nobody follows has nothing piling up on the server's side.
  bool Follow() {
    if (followers_++ > 0) return true;
    pa_context_set_subscribe_callback(context_.get(), OnNews, this);
    return Subscribe(PA_SUBSCRIPTION_MASK_SINK);
  }
  void Unfollow() {
    if (followers_ == 0 || --followers_ > 0) return;
    Subscribe(PA_SUBSCRIPTION_MASK_NULL);
  }
  // How many times the server has said an output changed, appeared or went,
  // counting what arrived up to now; nothing is waited for.
  std::uint64_t News() {
    for (int i = 0; i < kNewsPerLook && pa_mainloop_iterate(loop_.get(), 0, nullptr) > 0; ++i) {
    }
    return news_;
  }

 private:
  PulseLink() = default;

  bool Open() {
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

  bool Subscribe(pa_subscription_mask_t mask) {
    bool done = false;
    return Await(pa_context_subscribe(context_.get(), mask, TakeSuccess, &done)) && done;
  }

  static void OnNews(pa_context*, pa_subscription_event_type_t, std::uint32_t, void* link) {
    ++static_cast<PulseLink*>(link)->news_;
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
  int followers_ = 0;
  std::uint64_t news_ = 0;
};

namespace {

class PulseMixer : public Mixer {
 public:
  explicit PulseMixer(std::shared_ptr<PulseLink> link) : link_(std::move(link)) {}
  ~PulseMixer() override {
    if (following_) link_->Unfollow();
  }
  PulseMixer(const PulseMixer&) = delete;
  PulseMixer& operator=(const PulseMixer&) = delete;

  // Takes the sink this process's newest stream plays into, else the default.
  bool FindOutput() {
    OwnStream own;
    if (link_->Await(pa_context_get_sink_input_info_list(Context(), TakeOwnStream, &own)) &&
        own.sink != PA_INVALID_INDEX) {
      SinkFacts facts;
      if (link_->Await(pa_context_get_sink_info_by_index(Context(), own.sink, TakeSink, &facts)) &&
          facts.found) {
        sink_ = facts.name;
        qCDebug(MixerLog, "the mixer's output: %s, where this process plays", sink_.c_str());
        return true;
      }
    }
    std::string fallback;
    if (!link_->Await(pa_context_get_server_info(Context(), TakeDefaultSinkName, &fallback)) ||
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
    if (!link_->Await(
            pa_context_get_sink_info_by_name(Context(), name.c_str(), TakeSink, &facts)) ||
        !facts.found)
      return false;
    sink_ = facts.name;
    return true;
  }

  std::uint64_t ChangesHeard() override {
    if (!following_) following_ = link_->Follow();
    return following_ ? link_->News() : Mixer::ChangesHeard();
  }

 private:
  static pa_volume_t Clamped(std::uint32_t value) {
    return std::min<pa_volume_t>(value, PA_VOLUME_MAX);
  }
  pa_context* Context() const { return link_->Context(); }

  // The sink as the server holds it now (others may have changed it).
  SinkFacts Sink() {
    SinkFacts facts;
    if (!link_->Await(pa_context_get_sink_info_by_name(Context(), sink_.c_str(), TakeSink, &facts)))
      facts.found = false;
    return facts;
  }

  bool SetVolume(const pa_cvolume& volume) {
    bool done = false;
    return link_->Await(pa_context_set_sink_volume_by_name(Context(), sink_.c_str(), &volume,
                                                           TakeSuccess, &done)) &&
           done;
  }

  bool SetMute(bool muted) {
    bool done = false;
    return link_->Await(pa_context_set_sink_mute_by_name(Context(), sink_.c_str(), muted ? 1 : 0,
                                                         TakeSuccess, &done)) &&
           done;
  }

  std::shared_ptr<PulseLink> link_;
  std::string sink_;
  bool following_ = false;
};

// The process's one link: being opened ahead, or kept once made.
struct KeptLink {
  std::mutex mutex;
  std::future<std::shared_ptr<PulseLink>> opening;
  std::shared_ptr<PulseLink> link;
};

KeptLink& TheKeptLink() {
  static KeptLink kept;
  return kept;
}

// The kept link while it is connected; else a new one, kept in its place.
std::shared_ptr<PulseLink> Link() {
  KeptLink& kept = TheKeptLink();
  std::future<std::shared_ptr<PulseLink>> opening;
  {
    const std::lock_guard<std::mutex> lock(kept.mutex);
    opening = std::move(kept.opening);
  }
  if (opening.valid()) kept.link = opening.get();
  if (kept.link && kept.link->Ready()) return kept.link;
  kept.link = PulseLink::Connect();
  if (!kept.link) qCDebug(MixerLog, "no sound server answers for its mixer");
  return kept.link;
}

}  // namespace

std::unique_ptr<Mixer> OpenPulseMixer() {
  auto link = Link();
  if (!link) return nullptr;
  auto mixer = std::make_unique<PulseMixer>(std::move(link));
  if (!mixer->FindOutput()) {
    qCDebug(MixerLog, "the sound server has no output to mix");
    return nullptr;
  }
  return mixer;
}

void ConnectSoundServerEarly() {
  KeptLink& kept = TheKeptLink();
  const std::lock_guard<std::mutex> lock(kept.mutex);
  if (!kept.opening.valid() && !kept.link)
    kept.opening = std::async(std::launch::async, PulseLink::Connect);
}

void DropSoundServerLink() {
  KeptLink& kept = TheKeptLink();
  std::future<std::shared_ptr<PulseLink>> opening;
  {
    const std::lock_guard<std::mutex> lock(kept.mutex);
    opening = std::move(kept.opening);
  }
  if (opening.valid()) opening.get();
  kept.link.reset();
}

}  // namespace platform
