// The production media device: one GStreamer playbin per open file, driven from
// the GUI thread. The bus's news comes back to that thread through Qt's event
// loop; streaming threads only set atomic flags, note what the engine lacks,
// log its warnings and post the message on, and hand video pictures over.
#include "platform/media/PlaybinDevice.h"

#include <gst/base/gstbaseparse.h>
#include <gst/gst.h>
#include <gst/pbutils/descriptions.h>
#include <gst/pbutils/missing-plugins.h>
#include <gst/video/videooverlay.h>
#include <sys/stat.h>

#include <QMetaObject>
#include <QObject>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EndRequest.h"
#include "platform/core/Exception.h"
#include "platform/core/Logging.h"
#include "platform/core/SystemWords.h"
#include "platform/language/Language.h"
#include "platform/media/GraphDump.h"
#include "platform/media/GstInit.h"
#include "platform/media/GstRefs.h"
#include "platform/media/GstSinks.h"
#include "platform/media/LengthPolicy.h"
#include "platform/media/PlaybinPipeline.h"
#include "platform/media/SoundServerWait.h"
#include "platform/media/StreamTags.h"
#include "platform/media/VideoFrames.h"

namespace platform {

namespace {

// How long an open or a seek may take before the device gives up on it.
constexpr gint64 kSettleTimeoutUs = gint64{10} * G_USEC_PER_SEC;
// How often a long wait looks whether the end of the program was asked.
constexpr gint64 kEndLookUs = G_USEC_PER_SEC / 10;
// A length the pipeline does not know right after the preroll is asked of the
// parser (an MP3 without a header); failing that, it is waited for this long.
constexpr int kLengthTries = 20;
constexpr gulong kLengthRetryUs = 10'000;
// playbin's flag for rendering subtitles, which this player never shows.
constexpr guint kPlayFlagText = 1u << 2;

constexpr const char* kOpenTimeout =
    TranslateLater("Errors", "The media file did not open in time.");

// The engine's own words for an error, or the program's when it gave none.
ErrorWords EngineWords(const GError* error) {
  if (error && error->message && *error->message) return ErrorWords(std::string(error->message));
  return ErrorWords(kUnknownErrorText);
}

// The engine's text of an error, as the user reads it. Its debug text (the
// element that failed and why, in the engine's words) goes to the log.
ErrorWords ErrorText(GstMessage* message) {
  GError* error = nullptr;
  gchar* debug = nullptr;
  gst_message_parse_error(message, &error, &debug);
  const GErrorRef owned(error);
  const GCharsRef owned_debug(debug);
  ErrorWords text = EngineWords(owned.get());
  qCWarning(MediaLog, "engine error from %s: %s; debug text: %s",
            GST_MESSAGE_SRC_NAME(message) ? GST_MESSAGE_SRC_NAME(message) : "(unknown)",
            text.Logged().c_str(), owned_debug ? owned_debug.get() : "(none)");
  return text;
}

// The engine's warnings (a stream it cannot decode while others play, a
// damaged frame skipped) are worth a line where people look, with its debug
// text; nothing more comes of them.
void LogWarning(GstMessage* message) {
  GError* warning = nullptr;
  gchar* debug = nullptr;
  gst_message_parse_warning(message, &warning, &debug);
  const GErrorRef owned(warning);
  const GCharsRef owned_debug(debug);
  qCWarning(MediaLog, "engine warning from %s: %s; debug text: %s",
            GST_MESSAGE_SRC_NAME(message) ? GST_MESSAGE_SRC_NAME(message) : "(unknown)",
            owned && owned->message ? owned->message : "(none)",
            owned_debug ? owned_debug.get() : "(none)");
}

// Only regular files are media: reading a FIFO would block until some writer
// came, and a directory or device node can never play. A missing or unreadable
// file is left to the engine, whose text for it is clear.
void RequireRegularFileIfPresent(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    qCWarning(MediaLog, "could not open %s: not a regular file", path.c_str());
    throw EMCIDeviceError(ErrorWords(TranslateLater("Errors", "Not a regular file.")));
  }
}

// A file URI for `path`, relative paths resolved against the working folder,
// so that a list entry always means a local file.
std::string FileUri(const std::string& path) {
  GError* error = nullptr;
  const GCharsRef uri(gst_filename_to_uri(path.c_str(), &error));
  const GErrorRef owned(error);
  if (!uri) throw EMCIDeviceError(EngineWords(owned.get()));
  return uri.get();
}

std::int64_t NsToMs(gint64 ns) {
  return ns / static_cast<gint64>(GST_MSECOND);
}

std::int64_t MsSince(gint64 started_us) {
  return (g_get_monotonic_time() - started_us) / 1000;
}

// Waits until the pipeline reports ASYNC_DONE or an ERROR. Returns nothing on
// success, else the engine's text. It waits in slices, so that a request to
// end the program (an output that stalls the open at log-on, and the session
// logs out) gives the open up at once: EAbort.
std::optional<ErrorWords> AwaitAsyncDone(GstBus* bus, gint64 deadline_us) {
  GstMessageRef message;
  for (gint64 left_us = deadline_us - g_get_monotonic_time(); !message && left_us > 0;
       left_us = deadline_us - g_get_monotonic_time()) {
    if (EndAsked()) throw EAbort("the end was asked while the media file opened");
    message.reset(gst_bus_timed_pop_filtered(
        bus, static_cast<GstClockTime>(std::min(left_us, kEndLookUs)) * GST_USECOND,
        static_cast<GstMessageType>(GST_MESSAGE_ASYNC_DONE | GST_MESSAGE_ERROR)));
  }
  if (!message) {
    qCWarning(MediaLog, "timed out waiting for the pipeline to preroll");
    return ErrorWords(kOpenTimeout);
  }
  if (GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ERROR) return ErrorText(message.get());
  return std::nullopt;
}

// Waits until no state change is pending any more; false on failure or timeout.
bool AwaitSettledState(GstElement* pipeline, gint64 deadline_us) {
  const gint64 left_us = std::max<gint64>(deadline_us - g_get_monotonic_time(), 0);
  const GstStateChangeReturn waited = gst_element_get_state(
      pipeline, nullptr, nullptr, static_cast<GstClockTime>(left_us) * GST_USECOND);
  if (waited == GST_STATE_CHANGE_FAILURE) {
    qCWarning(MediaLog, "a state change failed");
    return false;
  }
  if (gst_element_get_state(pipeline, nullptr, nullptr, 0) == GST_STATE_CHANGE_ASYNC) {
    qCWarning(MediaLog, "timed out waiting for a state change");
    return false;
  }
  return true;
}

gint64 SettleDeadline() {
  return g_get_monotonic_time() + kSettleTimeoutUs;
}

// The error a failed state change left on the bus, or the generic text.
ErrorWords FailureText(GstBus* bus) {
  const GstMessageRef message(gst_bus_timed_pop_filtered(bus, GST_SECOND, GST_MESSAGE_ERROR));
  return message ? ErrorText(message.get()) : ErrorWords(kUnknownErrorText);
}

// Brings a fresh pipeline to PAUSED, prerolled; throws with the engine's text.
void Preroll(PlaybinPipeline& pipeline) {
  switch (gst_element_set_state(pipeline.Element(), GST_STATE_PAUSED)) {
    case GST_STATE_CHANGE_FAILURE: {
      qCWarning(MediaLog, "the pipeline refused to go to PAUSED");
      ErrorWords failure = FailureText(pipeline.Bus());
      DumpGraphIfAsked(pipeline.Element(), "open");
      throw EMCIDeviceError(std::move(failure));
    }
    case GST_STATE_CHANGE_ASYNC: {
      std::optional<ErrorWords> failure = AwaitAsyncDone(pipeline.Bus(), SettleDeadline());
      if (!failure) return;
      DumpGraphIfAsked(pipeline.Element(), "open");
      throw EMCIDeviceError(std::move(*failure));
    }
    default:
      return;  // prerolled at once, or live: nothing to wait for
  }
}

// Drops what waits on the bus: news from before a seek no longer applies.
void DrainBus(GstBus* bus) {
  // Each message popped is given back as soon as its owner is gone.
  while (GstMessageRef(gst_bus_pop(bus))) {
  }
}

// The first parser in the pipeline, or empty.
GstElementRef FindParser(GstElement* playbin) {
  const GstIteratorRef elements(gst_bin_iterate_recurse(GST_BIN(playbin)));
  GValueHolder item;
  GstElementRef parser;
  while (!parser && gst_iterator_next(elements.get(), item.get()) == GST_ITERATOR_OK) {
    auto* element = static_cast<GstElement*>(g_value_get_object(item.get()));
    if (GST_IS_BASE_PARSE(element)) parser.reset(GST_ELEMENT(gst_object_ref(element)));
    g_value_reset(item.get());
  }
  return parser;
}

// The length as the stream's parser reckons it from the frames it has seen
// and the bytes there are: an MP3 without a header has no duration until a
// second or more has played, yet its bitrate is known after the preroll.
gint64 EstimateLengthNs(GstElement* playbin) {
  const GstElementRef parser = FindParser(playbin);
  if (!parser) return -1;
  const GstPadRef sink(gst_element_get_static_pad(parser.get(), "sink"));
  if (!sink) return -1;
  gint64 bytes = -1;
  const bool sized = gst_pad_peer_query_duration(sink.get(), GST_FORMAT_BYTES, &bytes) && bytes > 0;
  gint64 ns = -1;
  if (!sized ||
      !gst_element_query_convert(parser.get(), GST_FORMAT_BYTES, bytes, GST_FORMAT_TIME, &ns)) {
    return -1;
  }
  return ns;
}

// The overlay of the video sink playbin uses, or empty when it has none.
GstElementRef VideoOverlayOf(GstElement* playbin) {
  GstElement* sink = nullptr;
  g_object_get(playbin, "video-sink", &sink, nullptr);
  GstElementRef owned(sink);
  if (owned && GST_IS_VIDEO_OVERLAY(owned.get())) return owned;
  if (owned && GST_IS_BIN(owned.get())) {
    return GstElementRef(gst_bin_get_by_interface(GST_BIN(owned.get()), GST_TYPE_VIDEO_OVERLAY));
  }
  return {};
}

}  // namespace

