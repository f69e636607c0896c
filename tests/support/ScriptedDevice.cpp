// The scripted device and its clock.
#include "support/ScriptedDevice.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "platform/core/Exception.h"

namespace platform {

void ScriptedMedia::Advance(std::int64_t ms) {
  clock_ms += ms;
  // Ends reached here are only queued, so their handlers run after the clock and all the devices
  // have moved.
  for (ScriptedDevice* device : std::vector<ScriptedDevice*>(live)) device->Advance(ms);
}

ScriptedDevice::ScriptedDevice(std::shared_ptr<ScriptedMedia> media) : media_(std::move(media)) {}

ScriptedDevice::~ScriptedDevice() {
  *alive_ = false;
  auto& live = media_->live;
  // Only a device whose Open succeeded is in the live list, so a failed open leaves no "close" in
  // the log.
  if (std::find(live.begin(), live.end(), this) != live.end()) media_->log.push_back("close");
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void ScriptedDevice::Open(const std::string& path, const OpenOptions& options) {
  // Logged before the checks, so failed attempts show up too.
  media_->log.push_back("open " + path);
  if (options.await_sound_server) media_->awaited_server.push_back(path);
  const auto found = media_->files.find(path);
  if (found == media_->files.end())
    throw EMCIDeviceError("The specified file cannot be played on the specified MCI device.");
  if (!found->second.open_error.empty()) throw EMCIDeviceError(found->second.open_error);
  // A copy: later changes to the media's entry do not reach a device that is already open.
  file_ = found->second;
  path_ = path;
  video_area_ = file_.has_video ? options.video_area : VideoArea{};
  mode_ = DeviceMode::Stopped;
  media_->live.push_back(this);
}

bool ScriptedDevice::SetVideoArea(const VideoArea& area) {
  video_area_ = area;
  return file_.has_video;
}

void ScriptedDevice::Draw(const VideoFrame& frame) {
  Later([this, frame] {
    if (on_video_frame) on_video_frame(frame);
  });
}

// As the real device's: a length the stream does not state keeps ahead of
// the furthest point played, and a stated one is passed only at the end.
std::int64_t ScriptedDevice::LengthMs() {
  // Played to 5000 and sought back to 3000, the length reads 5001.
  if (file_.length_unknown && !AtEnd()) return std::max(reach_ms_, position_ms_) + 1;
  return file_.length_ms;
}

std::int64_t ScriptedDevice::PositionMs() {
  if (AtEnd()) return LengthMs();
  if (file_.length_unknown) return position_ms_;
  // Short of the end, a stated length of 3000 is reported as 2999 at most; the inner max keeps a
  // length of 0 from giving -1.
  return std::min(position_ms_, std::max<std::int64_t>(file_.length_ms - 1, 0));
}

bool ScriptedDevice::Play() {
  media_->log.push_back("play");
  mode_ = DeviceMode::Playing;
  // Playing from the end must still report an end: a step of 0 runs the end check without moving
  // the clock.
  if (AtEnd()) Advance(0);
  return true;
}

// A pause anywhere but at the end, after a seek as while playing.
bool ScriptedDevice::Pause() {
  media_->log.push_back("pause");
  if (mode_ == DeviceMode::Playing || (mode_ == DeviceMode::Stopped && !AtEnd()))
    mode_ = DeviceMode::Paused;
  return true;
}

bool ScriptedDevice::Resume() {
  media_->log.push_back("resume");
  if (mode_ == DeviceMode::Paused) mode_ = DeviceMode::Playing;
  return true;
}

bool ScriptedDevice::Stop() {
  media_->log.push_back("stop");
  mode_ = DeviceMode::Stopped;
  return true;
}

bool ScriptedDevice::Seek(std::int64_t position_ms) {
  media_->log.push_back("seek " + std::to_string(position_ms));
  // A stated length is an end to seek to, as the real device's exact one is.
  std::int64_t target = std::max<std::int64_t>(position_ms, 0);
  // With a stated length of 3000, a seek to 3000 or to 9000 goes to the end; a negative one has
  // become 0 above.
  if (!file_.length_unknown && target >= file_.length_ms) target = EndMs();
  position_ms_ = std::min(target, EndMs());
  reach_ms_ = std::max(reach_ms_, position_ms_);
  // A seek leaves the device stopped, even if it was playing; Play must follow to go on.
  mode_ = DeviceMode::Stopped;
  return true;
}

void ScriptedDevice::Advance(std::int64_t ms) {
  if (mode_ != DeviceMode::Playing) return;
  // A negative stalls_at_ms means no stall. With 2000, a step of 1000 from 1500 halts at 2000,
  // while a device sought beyond 2000 plays on to its end.
  const bool stalls = file_.stalls_at_ms >= 0 && position_ms_ <= file_.stalls_at_ms;
  const std::int64_t stop_ms = stalls ? file_.stalls_at_ms : EndMs();
  position_ms_ = std::min(stop_ms, position_ms_ + ms);
  reach_ms_ = std::max(reach_ms_, position_ms_);
  // A stalled device stays in Playing and reports nothing, so only its unmoving position gives it
  // away.
  if (stalls) return;
  if (!AtEnd()) return;
  mode_ = DeviceMode::Stopped;
  ReportLater(PlayEnd::Reached);
}

void ScriptedDevice::GiveUp() {
  // Unlike Fail, this queues no report and jumps to the end: the caller has to find out by asking.
  media_->log.push_back("give up");
  mode_ = DeviceMode::Stopped;
  failed_ = true;
  position_ms_ = EndMs();
}

void ScriptedDevice::Fail() {
  mode_ = DeviceMode::Stopped;
  failed_ = true;
  ReportLater(PlayEnd::Failed);
}

void ScriptedDevice::Request(PlayRequest request) {
  Later([this, request] {
    if (on_play_request) on_play_request(request);
  });
}

void ScriptedDevice::Later(std::function<void()> report) {
  // The report may come due after the device is gone. The timer belongs to the application, so
  // this flag, cleared by the destructor, is what keeps the report from touching a dead device.
  std::weak_ptr<bool> alive = alive_;
  QTimer::singleShot(0, QCoreApplication::instance(), [alive, report = std::move(report)] {
    if (auto still = alive.lock(); still && *still) report();
  });
}

void ScriptedDevice::ReportLater(PlayEnd end) {
  // The handler is looked up on delivery, so one set after the end was queued is still called.
  Later([this, end] {
    if (on_play_end) on_play_end(end);
  });
}

std::function<std::unique_ptr<MediaDevice>()> ScriptedDeviceFactory(
    std::shared_ptr<ScriptedMedia> media) {
  // The devices made here share one media, so its log and clock run across them all.
  return [media = std::move(media)] { return std::make_unique<ScriptedDevice>(media); };
}

}  // namespace platform
