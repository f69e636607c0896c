// The media player control's command rules, notices and buttons (drawn by
// PlayerButtons).
#include "platform/controls/MediaPlayer.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/controls/Application.h"
#include "platform/controls/Controls.h"
#include "platform/controls/PlayerAccessible.h"
#include "platform/controls/PlayerButtons.h"
#include "platform/core/Exception.h"
#include "platform/core/Services.h"

namespace platform {

namespace {
const char* const kNoDevice = TranslateLater("Errors", "No MCI device open");
}  // namespace

TMediaPlayer::TMediaPlayer(QWidget* parent) : QWidget(parent) {
  InstallPlayerAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  QWidget::setEnabled(false);
}

// At the end of the run the device is closed with no notice asked.
TMediaPlayer::~TMediaPlayer() {
  device_.reset();
}

void TMediaPlayer::SetEnabled(bool enabled) {
  QWidget::setEnabled(enabled);
  update();
}

void TMediaPlayer::SetDisplay(TPanel* panel) {
  display_ = panel;
  if (device_ && device_->HasVideo() && panel && !device_->SetVideoArea(panel->PictureArea()))
    display_ = nullptr;
}

// Frames come only from the open device: a closed one sends none.
void TMediaPlayer::ShowVideoFrame(const VideoFrame& frame) {
  if (display_) display_->ShowFrame(frame);
}

void TMediaPlayer::RequireDevice() const {
  if (!device_) throw EMCIDeviceError(ErrorWords(kNoDevice));
}

bool TMediaPlayer::TakeNotifyFlag(bool command_default) {
  if (!notify_pending_) return command_default;
  notify_pending_ = false;
  return notify_value_;
}

void TMediaPlayer::SetNotify(bool value) {
  notify_value_ = value;
  notify_pending_ = true;
}

void TMediaPlayer::CutPlayShort(TMPNotifyValue kind) {
  if (!play_notice_owed_) return;
  play_notice_owed_ = false;
  PostNotice(kind);
}

// Notices arrive later, through whichever event loop runs, as a device's
// completion messages would.
void TMediaPlayer::PostNotice(TMPNotifyValue kind) {
  QMetaObject::invokeMethod(
      this, [this, kind] { DeliverNotice(kind); }, Qt::QueuedConnection);
}

void TMediaPlayer::DeliverNotice(TMPNotifyValue kind) {
  if (device_ && Mode() == static_cast<int>(DeviceMode::Stopped)) SetStatesAfterOpen();
  last_notice_ = kind;
  Fire(OnNotify, this);
}

void TMediaPlayer::DevicePlayEnded(std::uint64_t generation, PlayEnd end) {
  if (generation != generation_) return;
  Publish(PlayerChange::Mode);
  if (!play_notice_owed_) return;
  play_notice_owed_ = false;
  DeliverNotice(end == PlayEnd::Reached ? TMPNotifyValue::nvSuccessful : TMPNotifyValue::nvFailure);
}

void TMediaPlayer::Open() {
  if (device_) Close();
  const bool notify = TakeNotifyFlag(false);
  OpenOptions options;
  options.await_sound_server = std::exchange(await_sound_server_, false);
  auto device = services().new_media_device();
  if (!device) throw EMCIDeviceError(ErrorWords(kUnknownErrorText));
  if (display_) options.video_area = display_->PictureArea();
  try {
    device->Open(file_name_, options);
  } catch (const Exception&) {
    throw;
  } catch (const std::exception& error) {
    throw EMCIDeviceError(*error.what() ? ErrorWords(std::string(error.what()))
                                        : ErrorWords(kUnknownErrorText));
  }
  const std::uint64_t generation = ++generation_;
  device->on_play_end = [this, generation](PlayEnd end) { DevicePlayEnded(generation, end); };
  device->on_play_request = [this, generation](PlayRequest request) {
    FollowPlayRequest(generation, request);
  };
  device->on_video_frame = [this](const VideoFrame& frame) { ShowVideoFrame(frame); };
  device_ = std::move(device);
  stall_watch_.Reset();
  can_play_ = device_->CanPlay();
  SetStatesAfterOpen();
  published_length_ms_ = KnownLengthMs();
  Publish(PlayerChange::File);
  Publish(PlayerChange::Mode);
  if (notify) PostNotice(TMPNotifyValue::nvSuccessful);
}

void TMediaPlayer::SetStreamVolume(double volume) {
  if (device_) device_->SetStreamVolume(volume);
}

void TMediaPlayer::Close() {
  if (!device_) return;
  const bool notify = TakeNotifyFlag(false);
  CutPlayShort(TMPNotifyValue::nvAborted);
  device_.reset();
  ShowVideoFrame({});  // the closed file's last picture goes with it
  ++generation_;
  can_play_ = false;
  paused_on_request_ = false;
  SetButtonStates(false, false, false);
  Publish(PlayerChange::File);
  Publish(PlayerChange::Mode);
  if (notify) PostNotice(TMPNotifyValue::nvSuccessful);
}

void TMediaPlayer::Play() {
  RequireDevice();
  StartPlay(TakeNotifyFlag(true));
}

void TMediaPlayer::StartPlay(bool notify) {
  if (AtEnd()) {  // auto-rewind
    device_->Seek(0);
    Publish(PlayerChange::Position);
  }
  CutPlayShort(TMPNotifyValue::nvSuperseded);
  stall_watch_.Reset();
  paused_on_request_ = false;
  device_->Play();
  play_notice_owed_ = notify;
  Publish(PlayerChange::Mode);
}

void TMediaPlayer::Stop() {
  RequireDevice();
  const bool notify = TakeNotifyFlag(false);
  CutPlayShort(TMPNotifyValue::nvAborted);
  device_->Stop();
  paused_on_request_ = false;
  Publish(PlayerChange::Mode);
  if (notify) PostNotice(TMPNotifyValue::nvSuccessful);
}

// ---- the seek rules ---------------------------------------------------------
//
// Where a seek lands: never before the start, and never past the end of a
// known length; a target past it is the end itself. With no length known yet
// there is nothing to hold a seek to, and the engine finds the end when it
// plays on.
//
// What follows: the window's seek bar seeks and then plays, and its Play
// starts again from the start when the seek landed on the end (auto-rewind).
// The desktop's seek keeps the play as it was (playing, paused or stopped),
// and one that lands on the end leaves the file there, played out, for the
// tick's end-of-track rule (the next entry, a stop, a morning run's close) as
// a play that reached the end would.

std::int64_t TMediaPlayer::SeekTarget(std::int64_t position_ms) const {
  const std::int64_t target = std::max<std::int64_t>(position_ms, 0);
  return device_->LengthKnown() ? std::min(target, device_->LengthMs()) : target;
}

bool TMediaPlayer::AtEnd() const {
  return device_->PositionMs() == device_->LengthMs();
}

void TMediaPlayer::SetPosition(std::int64_t position) {
  RequireDevice();
  const bool notify = TakeNotifyFlag(false);
  CutPlayShort(TMPNotifyValue::nvAborted);
  device_->Seek(SeekTarget(position));
  stall_watch_.Reset();
  Publish(PlayerChange::Position);
  Publish(PlayerChange::Mode);
  if (notify) PostNotice(TMPNotifyValue::nvSuccessful);
}

void TMediaPlayer::SeekKeepingPlayState(std::int64_t position_ms) {
  RequireDevice();
  const int mode = Mode();
  SetPosition(position_ms);
  if (AtEnd()) return;
  if (mode == static_cast<int>(DeviceMode::Playing)) {
    StartPlay(TakeNotifyFlag(true));
  } else if (mode == static_cast<int>(DeviceMode::Paused) && device_->Pause()) {
    Publish(PlayerChange::Mode);
  }
}

std::int64_t TMediaPlayer::Position() const {
  return device_ ? device_->PositionMs() : 0;
}

// A length that only an estimate gave moves on as the file plays, and is exact
// at its end; the stall watch follows the engine's own progress, which goes on
// while the position reported waits short of a stated length that was too
// short.
void TMediaPlayer::Watch() {
  if (!device_) return;
  if (const std::int64_t length = KnownLengthMs(); length != published_length_ms_) {
    published_length_ms_ = length;
    Publish(PlayerChange::Length);
    if (!device_) return;
  }
  const bool playing = device_->Mode() == DeviceMode::Playing;
  if (stall_watch_.Stalled(playing, device_->ProgressMs(), services().monotonic_ms()))
    GiveUpStalledPlay();
}

std::int64_t TMediaPlayer::KnownLengthMs() const {
  return device_->LengthKnown() ? device_->LengthMs() : -1;
}

void TMediaPlayer::GiveUpStalledPlay() {
  stall_watch_.Reset();
  device_->GiveUp();
  Publish(PlayerChange::Mode);
  if (!play_notice_owed_) return;
  play_notice_owed_ = false;
  PostNotice(TMPNotifyValue::nvFailure);
}

std::int64_t TMediaPlayer::Length() const {
  RequireDevice();
  return device_->LengthMs();
}

MediaTags TMediaPlayer::Tags() const {
  return device_ ? device_->Tags() : MediaTags{};
}

int TMediaPlayer::AddListener(PlayerListener listener) {
  listeners_.emplace_back(++listeners_added_, std::move(listener));
  return listeners_added_;
}

void TMediaPlayer::RemoveListener(int number) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                  [number](const auto& entry) { return entry.first == number; }),
                   listeners_.end());
}