class PlaybinDevice final : public MediaDevice {
 public:
  ~PlaybinDevice() override { Close(); }

  void Open(const std::string& path, const OpenOptions& options) override;
  bool CanPlay() const override { return pipeline_ != nullptr && !failed_; }
  bool HasVideo() const override { return pipeline_ != nullptr && has_video_; }
  bool SetVideoArea(const VideoArea& area) override;

  std::int64_t LengthMs() override;
  bool LengthKnown() override { return pipeline_ && (AtEnd() || length_.Known()); }
  std::int64_t PositionMs() override;
  std::int64_t ProgressMs() override;
  DeviceMode Mode() override;
  MediaTags Tags() override {
    return pipeline_ ? ReadStreamTags(pipeline_->Element()) : MediaTags{};
  }

  bool Play() override;
  bool Pause() override;
  bool Resume() override { return Play(); }
  bool Stop() override;
  bool Seek(std::int64_t position_ms) override;
  void GiveUp() override;
  void SetStreamVolume(double volume) override;

 private:
  // Runs on whichever thread posts a message; OnBusMessage does the rest later.
  static GstBusSyncReply OnSyncMessage(GstBus* bus, GstMessage* message, gpointer data);
  void AttachOverlay(GstVideoOverlay* overlay) const;
  void PostToGuiThread(GstMessage* message);
  void PostFrameDelivery();
  void DeliverFrame();
  void OnBusMessage(GstMessage* message, std::uint64_t epoch);
  void PassOnRequest(GstMessage* message);
  void PickNewClock();
  void EndPlay(PlayEnd end);
  // The parts the engine said it lacks for this file ("Ogg demuxer"), noted
  // on the thread that found out; the text for a failed open names them.
  void NoteMissingPart(GstMessage* message);
  std::optional<ErrorWords> MissingPartsText();

