// A media device for tests: the files it can open and the clock it plays by
// are set by the test, so every rule of notices, modes and ends runs exactly
// and fast.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/MediaDevice.h"

namespace platform {

class ScriptedDevice;

// The scripted world shared by every scripted device of one test.
struct ScriptedMedia {
  struct File {
    std::int64_t length_ms = 0;  // the length the stream states, and its end
    // Where the audio really ends when it runs past the stated length (an MP3
    // whose header counts too few frames): the position waits one millisecond
    // short of the length until then. -1: at the length.
    std::int64_t audio_ms = -1;
    // The stream states no length: until its end, at length_ms, the length
    // reported only keeps ahead of what has played.
    bool length_unknown = false;
    bool has_video = false;
    std::string open_error;          // non-empty: Open fails with this text
    std::int64_t stalls_at_ms = -1;  // playback stands still here, without a word
    MediaTags tags;
  };
  std::map<std::string, File> files;
  std::vector<std::string> log;  // "open <path>", "play", "stop", "seek <ms>", "close", ...
  std::vector<std::string>
      awaited_server;  // the paths of the opens that could wait for a sound server
  std::vector<ScriptedDevice*> live;
  std::int64_t clock_ms = 0;  // the time the clock has run, for the player's own watch

  // Moves the clock on; a playing device that reaches its end stops there and
  // reports it later, through the event loop.
  void Advance(std::int64_t ms);
  // The device opened last, or null.
  ScriptedDevice* Current() const { return live.empty() ? nullptr : live.back(); }
};

class ScriptedDevice : public MediaDevice {
 public:
  explicit ScriptedDevice(std::shared_ptr<ScriptedMedia> media);
  ~ScriptedDevice() override;

  void Open(const std::string& path, const OpenOptions& options) override;
  bool CanPlay() const override { return !failed_; }
  bool HasVideo() const override { return file_.has_video; }
  bool SetVideoArea(const VideoArea& area) override;
  std::int64_t LengthMs() override;
  bool LengthKnown() override { return !file_.length_unknown || AtEnd(); }
  std::int64_t PositionMs() override;
  std::int64_t ProgressMs() override { return position_ms_; }
  DeviceMode Mode() override { return mode_; }
  MediaTags Tags() override { return file_.tags; }
  bool Play() override;
  bool Pause() override;
  bool Resume() override;
  bool Stop() override;
  bool Seek(std::int64_t position_ms) override;
  void GiveUp() override;
  void SetStreamVolume(double volume) override { stream_volume_ = volume; }

  const std::string& Path() const { return path_; }
  double StreamVolume() const { return stream_volume_; }
  // Where the video is drawn: empty for a window of its own.
  const VideoArea& Area() const { return video_area_; }
  // The device draws a picture; delivered later, through the event loop.
  void Draw(const VideoFrame& frame);
  void Advance(std::int64_t ms);
  // The engine learns another length for the file, as an estimate grows.
  void SetLengthMs(std::int64_t length_ms) { file_.length_ms = length_ms; }
  // Playback breaks down: the device stops, can play no more, and reports a
  // failure later.
  void Fail();
  // The sound output asks the play to pause or to go on; reported later.
  void Request(PlayRequest request);

 private:
  // Runs `report` later, through the event loop, unless the device is gone.
  void Later(std::function<void()> report);
  void ReportLater(PlayEnd end);
  // Where the engine's stream ends, and whether it stands there.
  std::int64_t EndMs() const { return file_.audio_ms >= 0 ? file_.audio_ms : file_.length_ms; }
  bool AtEnd() const { return position_ms_ >= EndMs(); }

  std::shared_ptr<ScriptedMedia> media_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  ScriptedMedia::File file_;
  std::string path_;
  VideoArea video_area_;
  std::int64_t position_ms_ = 0;  // where the engine stands
  std::int64_t reach_ms_ = 0;     // the furthest it has stood
  DeviceMode mode_ = DeviceMode::NotReady;
  double stream_volume_ = 1.0;
  bool failed_ = false;
};

// A factory for the media device service that makes scripted devices.
std::function<std::unique_ptr<MediaDevice>()> ScriptedDeviceFactory(
    std::shared_ptr<ScriptedMedia> media);

}  // namespace platform