// A listener may add listeners or take some off while it is told: the list is
// walked as it stood, and one taken off meanwhile is told no more.
void TMediaPlayer::Publish(PlayerChange change) const {
  const auto listeners = listeners_;
  for (const auto& [number, listener] : listeners) {
    const bool listening =
        std::any_of(listeners_.begin(), listeners_.end(),
                    [number = number](const auto& entry) { return entry.first == number; });
    if (listening) listener(change);
  }
}

int TMediaPlayer::Mode() const {
  return device_ ? static_cast<int>(device_->Mode()) : static_cast<int>(DeviceMode::NotReady);
}

// ---- the three buttons ------------------------------------------------------

bool TMediaPlayer::ButtonEnabled(TMPBtnType button) const {
  return isEnabled() && auto_enabled_[static_cast<std::size_t>(button)];
}

void TMediaPlayer::SetButtonStates(bool play, bool pause, bool stop) {
  auto_enabled_ = {play, pause, stop};
  update();
}

void TMediaPlayer::SetStatesAfterOpen() {
  SetButtonStates(can_play_, false, false);
}

void TMediaPlayer::ClickButton(TMPBtnType button) {
  if (ButtonEnabled(button)) RunHandler([&] { RunButton(button); });
}

void TMediaPlayer::PressButton(TMPBtnType button) {
  if (isEnabled()) RunHandler([&] { RunButton(button); });
}