  void Close();
  std::unique_ptr<PlaybinPipeline> PrerolledAtLogOn(const std::string& uri);
  std::unique_ptr<PlaybinPipeline> PrerolledWithSecondChance(const std::string& uri);
  std::unique_ptr<PlaybinPipeline> Prerolled(const std::string& uri, const GstElementRef& audio);
  void Configure(GstElement* playbin, const std::string& uri, GstElement* audio);
  LengthReading ReadLength(int tries) const;
  LengthPolicy::LengthSource LengthReader() const;
  std::int64_t EnginePositionMs() const;
  void PassOnDurationNews();
  std::int64_t EndLengthMs();
  bool AtEnd() const { return at_end_ || eos_.load(); }
  bool SeekTo(std::int64_t position_ms);

  // Receives the bus messages posted on to the GUI thread; queued calls die
  // with it, so the news of a destroyed device is never delivered.
  QObject mailbox_;
  // Set from streaming threads.
  std::atomic<bool> eos_{false};
  std::atomic<bool> duration_changed_{false};
  std::atomic<std::uintptr_t> window_{0};
  // Counts opens and seeks: news from an earlier epoch no longer applies.
  std::atomic<std::uint64_t> epoch_{0};
  std::mutex missing_mutex_;
  // Each part's name as the log and as the user read it; guarded by missing_mutex_.
  std::vector<std::pair<std::string, std::string>> missing_parts_;
  // The pictures drawn for the video area, handed over by the video sink.
  VideoFrames frames_{[this] { PostFrameDelivery(); }};

