// One open media device: a file opened for playing. The media player control
// drives it; the control, not the device, decides which commands are notified.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// Device modes, numbered as the player's status names them.
enum class DeviceMode : int {
  NotReady = 0,
  Stopped = 1,
  Playing = 2,
  Recording = 3,
  Seeking = 4,
  Paused = 5,
  Open = 6,
};

// What a file's tags say of it; empty where they say nothing.
struct MediaTags {
  std::string title;
  std::string artist;
  std::string album;
};

// How a play command ended when the device ended it by itself.
enum class PlayEnd { Reached, Failed };

// What the sound output asks of a play: to pause (the sound server's policy
// gives the sound to a call) or to go on (the call is over).
enum class PlayRequest { Pause, Resume };

// The part of the program's window that shows the video. On X11 it lends its
// own native window, which the engine's X video sink draws into (the cheaper
// way there); elsewhere the device draws frames at its size, in the screen's
// pixels, for the program to paint. Empty: none, and the video opens a window
// of its own.
struct VideoArea {
  int width = 0;
  int height = 0;
  std::uintptr_t window = 0;  // the native X11 window, or 0
  bool Drawn() const { return window == 0 && width > 0 && height > 0; }
  bool Empty() const { return window == 0 && !Drawn(); }
};

// One picture of the video, drawn by the device at its area's size (the
// picture's shape kept, black bars around it): rows of 32-bit pixels
// 0xffRRGGBB in the machine's byte order, `stride` bytes apart. The pixels
// stay valid as long as any copy of the frame lives. No pixels: no picture.
struct VideoFrame {
  int width = 0;
  int height = 0;
  int stride = 0;
  std::shared_ptr<const unsigned char> pixels;
};

// What an open asks of the device beside its file.
struct OpenOptions {
  // Where the program shows the video.
  VideoArea video_area;
  // At log-on the sound server often starts alongside the program, and
  // answers a moment before it has its outputs: while one is installed, the
  // open waits for it to have an output to play into, and tries that output
  // again after a failure, up to 30 s (or AUBADE_SOUND_SERVER_WAIT_MS), rather
  // than play unheard on a stand-in or fail.
  bool await_sound_server = false;
};

class MediaDevice {
 public:
  virtual ~MediaDevice() = default;

  // Opens the file and returns when it stands ready and stopped at its start.
  // Throws EMCIDeviceError with a readable text on failure.
  virtual void Open(const std::string& path, const OpenOptions& options) = 0;

  virtual bool CanPlay() const = 0;
  virtual bool HasVideo() const = 0;
  // Shows the video in `area` from now on; false when it cannot. A video
  // that plays in a window of its own and cannot move keeps it until the next
  // open.
  virtual bool SetVideoArea(const VideoArea& area) = 0;

  // The length as far as it is known; it may grow while playing when the
  // media states none, and is exact once the end is reached.
  virtual std::int64_t LengthMs() = 0;
  // Whether the engine has given a length (stated or estimated) or the end
  // has fixed one. Until then LengthMs() only keeps ahead of what has played.
  virtual bool LengthKnown() = 0;
  // Equals LengthMs() at the end of the media, and only there.
  virtual std::int64_t PositionMs() = 0;
  // Where the engine's stream really stands, for telling a play that stands
  // still: unlike PositionMs(), never held short of a stated length.
  virtual std::int64_t ProgressMs() = 0;
  virtual DeviceMode Mode() = 0;
  // The tags read so far (by the time Open returns, those ahead of the media).
  virtual MediaTags Tags() { return {}; }

  // Commands answer true when the device did them. Play returns at once.
  virtual bool Play() = 0;
  virtual bool Pause() = 0;
  virtual bool Resume() = 0;
  virtual bool Stop() = 0;                          // the position stays where it is
  virtual bool Seek(std::int64_t position_ms) = 0;  // stopped afterwards
  // Playback stood still: the device stops and counts as played out, its
  // position at its length, as after a failure. No end is reported for it.
  virtual void GiveUp() = 0;
  // The play's own loudness, 0 (silent) to 1 (as recorded), on the cubic
  // scale that people hear as even steps; the system mixer is not touched.
  virtual void SetStreamVolume(double volume) { (void)volume; }

  // Called on the GUI thread, later, when playback ran to the end or failed.
  // Not called for a device that has been destroyed.
  std::function<void(PlayEnd)> on_play_end;
  // Called on the GUI thread, later, when the sound output asks the play to
  // pause or to go on. The device does neither by itself: its player decides.
  // Not called for a device that has been destroyed.
  std::function<void(PlayRequest)> on_play_request;
  // Called on the GUI thread, later, with the newest picture drawn for a
  // video area without a window; pictures that came meanwhile are passed over. Not called for
  // a device that has been destroyed.
  std::function<void(const VideoFrame&)> on_video_frame;
};

}  // namespace platform
