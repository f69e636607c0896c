// The player as the desktop's media controls (media keys, the desktop's media
// panel, playerctl) see and steer it: the media player control's buttons and
// state, and the program's own answers for its play list, loop, volume and
// window. Whatever changed the player, those who follow it hear one summary
// once the event at hand is done.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/media/MediaDevice.h"

namespace platform {

class TMediaPlayer;

// What the program answers beyond the media player control.
struct ProgramRemote {
  std::function<bool()> can_go_next;
  std::function<bool()> can_go_previous;
  std::function<void()> next;
  std::function<void()> previous;
  std::function<bool()> looping;
  std::function<void(bool looping)> set_looping;  // as the loop button toggles it
  std::function<int()> volume_percent;            // as the volume strip shows it
  std::function<void(int percent)> set_volume_percent;
  std::function<void(const std::string& path)> open_file;  // as a picked file plays
  std::function<void()> raise;                             // the window restored, shown and active
  std::function<void()> quit;                              // as the Exit button ends the program
};

enum class RemoteStatus { Stopped, Playing, Paused };

// The player at one moment, as the desktop is told of it.
struct RemoteState {
  RemoteStatus status = RemoteStatus::Stopped;
  bool loaded = false;         // a file is open
  bool playable = false;       // a file is open and can play: its play has not failed
  std::uint64_t track = 0;     // a new number for each file opened
  std::string file;            // the name's bytes, as the file system has them
  std::int64_t length_ms = 0;  // 0 while the file's length is not known
  MediaTags tags;
  bool looping = false;
  int volume_percent = 0;
  bool can_go_next = false;
  bool can_go_previous = false;
};

class PlayerRemote : public QObject {
  Q_OBJECT

 public:
  PlayerRemote(TMediaPlayer& player, ProgramRemote program);
  ~PlayerRemote() override;

  RemoteState State() const;
  std::int64_t PositionMs() const;

  // The control's own buttons, each only when it has something to do: Play
  // starts or resumes, Pause pauses a play (or makes a pause the sound server
  // made for a call the user's own), Stop stops a play or a pause.
  RemoteStatus Status() const;
  void Play();
  void Pause();
  void PlayPause();
  void Stop();
  void Next();
  void Previous();
  // Seeks by the control's rules for a seek from the desktop: the play state
  // is kept, and past the end is the end of the track. Nothing without a file
  // that can play.
  void SeekBy(std::int64_t offset_ms);
  // Seeks so to `position_ms` of the file numbered `track`; false (nothing
  // done) when that is not the open file or the position lies outside it.
  bool SetPosition(std::uint64_t track, std::int64_t position_ms);
  void SetLooping(bool looping);
  void SetVolumePercent(int percent);
  void OpenFile(const std::string& path);
  void Raise();
  void Quit();

  // The program's own state (loop, volume, list) may have changed.
  void StateChanged();

 signals:
  // The state last told and the state now, once per summary, only when they differ.
  void Changed(const platform::RemoteState& before, const platform::RemoteState& now);
  // After each jump of the position, with where it now stands.
  void Seeked(std::int64_t position_ms);

 private:
  void Summarise();

  TMediaPlayer& player_;
  ProgramRemote program_;
  int listener_ = 0;  // the number the control gave this remote's listener
  RemoteState told_;
  bool summary_due_ = false;
  bool seek_due_ = false;
};

bool operator==(const RemoteState& a, const RemoteState& b);
inline bool operator!=(const RemoteState& a, const RemoteState& b) {
  return !(a == b);
}

}  // namespace platform