  // GUI thread only.
  DeviceMode mode_ = DeviceMode::NotReady;
  VideoArea video_area_;         // empty: the video opens a window of its own
  bool drawing_frames_ = false;  // the pipeline draws frames for the program
  bool has_video_ = false;
  bool play_active_ = false;  // a play runs (or is paused) and has not ended
  bool at_end_ = false;       // at the end without an EOS (a seek there, or a failure)
  bool failed_ = false;       // the engine reported an error while playing
  // The length and the position as the engine's readings make them.
  LengthPolicy length_;

  // Declared last so that it is released first, while everything its sync
  // handler touches still exists.
  std::unique_ptr<PlaybinPipeline> pipeline_;
};

GstBusSyncReply PlaybinDevice::OnSyncMessage(GstBus*, GstMessage* message, gpointer data) {
  auto* self = static_cast<PlaybinDevice*>(data);
  switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ELEMENT:
      // Must be answered before the sink goes on, so here and not later.
      if (gst_is_video_overlay_prepare_window_handle_message(message)) {
        self->AttachOverlay(GST_VIDEO_OVERLAY(GST_MESSAGE_SRC(message)));
      } else if (gst_is_missing_plugin_message(message)) {
        self->NoteMissingPart(message);
      }
      break;
    case GST_MESSAGE_REQUEST_STATE:  // the sound server's cork or uncork
    case GST_MESSAGE_CLOCK_LOST:
      self->PostToGuiThread(message);
      break;
    case GST_MESSAGE_WARNING:
      LogWarning(message);
      break;
    case GST_MESSAGE_EOS:
      self->eos_ = true;
      self->PostToGuiThread(message);
      break;
    case GST_MESSAGE_ERROR:
      self->PostToGuiThread(message);
      return GST_BUS_PASS;  // also for the GUI thread's waits in Open and Seek
    case GST_MESSAGE_ASYNC_DONE:
      return GST_BUS_PASS;  // for the GUI thread's waits in Open and Seek
    case GST_MESSAGE_DURATION_CHANGED:
      self->duration_changed_ = true;  // asked again at the next length read
      break;
    default:
      break;
  }
  // Nothing else is read, so nothing else piles up on the bus. A dropped
  // message is the handler's to give back.
  const GstMessageRef dropped(message);
  return GST_BUS_DROP;
}

void PlaybinDevice::PostToGuiThread(GstMessage* message) {
  // The call holds its own reference; a call dropped with the mailbox gives it back.
  const std::shared_ptr<GstMessage> held(gst_message_ref(message), GstMessageUnref());
  const std::uint64_t epoch = epoch_;
  QMetaObject::invokeMethod(
      &mailbox_, [this, held, epoch] { OnBusMessage(held.get(), epoch); }, Qt::QueuedConnection);
}

void PlaybinDevice::AttachOverlay(GstVideoOverlay* overlay) const {
  const std::uintptr_t window = window_;
  if (window == 0) return;  // the sink opens a window of its own
  // The program's window handles its own input; the sink must not claim it.
  gst_video_overlay_handle_events(overlay, FALSE);
  gst_video_overlay_set_window_handle(overlay, window);
}

// On a streaming thread, when a picture waits and none waited before.
void PlaybinDevice::PostFrameDelivery() {
  QMetaObject::invokeMethod(
      &mailbox_, [this] { DeliverFrame(); }, Qt::QueuedConnection);
}

// Frames are never stale: whatever the epoch, the newest is the one to show.
void PlaybinDevice::DeliverFrame() {
  std::optional<VideoFrame> frame = frames_.Take();
  if (!frame || !on_video_frame) return;
  const auto handler = on_video_frame;  // the handler may destroy this device
  handler(*frame);
}

void PlaybinDevice::OnBusMessage(GstMessage* message, std::uint64_t epoch) {
  if (!pipeline_ || epoch != epoch_) return;  // a new file or a seek came since
  DrainBus(pipeline_->Bus());                 // nobody waits: keep the queue short
  switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_EOS:
      EndPlay(PlayEnd::Reached);
      return;
    case GST_MESSAGE_REQUEST_STATE:
      PassOnRequest(message);
      return;
    case GST_MESSAGE_CLOCK_LOST:
      PickNewClock();
      return;
    default:
      ErrorText(message);  // for the log only: the device reports a failed play by its end
      DumpGraphIfAsked(pipeline_->Element(), "play");
      EndPlay(PlayEnd::Failed);
  }
}