void TMediaPlayer::PauseOrResume() {
  paused_on_request_ = false;
  const int mode = Mode();
  if (mode == static_cast<int>(DeviceMode::Playing)) {
    TakeNotifyFlag(false);
    CutPlayShort(TMPNotifyValue::nvAborted);
    device_->Pause();
  } else if (mode == static_cast<int>(DeviceMode::Paused)) {
    const bool notify = TakeNotifyFlag(true);
    // A device that cannot resume is played from where it stands instead.
    if (!device_->Resume()) {
      StartPlay(notify);
      return;
    }
    play_notice_owed_ = notify;
  }
  Publish(PlayerChange::Mode);
}

void TMediaPlayer::FollowPlayRequest(std::uint64_t generation, PlayRequest request) {
  if (generation != generation_) return;
  const int mode = Mode();
  const bool pause = request == PlayRequest::Pause && mode == static_cast<int>(DeviceMode::Playing);
  const bool resume = request == PlayRequest::Resume && paused_on_request_ &&
                      mode == static_cast<int>(DeviceMode::Paused);
  if (!pause && !resume) return;
  RunHandler([&] { RunButton(TMPBtnType::btPause); });
  paused_on_request_ = pause && Mode() == static_cast<int>(DeviceMode::Paused);
}

// A button's action, then its row of the automatic states.
void TMediaPlayer::RunButton(TMPBtnType button) {
  RequireDevice();
  switch (button) {
    case TMPBtnType::btPlay:
      Play();
      SetButtonStates(false, true, true);
      break;
    case TMPBtnType::btPause:
      PauseOrResume();
      auto_enabled_[0] = can_play_;
      update();
      break;
    case TMPBtnType::btStop:
      Stop();
      SetButtonStates(can_play_, false, false);
      break;
  }
}

int TMediaPlayer::ButtonAt(int x) const {
  return PlayerButtonAt(width(), x);
}

void TMediaPlayer::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  const int index = ButtonAt(event->position().toPoint().x());
  pressed_button_ = ButtonEnabled(static_cast<TMPBtnType>(index)) ? index : -1;
  update();
}

void TMediaPlayer::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const int pressed = pressed_button_;
  pressed_button_ = -1;
  update();
  if (pressed >= 0 && rect().contains(event->position().toPoint()) &&
      ButtonAt(event->position().toPoint().x()) == pressed)
    ClickButton(static_cast<TMPBtnType>(pressed));
}

// Arrows move the focus among the buttons; the space bar (and Enter) runs the
// focused one whatever its automatic state.
void TMediaPlayer::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      focused_button_ = std::max(0, focused_button_ - 1);
      AnnounceFocusedButton();
      update();
      break;
    case Qt::Key_Right:
      focused_button_ = std::min(kPlayerButtonCount - 1, focused_button_ + 1);
      AnnounceFocusedButton();
      update();
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      PressButton(static_cast<TMPBtnType>(focused_button_));
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void TMediaPlayer::AnnounceFocusedButton() {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(this, QAccessible::Focus);
  event.setChild(focused_button_);
  QAccessible::updateAccessibility(&event);
}

void TMediaPlayer::paintEvent(QPaintEvent*) {
  PlayerButtonsLook look;
  for (int i = 0; i < kPlayerButtonCount; ++i)
    look.enabled[static_cast<std::size_t>(i)] = ButtonEnabled(static_cast<TMPBtnType>(i));
  look.pressed = pressed_button_;
  look.focused = hasFocus() ? focused_button_ : -1;
  QPainter painter(this);
  PaintPlayerButtons(painter, rect(), look);
}

}  // namespace platform
