// The program's own video sink: videoscale and videoconvert into an appsink
// that asks for the area's size in Qt's 32-bit RGB, so the GUI thread only
// paints. Scaling before converting keeps the conversion to the small picture.
#include "platform/media/VideoFrames.h"

#include <gst/video/video.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/core/Logging.h"

namespace platform {

namespace {

// Qt's RGB32 (0xffRRGGBB as a 32-bit word) as the bytes lie in memory.
constexpr const char* kFrameFormat = G_BYTE_ORDER == G_LITTLE_ENDIAN ? "BGRx" : "xRGB";

// A sample whose buffer stays mapped for reading while it lives.
class MappedSample {
 public:
  explicit MappedSample(GstSample* sample) : sample_(sample) {
    GstBuffer* buffer = gst_sample_get_buffer(sample_);
    mapped_ = buffer && gst_buffer_map(buffer, &map_, GST_MAP_READ);
  }
  ~MappedSample() {
    if (mapped_) gst_buffer_unmap(gst_sample_get_buffer(sample_), &map_);
    gst_sample_unref(sample_);
  }
  MappedSample(const MappedSample&) = delete;
  MappedSample& operator=(const MappedSample&) = delete;

  bool Mapped() const { return mapped_; }
  const guint8* Data() const { return map_.data; }
  gsize Size() const { return map_.size; }

 private:
  GstSample* sample_;
  GstMapInfo map_{};
  bool mapped_ = false;
};

// The picture a sample holds, its pixels kept alive by the frame; none when
// the sample does not describe a picture of the format asked for.
std::optional<VideoFrame> FrameOf(GstSample* sample) {
  GstVideoInfo info;
  GstCaps* caps = gst_sample_get_caps(sample);
  if (!caps || !gst_video_info_from_caps(&info, caps)) {
    gst_sample_unref(sample);
    return std::nullopt;
  }
  auto mapped = std::make_shared<MappedSample>(sample);
  const gsize offset = GST_VIDEO_INFO_PLANE_OFFSET(&info, 0);
  const int stride = GST_VIDEO_INFO_PLANE_STRIDE(&info, 0);
  const int height = GST_VIDEO_INFO_HEIGHT(&info);
  if (!mapped->Mapped() || offset + static_cast<gsize>(stride) * height > mapped->Size())
    return std::nullopt;
  VideoFrame frame;
  frame.width = GST_VIDEO_INFO_WIDTH(&info);
  frame.height = height;
  frame.stride = stride;
  frame.pixels = std::shared_ptr<const unsigned char>(mapped, mapped->Data() + offset);
  return frame;
}

}  // namespace

VideoFrames::VideoFrames(std::function<void()> ask_delivery)
    : ask_delivery_(std::move(ask_delivery)) {}

GstElementRef VideoFrames::NewSink(const VideoArea& area) {
  GError* error = nullptr;
  GstElement* made = gst_parse_bin_from_description(
      "videoscale ! videoconvert ! appsink name=frames", TRUE, &error);
  const GErrorRef failure(error);
  if (!made) {
    qCWarning(MediaLog, "the video panel's sink cannot be made: %s",
              failure ? failure->message : "unknown");
    return {};
  }
  GstElementRef bin(GST_ELEMENT(gst_object_ref_sink(made)));
  const GstElementRef sink(gst_bin_get_by_name(GST_BIN(bin.get()), "frames"));
  const GstCapsRef caps(gst_caps_new_simple(
      "video/x-raw", "format", G_TYPE_STRING, kFrameFormat, "width", G_TYPE_INT, area.width,
      "height", G_TYPE_INT, area.height, "pixel-aspect-ratio", GST_TYPE_FRACTION, 1, 1, nullptr));
  // Late pictures are dropped upstream (qos), as a video sink's are.
  g_object_set(sink.get(), "caps", caps.get(), "qos", TRUE, "max-buffers", 1U, "drop", TRUE,
               nullptr);
  GstAppSinkCallbacks callbacks{};
  callbacks.new_preroll = &VideoFrames::OnPreroll;
  callbacks.new_sample = &VideoFrames::OnSample;
  gst_app_sink_set_callbacks(GST_APP_SINK(sink.get()), &callbacks, this, nullptr);
  return bin;
}

std::optional<VideoFrame> VideoFrames::Take() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(waiting_, std::nullopt);
}

// The picture a paused pipeline stands on: the first after an open or a seek.
GstFlowReturn VideoFrames::OnPreroll(GstAppSink* sink, gpointer data) {
  if (GstSample* sample = gst_app_sink_pull_preroll(sink))
    static_cast<VideoFrames*>(data)->HandOver(sample);
  return GST_FLOW_OK;
}

GstFlowReturn VideoFrames::OnSample(GstAppSink* sink, gpointer data) {
  if (GstSample* sample = gst_app_sink_pull_sample(sink))
    static_cast<VideoFrames*>(data)->HandOver(sample);
  return GST_FLOW_OK;
}

// On a streaming thread: takes the sample's reference.
void VideoFrames::HandOver(GstSample* sample) {
  std::optional<VideoFrame> frame = FrameOf(sample);
  if (!frame) return;
  bool waited;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    waited = waiting_.has_value();
    waiting_ = std::move(frame);
  }
  if (!waited) ask_delivery_();
}

}  // namespace platform