// The sound output asks the pipeline into another state: the player above
// decides, so that its mode, buttons and notices follow what happens.
void PlaybinDevice::PassOnRequest(GstMessage* message) {
  GstState state = GST_STATE_VOID_PENDING;
  gst_message_parse_request_state(message, &state);
  qCDebug(MediaLog, "%s asks for the state %s", GST_MESSAGE_SRC_NAME(message),
          gst_element_state_get_name(state));
  if (!on_play_request) return;
  const auto handler = on_play_request;  // last: the handler may destroy this device
  if (state == GST_STATE_PAUSED) handler(PlayRequest::Pause);
  if (state == GST_STATE_PLAYING) handler(PlayRequest::Resume);
}

// The clock the pipeline played by has gone (its sink closed): pausing and
// playing again makes the pipeline choose another one.
void PlaybinDevice::PickNewClock() {
  if (mode_ != DeviceMode::Playing) return;  // the next play chooses one anyway
  qCDebug(MediaLog, "the clock was lost: choosing another");
  gst_element_set_state(pipeline_->Element(), GST_STATE_PAUSED);
  gst_element_set_state(pipeline_->Element(), GST_STATE_PLAYING);
}

// The engine names a part from its message catalogue, in the language of
// the thread's locale: asked once for the log, in English, and once in the
// language the box around it speaks.
//
// The message's own description was made in the locale of the thread that
// posted it, so the part's name is made again from what the message says
// is missing: the caps of a decoder or encoder, the protocol of a source or
// sink, the name of an element.
namespace {
gchar* DescriptionOf(const GstStructure* missing) {
  const gchar* type = gst_structure_get_string(missing, "type");
  if (!type) return nullptr;
  const std::string kind = type;
  if (kind == "decoder" || kind == "encoder") {
    GstCaps* caps = nullptr;
    if (!gst_structure_get(missing, "detail", GST_TYPE_CAPS, &caps, nullptr) || !caps)
      return nullptr;
    const GstCapsRef owned(caps);
    return kind == "decoder" ? gst_pb_utils_get_decoder_description(caps)
                             : gst_pb_utils_get_encoder_description(caps);
  }
  const gchar* detail = gst_structure_get_string(missing, "detail");
  if (!detail) return nullptr;
  if (kind == "urisource") return gst_pb_utils_get_source_description(detail);
  if (kind == "urisink") return gst_pb_utils_get_sink_description(detail);
  if (kind == "element") return gst_pb_utils_get_element_description(detail);
  return nullptr;
}

std::string PartName(GstMessage* message, SystemWordsScope::For reader) {
  const SystemWordsScope words(reader);
  GCharsRef description(DescriptionOf(gst_message_get_structure(message)));
  if (!description) description.reset(gst_missing_plugin_message_get_description(message));
  return description ? description.get() : std::string();
}
}  // namespace

void PlaybinDevice::NoteMissingPart(GstMessage* message) {
  std::pair<std::string, std::string> part{PartName(message, SystemWordsScope::For::Log),
                                           PartName(message, SystemWordsScope::For::User)};
  if (part.first.empty()) return;
  qCDebug(MediaLog, "the engine lacks: %s", part.first.c_str());
  const std::lock_guard<std::mutex> lock(missing_mutex_);
  if (std::find(missing_parts_.begin(), missing_parts_.end(), part) == missing_parts_.end())
    missing_parts_.push_back(std::move(part));
}

// Names what is missing in words, or nothing when nothing is.
std::optional<ErrorWords> PlaybinDevice::MissingPartsText() {
  const std::lock_guard<std::mutex> lock(missing_mutex_);
  if (missing_parts_.empty()) return std::nullopt;
  std::string logged;
  std::vector<std::string> shown;
  for (const auto& [english, users] : missing_parts_) {
    logged += (logged.empty() ? "" : ", ") + english;
    shown.push_back(users);
  }
  return ErrorWords(TranslateLater("Errors", "The media engine lacks a part this file needs: %1."),
                    {ErrorWords::OfSystem(logged, JoinedList(shown))});
}

