// The desktop's media controls mapped onto the control's buttons and the
// program's own answers, and the summaries of what changed.
#include "platform/desktop/PlayerRemote.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>

#include "platform/controls/Application.h"
#include "platform/controls/MediaPlayer.h"

namespace platform {

namespace {

RemoteStatus StatusOf(int mode) {
  switch (static_cast<DeviceMode>(mode)) {
    case DeviceMode::Playing:
      return RemoteStatus::Playing;
    case DeviceMode::Paused:
      return RemoteStatus::Paused;
    default:
      return RemoteStatus::Stopped;
  }
}

// While a box or the file dialog waits for the user, the window takes no
// clicks; the desktop's controls wait with it.
bool Steerable() {
  return QApplication::activeModalWidget() == nullptr;
}

}  // namespace

bool operator==(const RemoteState& a, const RemoteState& b) {
  return a.status == b.status && a.loaded == b.loaded && a.playable == b.playable &&
         a.track == b.track && a.file == b.file && a.length_ms == b.length_ms &&
         a.tags.title == b.tags.title && a.tags.artist == b.tags.artist &&
         a.tags.album == b.tags.album && a.looping == b.looping &&
         a.volume_percent == b.volume_percent && a.can_go_next == b.can_go_next &&
         a.can_go_previous == b.can_go_previous;
}

PlayerRemote::PlayerRemote(TMediaPlayer& player, ProgramRemote program)
    : player_(player), program_(std::move(program)) {
  told_ = State();
  listener_ = player_.AddListener([this](PlayerChange change) {
    if (change == PlayerChange::Position) seek_due_ = true;
    StateChanged();
  });
}

PlayerRemote::~PlayerRemote() {
  player_.RemoveListener(listener_);
}

RemoteState PlayerRemote::State() const {
  RemoteState state;
  state.status = Status();
  state.loaded = player_.DeviceOpen();
  state.playable = player_.Playable();
  state.track = player_.OpenCount();
  if (state.loaded) {
    state.file = player_.FileName();
    state.length_ms = player_.LengthKnown() ? player_.Length() : 0;
    state.tags = player_.Tags();
  }
  state.looping = program_.looping();
  state.volume_percent = program_.volume_percent();
  state.can_go_next = program_.can_go_next();
  state.can_go_previous = program_.can_go_previous();
  return state;
}

std::int64_t PlayerRemote::PositionMs() const {
  return player_.DeviceOpen() ? player_.Position() : 0;
}

// The buttons are pressed as the keyboard presses them, whatever their
// automatic states: after a load or at start-up the file plays while only
// Play is enabled, and the desktop must still be able to pause it.
void PlayerRemote::Play() {
  if (Steerable() && player_.Playable() && Status() != RemoteStatus::Playing)
    player_.PressButton(TMPBtnType::btPlay);
}

// Paused already, perhaps by the sound server for a call: the user asks for
// the pause all the same, so the call's end must not undo it.
void PlayerRemote::Pause() {
  if (!Steerable()) return;
  if (Status() == RemoteStatus::Playing) player_.PressButton(TMPBtnType::btPause);
  if (Status() == RemoteStatus::Paused) player_.ClaimPause();
}

void PlayerRemote::PlayPause() {
  if (Status() == RemoteStatus::Playing) {
    Pause();
  } else {
    Play();
  }
}

void PlayerRemote::Stop() {
  if (Steerable() && Status() != RemoteStatus::Stopped) player_.PressButton(TMPBtnType::btStop);
}

RemoteStatus PlayerRemote::Status() const {
  return StatusOf(player_.Mode());
}

// The program's answers run as its event handlers do: an error is shown in
// the error box and goes no further.
void PlayerRemote::Next() {
  if (Steerable() && program_.can_go_next()) RunHandler(program_.next);
}

void PlayerRemote::Previous() {
  if (Steerable() && program_.can_go_previous()) RunHandler(program_.previous);
}

void PlayerRemote::SeekBy(std::int64_t offset_ms) {
  if (!Steerable() || !player_.Playable()) return;
  const std::int64_t target = PositionMs() + offset_ms;
  RunHandler([&] { player_.SeekKeepingPlayState(target); });
}

bool PlayerRemote::SetPosition(std::uint64_t track, std::int64_t position_ms) {
  if (!Steerable() || !player_.Playable() || track != player_.OpenCount()) return false;
  if (position_ms < 0 || (player_.LengthKnown() && position_ms > player_.Length())) return false;
  RunHandler([&] { player_.SeekKeepingPlayState(position_ms); });
  return true;
}

void PlayerRemote::SetLooping(bool looping) {
  if (Steerable() && looping != program_.looping())
    RunHandler([&] { program_.set_looping(looping); });
}

void PlayerRemote::SetVolumePercent(int percent) {
  if (Steerable()) RunHandler([&] { program_.set_volume_percent(std::clamp(percent, 0, 100)); });
}

void PlayerRemote::OpenFile(const std::string& path) {
  if (Steerable()) RunHandler([&] { program_.open_file(path); });
}

void PlayerRemote::Raise() {
  RunHandler(program_.raise);
}

void PlayerRemote::Quit() {
  if (Steerable()) RunHandler(program_.quit);
}

// Changes come in runs (a load opens, plays and fills the list in one
// handler): they are summarised once the event at hand is done.
void PlayerRemote::StateChanged() {
  if (summary_due_) return;
  summary_due_ = true;
  QTimer::singleShot(0, this, [this] { Summarise(); });
}

void PlayerRemote::Summarise() {
  summary_due_ = false;
  const RemoteState now = State();
  if (now != told_) {
    const RemoteState before = told_;
    told_ = now;
    emit Changed(before, now);
  }
  if (seek_due_) {
    seek_due_ = false;
    emit Seeked(PositionMs());
  }
}

}  // namespace platform
