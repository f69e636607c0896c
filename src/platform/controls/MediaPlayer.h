// The media player control: opens one media device for the file in FileName,
// sends it commands, and turns their completion into OnNotify events delivered
// later through the event loop. Which command asks for a notice is decided
// here, above the device, so every kind of device follows the same rules.
// It shows three buttons, Play, Pause and Stop, in its own area (drawn by
// PlayerButtons), which assistive technology reads as three push buttons
// (PlayerAccessible).
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/media/MediaDevice.h"
#include "platform/media/StallWatch.h"

namespace platform {

class TPanel;

enum class TMPNotifyValue { nvSuccessful = 1, nvSuperseded = 2, nvAborted = 4, nvFailure = 8 };
enum class TMPBtnType { btPlay = 0, btPause = 1, btStop = 2 };

// What changed in the control, for those who follow it beside the notices:
// its mode, the file it has open, the length it reports, or a jump of the
// position (a seek, a rewind).
enum class PlayerChange { Mode, File, Length, Position };
using PlayerListener = std::function<void(PlayerChange)>;

class TMediaPlayer : public QWidget, public TObject {
  Q_OBJECT

 public:
  explicit TMediaPlayer(QWidget* parent);
  ~TMediaPlayer() override;

  const std::string& FileName() const { return file_name_; }
  void SetFileName(const std::string& path) { file_name_ = path; }
  TPanel* Display() const { return display_; }
  void SetDisplay(TPanel* panel);
  void SetEnabled(bool enabled);

  // Closes an open device first, then opens FileName, stopped at its start.
  // Throws EMCIDeviceError with the engine's text; then no device is open.
  void Open();
  // Lets the next Open, and only that one, wait for a sound server that is
  // installed but not up yet (see OpenOptions); that Open clears it.
  void AwaitSoundServerAtNextOpen() { await_sound_server_ = true; }
  void Close();
  void Play();
  void Stop();
  void SetPosition(std::int64_t position);  // a seek; the device stands stopped after it
  // A seek as the desktop's media controls make one: see the seek rules in
  // MediaPlayer.cpp. The play goes on, stays paused or stays stopped.
  void SeekKeepingPlayState(std::int64_t position_ms);
  std::int64_t Position() const;  // a plain reading
  std::int64_t Length() const;
  // Whether the file's length is known yet; until then Length() only keeps
  // ahead of what has played.
  bool LengthKnown() const { return device_ && device_->LengthKnown(); }
  int Mode() const;  // 0 to 6; 0 while no device is open
  // A device is open and can play (its open worked and no play of it failed).
  bool Playable() const { return device_ && device_->CanPlay(); }
  // Once a second, from the tick: tells the listeners of a length that moved
  // on, and gives up a play whose engine has made no progress for ten seconds
  // (it then counts as played out, as a failed one does).
  void Watch();
  // An explicit Pause while the play stands paused: the pause is the user's
  // own from now on, and the sound output's resume leaves it be.
  void ClaimPause() { paused_on_request_ = false; }
  void SetTimeFormat(int format) { time_format_ = format; }
  // A one-shot request: the next command asks for a notice exactly when `value`.
  void SetNotify(bool value);
  TMPNotifyValue NotifyValue() const { return last_notice_; }
  bool DeviceOpen() const { return device_ != nullptr; }
  // Counts the files opened: a new number for each one.
  std::uint64_t OpenCount() const { return generation_; }
  // The open file's own loudness, 0 to 1 on the scale people hear as even
  // steps (MediaDevice::SetStreamVolume); nothing while none is open.
  void SetStreamVolume(double volume);
  // What the open file's tags say; empty while none is open.
  MediaTags Tags() const;

  // Every listener hears of each change, synchronously, in the order added.
  // The number returned takes the listener off again.
  int AddListener(PlayerListener listener);
  void RemoveListener(int number);

  bool ButtonEnabled(TMPBtnType button) const;
  // The button the arrow keys moved the keyboard focus to: 0 Play, 1 Pause, 2 Stop.
  int FocusedButton() const { return focused_button_; }
  // Runs a button's action as a mouse click on it does.
  void ClickButton(TMPBtnType button);
  // Runs a button's action as the space bar does: whatever its automatic state.
  void PressButton(TMPBtnType button);

  TNotifyEvent OnNotify;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowVideoFrame(const VideoFrame& frame);
  void RequireDevice() const;
  // The notice flag of a command: the pending request if any, else its default.
  bool TakeNotifyFlag(bool command_default);
  // A play that asked for a notice is cut short by a later command.
  void CutPlayShort(TMPNotifyValue kind);
  void PostNotice(TMPNotifyValue kind);
  void DeliverNotice(TMPNotifyValue kind);
  void DevicePlayEnded(std::uint64_t generation, PlayEnd end);
  // Where a seek to `position_ms` lands, by the seek rules.
  std::int64_t SeekTarget(std::int64_t position_ms) const;
  // The device stands at its end: position and length are one.
  bool AtEnd() const;
  // Starts the device playing; `notify`: this play owes a notice when it ends.
  void StartPlay(bool notify);
  void GiveUpStalledPlay();
  void PauseOrResume();
  // The sound output's request (a call began or ended), followed as a click
  // on Pause; a resume only undoes a pause the request made, never the user's.
  void FollowPlayRequest(std::uint64_t generation, PlayRequest request);
  void RunButton(TMPBtnType button);
  void SetButtonStates(bool play, bool pause, bool stop);
  void SetStatesAfterOpen();
  int ButtonAt(int x) const;
  // Tells assistive technology which button has the focus now.
  void AnnounceFocusedButton();
  // The length as listeners are told it: -1 while none is known.
  std::int64_t KnownLengthMs() const;
  void Publish(PlayerChange change) const;

  std::unique_ptr<MediaDevice> device_;
  std::uint64_t generation_ = 0;  // counts opens; a late end of an older device is dropped
  bool can_play_ = false;
  std::string file_name_;
  bool await_sound_server_ = false;  // for the next open only
  TPanel* display_ = nullptr;
  int time_format_ = 0;
  bool notify_value_ = false;
  bool notify_pending_ = false;
  bool play_notice_owed_ = false;  // the running play asked for a notice
  StallWatch stall_watch_;
  // The pause in force is the sound output's, which its resume may undo.
  bool paused_on_request_ = false;
  TMPNotifyValue last_notice_ = TMPNotifyValue::nvSuccessful;
  std::array<bool, 3> auto_enabled_{false, false, false};
  int focused_button_ = 0;
  int pressed_button_ = -1;
  std::vector<std::pair<int, PlayerListener>> listeners_;
  int listeners_added_ = 0;
  std::int64_t published_length_ms_ = -1;  // the length listeners last heard of
};

}  // namespace platform