void PlaybinDevice::EndPlay(PlayEnd end) {
  const bool notify = play_active_;
  play_active_ = false;
  mode_ = DeviceMode::Stopped;
  if (end == PlayEnd::Failed) {
    // Nothing more of it can play: it counts as played out, so the player's
    // end-of-track rule moves on (or closes a morning run) instead of waiting.
    failed_ = true;
    at_end_ = true;
  } else {
    // Rests at the end; no wait, the sinks are at EOS already.
    gst_element_set_state(pipeline_->Element(), GST_STATE_PAUSED);
  }
  // Last: the handler may close or destroy this device.
  if (notify && on_play_end) {
    const auto handler = on_play_end;
    handler(end);
  }
}

void PlaybinDevice::Open(const std::string& path, const OpenOptions& options) {
  Close();
  EnsureGstInit();
  RequireRegularFileIfPresent(path);
  const std::string uri = FileUri(path);

  video_area_ = options.video_area;
  window_ = options.video_area.window;
  const gint64 started_us = g_get_monotonic_time();
  std::unique_ptr<PlaybinPipeline> pipeline;
  try {
    pipeline = options.await_sound_server ? PrerolledAtLogOn(uri) : PrerolledWithSecondChance(uri);
  } catch (const EMCIDeviceError& error) {
    qCWarning(MediaLog, "could not open %s after %lld ms: %s", uri.c_str(),
              static_cast<long long>(MsSince(started_us)), error.what());
    // The engine's own text for a missing part says only that one is missing.
    std::optional<ErrorWords> missing = MissingPartsText();
    if (missing) throw EMCIDeviceError(std::move(*missing));
    throw;
  }
  pipeline_ = std::move(pipeline);
  gint videos = 0;
  g_object_get(pipeline_->Element(), "n-video", &videos, nullptr);
  has_video_ = videos > 0;
  const LengthReading length = ReadLength(kLengthTries);
  length_.Open(length);
  mode_ = DeviceMode::Stopped;
  qCDebug(MediaLog, "opened %s in %lld ms: length %lld ms (%s)%s", uri.c_str(),
          static_cast<long long>(MsSince(started_us)), static_cast<long long>(length.ms),
          length.exact ? "exact" : "estimated", has_video_ ? ", with video" : "");
}

// At log-on the sound server may answer before it has made its outputs, and
// may make, drop and make them again while the open runs: within the wait's
// bound the open waits for an output, and tries it again after a failure or a
// stall. A file that fails on the silent sink as well is at fault itself and
// is reported at once. Once the bound has passed with no output to play into,
// the silent sink keeps the song's time; with no server at all, the open takes
// what there is, as any open does.
std::unique_ptr<PlaybinPipeline> PlaybinDevice::PrerolledAtLogOn(const std::string& uri) {
  SoundServerWait wait;
  if (!wait.Expected()) return PrerolledWithSecondChance(uri);
  while (const GstElementRef server = AwaitServerSink(wait)) {
    try {
      return Prerolled(uri, server);
    } catch (const EMCIDeviceError& error) {
      std::unique_ptr<PlaybinPipeline> silent = Prerolled(uri, NewSilentAudioSink());
      if (!wait.Lasts()) {
        qCWarning(MediaLog,
                  "the sound server's output failed the open until the wait's end (%lld ms of at "
                  "most %d): playing on the silent sink",
                  wait.WaitedMs(), wait.BoundMs());
        return silent;
      }
      qCDebug(MediaLog, "the sound server's output failed the open (%s): trying again",
              error.what());
      wait.Rest();
    }
  }
  if (wait.Answered()) return Prerolled(uri, NewSilentAudioSink());
  return PrerolledWithSecondChance(uri);
}

// The sound output found earlier may have gone since (a sound server that
// stopped): with another one found, the file has a second chance.
std::unique_ptr<PlaybinPipeline> PlaybinDevice::PrerolledWithSecondChance(const std::string& uri) {
  try {
    return Prerolled(uri, NewAudioSink());
  } catch (const EMCIDeviceError&) {
    if (!RefindAudioSink()) throw;
    qCDebug(MediaLog, "another audio output was found: trying again");
    return Prerolled(uri, NewAudioSink());
  }
}

// A new pipeline for `uri` playing into `audio` (playbin's own choice when
// empty), prerolled; throws with the engine's text, and the failed pipeline
// goes to NULL and is released. News of an earlier try is stale.
std::unique_ptr<PlaybinPipeline> PlaybinDevice::Prerolled(const std::string& uri,
                                                          const GstElementRef& audio) {
  ++epoch_;
  eos_ = false;
  {
    const std::lock_guard<std::mutex> lock(missing_mutex_);
    missing_parts_.clear();
  }
  auto pipeline = std::make_unique<PlaybinPipeline>(&PlaybinDevice::OnSyncMessage, this);
  Configure(pipeline->Element(), uri, audio.get());
  Preroll(*pipeline);
  return pipeline;
}

void PlaybinDevice::Configure(GstElement* playbin, const std::string& uri, GstElement* audio) {
  GstElementRef video;
  if (video_area_.Drawn()) video = frames_.NewSink(video_area_);
  drawing_frames_ = video != nullptr;
  if (!video) video = NewVideoSink();
  guint flags = 0;
  g_object_get(playbin, "flags", &flags, nullptr);
  g_object_set(playbin, "uri", uri.c_str(), "flags", flags & ~kPlayFlagText, nullptr);
  if (audio) g_object_set(playbin, "audio-sink", audio, nullptr);
  if (video) g_object_set(playbin, "video-sink", video.get(), nullptr);
}

void PlaybinDevice::Close() {
  pipeline_.reset();
  mode_ = DeviceMode::NotReady;
  has_video_ = false;
  drawing_frames_ = false;
  play_active_ = false;
  at_end_ = false;
  failed_ = false;
  eos_ = false;
  duration_changed_ = false;
  length_.Reset();
  frames_.Take();  // a picture of the file closed
}

// The pipeline's duration where it knows one, else the parser's estimate from
// the bytes and the frames seen so far; -1 when neither is known. A duration
// known right after the preroll is one the stream states (a header, an index,
// the size of raw samples) and exact; a parser that must reckon the length
// from the bitrate (an MP3 without a header) answers only after more frames.
LengthReading PlaybinDevice::ReadLength(int tries) const {
  GstElement* playbin = pipeline_->Element();
  for (int attempt = 1;; ++attempt) {
    gint64 ns = -1;
    if (gst_element_query_duration(playbin, GST_FORMAT_TIME, &ns) && ns >= 0)
      return {NsToMs(ns), true};
    ns = EstimateLengthNs(playbin);
    if (ns >= 0) return {NsToMs(ns), false};
    if (attempt >= tries) return {-1, false};
    g_usleep(kLengthRetryUs);
  }
}

// A fresh reading of the engine's length, for when the length rules need one.
LengthPolicy::LengthSource PlaybinDevice::LengthReader() const {
  return [this] { return ReadLength(1); };
}

// Where the pipeline stands; -1 when it cannot tell.
std::int64_t PlaybinDevice::EnginePositionMs() const {
  gint64 ns = -1;
  if (gst_element_query_position(pipeline_->Element(), GST_FORMAT_TIME, &ns) && ns >= 0)
    return NsToMs(ns);
  return -1;
}

// The engine's news of a changed duration, noted on a streaming thread, goes
// to the length rules on the GUI thread.
void PlaybinDevice::PassOnDurationNews() {
  if (duration_changed_.exchange(false)) length_.NoteDurationChanged();
}

// The length once the end is reached; only the engine's end of stream (not a
// failure, nor a seek to an exact end) fixes it where the stream stopped.
std::int64_t PlaybinDevice::EndLengthMs() {
  return length_.EndLength(eos_ && !failed_, [this] { return EnginePositionMs(); });
}

// A video drawn as frames is painted wherever they are shown, at any size; an
// X sink's picture moves into a native window. Where neither can follow (the
// silent sink without a display: playbin takes another sink only while it
// stands still), the next open shows the video in the area.
bool PlaybinDevice::SetVideoArea(const VideoArea& area) {
  if (!pipeline_ || !has_video_ || area.Empty()) return false;
  if (drawing_frames_) return true;
  const GstElementRef overlay = VideoOverlayOf(pipeline_->Element());
  if (!overlay || area.window == 0) return true;
  window_ = area.window;
  gst_video_overlay_set_window_handle(GST_VIDEO_OVERLAY(overlay.get()), area.window);
  gst_video_overlay_expose(GST_VIDEO_OVERLAY(overlay.get()));
  return true;
}

std::int64_t PlaybinDevice::LengthMs() {
  if (!pipeline_) return 0;
  if (AtEnd()) return EndLengthMs();
  PassOnDurationNews();
  return length_.Length(LengthReader());
}

// Equals the length only at the end: the engine's end of stream, a seek to
// an exact end, or a play that failed or stood still.
std::int64_t PlaybinDevice::PositionMs() {
  if (!pipeline_) return 0;
  if (AtEnd()) return EndLengthMs();
  const std::int64_t engine_ms = EnginePositionMs();
  PassOnDurationNews();
  return length_.Position(engine_ms, LengthReader());
}

// The engine's own position, which goes on past a stated length that was too
// short while the position reported waits short of it.
std::int64_t PlaybinDevice::ProgressMs() {
  if (!pipeline_) return 0;
  if (AtEnd()) return EndLengthMs();
  const std::int64_t engine_ms = EnginePositionMs();
  return engine_ms >= 0 ? engine_ms : PositionMs();
}

DeviceMode PlaybinDevice::Mode() {
  if (pipeline_ && eos_) return DeviceMode::Stopped;  // before the GUI thread hears of it
  return mode_;
}

bool PlaybinDevice::Play() {
  if (!CanPlay()) return false;
  // At the end a play starts over rather than ending at once.
  if (AtEnd() && !SeekTo(0)) return false;
  if (gst_element_set_state(pipeline_->Element(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
    qCWarning(MediaLog, "the pipeline refused to play");
    return false;
  }
  mode_ = DeviceMode::Playing;
  play_active_ = true;
  return true;
}

bool PlaybinDevice::Pause() {
  if (!pipeline_) return false;
  if (gst_element_set_state(pipeline_->Element(), GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE) {
    qCWarning(MediaLog, "the pipeline refused to pause");
    return false;
  }
  if (!AtEnd()) mode_ = DeviceMode::Paused;
  return true;
}

bool PlaybinDevice::Stop() {
  if (!pipeline_) return false;
  gst_element_set_state(pipeline_->Element(), GST_STATE_PAUSED);
  mode_ = DeviceMode::Stopped;
  play_active_ = false;
  return true;
}

bool PlaybinDevice::Seek(std::int64_t position_ms) {
  if (!CanPlay()) return false;
  play_active_ = false;
  mode_ = DeviceMode::Stopped;
  // With no length given yet there is nothing to hold a seek to: past the
  // real end, the engine finds the end when it plays on.
  const std::int64_t length = LengthMs();
  const std::int64_t target = length_.Known() ? std::min(position_ms, length) : position_ms;
  return SeekTo(std::max<std::int64_t>(target, 0));
}

bool PlaybinDevice::SeekTo(std::int64_t position_ms) {
  GstElement* playbin = pipeline_->Element();
  const gint64 deadline = SettleDeadline();
  // Settle in PAUSED first, so that no ASYNC_DONE of that change can pass for
  // the seek's own.
  gst_element_set_state(playbin, GST_STATE_PAUSED);
  if (!AwaitSettledState(playbin, deadline)) return false;
  DrainBus(pipeline_->Bus());
  ++epoch_;
  eos_ = false;
  at_end_ = false;
  length_.LeaveEnd();
  if (!gst_element_seek_simple(
          playbin, GST_FORMAT_TIME,
          static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
          position_ms * static_cast<gint64>(GST_MSECOND))) {
    qCWarning(MediaLog, "the pipeline refused a seek to %lld ms",
              static_cast<long long>(position_ms));
    return false;
  }
  // The bus tells of an error; the state tells that the seek's preroll is done.
  if (AwaitAsyncDone(pipeline_->Bus(), deadline)) return false;
  if (!AwaitSettledState(playbin, deadline)) return false;
  length_.Sought(position_ms);
  // Only an exact length is an end to seek to; past an estimate the engine
  // itself finds the end when it plays on.
  const std::int64_t length = LengthMs();
  at_end_ = length_.Exact() && length > 0 && position_ms >= length;
  return true;
}

// Playback stands still without a word from the engine: nothing more will
// come of it, so it counts as played out, as a failed play does.
void PlaybinDevice::GiveUp() {
  if (!pipeline_) return;
  qCWarning(MediaLog, "playback stood still: it counts as played out");
  gst_element_set_state(pipeline_->Element(), GST_STATE_PAUSED);  // no wait: it may be stuck
  ++epoch_;                                                       // its late news no longer applies
  play_active_ = false;
  mode_ = DeviceMode::Stopped;
  failed_ = true;
  at_end_ = true;
  length_.LeaveEnd();
}

// playbin's volume is linear in amplitude and, with its default soft-volume
// flag, applied inside the pipeline: the sound server neither sees nor keeps it.
void PlaybinDevice::SetStreamVolume(double volume) {
  if (!pipeline_) return;
  const double even = std::clamp(volume, 0.0, 1.0);
  g_object_set(pipeline_->Element(), "volume", even * even * even, nullptr);
}

std::unique_ptr<MediaDevice> NewPlaybinDevice() {
  return std::make_unique<PlaybinDevice>();
}

}  // namespace platform
