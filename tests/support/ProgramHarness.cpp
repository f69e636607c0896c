// The harness's set-up and tear-down, and its ways of driving the form.
#include "support/ProgramHarness.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <fstream>

#include "app/Mainform.h"
#include "platform/controls/EventLoopTimer.h"
#include "platform/runtime/ProductionServices.h"

namespace {

// Presses Enter in the active modal box once it has become the active window
// (or after a generous wait, should the platform never make it active).
void AnswerBoxWithEnter() {
  // The function returns at once; the modal box shown after it blocks in an event loop of its own,
  // and this timer ticks inside that loop to end it.
  auto* poll = new QTimer(QCoreApplication::instance());  // deleted once it has answered
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, deadline = QDeadlineTimer(10000)] {
    QWidget* box = QApplication::activeModalWidget();
    // While no modal box is up the poll goes on, even past the 10 s. The deadline only lifts the
    // demand that the box be the active window.
    if (!box || (!box->isActiveWindow() && !deadline.hasExpired())) return;
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : box;
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(target, &key);
    }
    // deleteLater waits for the event loop, so the timer is stopped first and cannot tick again
    // and answer a second box.
    poll->stop();
    poll->deleteLater();
  });
  poll->start();
}

// Noon on the day of `weekday` (1 = Sunday) in the week of Sunday 2026-12-13.
std::time_t NoonOfWeekday(int weekday) {
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 11;
  // Weekday 1 gives the 13th, 2 the 14th and 7 the 19th.
  local.tm_mday = 12 + weekday;
  local.tm_hour = 12;
  // -1 lets mktime work out summer time itself, so the hour stays noon on the local clock.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

// The unit's variables as a fresh process has them.
void ResetUnitState() {
  // These are globals that outlive a harness: without the reset a second test in the same process
  // would start with what the first one left.
  FileCount = 1;
  NextIndex = 1;
  Looping = false;
  PositionGuard = true;
  VolumePercent = 0;
  MuteNext = true;
}

}  // namespace

// The services are copied before any is replaced, for the destructor to put back. The replacements
// hold this harness by address, so they must not be called once it is gone.
ProgramHarness::ProgramHarness() : saved_(platform::services()) {
  WriteFile("aubade", "");
  auto& s = platform::services();
  s.program_path = [this] { return folder_ + "aubade"; };
  s.current_dir = [this] { return start_dir ? *start_dir : folder_.substr(0, folder_.size() - 1); };
  // Read anew at each call, so a test can change `weekday` or `now` while the program runs.
  s.today = [this] { return platform::LocalDateOf(now ? *now : NoonOfWeekday(weekday)); };
  s.message_box = [this](const platform::MessageBoxRequest& request) {
    Box box{request.text, request.caption, request.icon == platform::BoxIcon::Error};
    // The box is recorded before on_box runs, and on_box gets the local copy, which stays valid
    // even if the handler brings up more boxes and `boxes` grows.
    boxes.push_back(box);
    if (on_box) on_box(box);
    if (modal_boxes) {
      // Must come before the real box, whose call does not return until it is answered.
      AnswerBoxWithEnter();
      platform::ProductionServices().message_box(request);
    }
  };
  s.open_files =
      [this](const platform::OpenFilesRequest& request) -> std::optional<std::vector<std::string>> {
    dialogs.push_back(request);
    // No pick left and an empty pick both count as a cancelled dialog: with picks {{"a"}, {}} the
    // first dialog yields "a", the second and later ones nothing.
    if (picks.empty()) return std::nullopt;
    auto answer = picks.front();
    picks.erase(picks.begin());
    if (answer.empty()) return std::nullopt;
    return answer;
  };
  s.new_media_device = platform::ScriptedDeviceFactory(media);
  s.open_mixer = platform::ScriptedMixerFactory(mixer);
  s.autostart_dir = [this] { return folder_ + "autostart"; };
  s.system_autostart_dirs = [this] { return std::vector<std::string>{folder_ + "xdg/autostart"}; };
  s.user_data_dir = [this] { return folder_ + "data/aubade"; };
  s.user_config_dir = [this] { return folder_ + "config/aubade"; };
  s.installed_data_dir = [] { return std::string(); };  // a copy in a folder of its own
  s.monotonic_ms = [this] { return media->clock_ms; };
  s.new_timer = timers_.Factory();
  s.publish_media_controls = [this](platform::PlayerRemote& published) { remote = &published; };
  s.start_arguments = [this] { return arguments; };
  s.claim_session_player = [this](const std::vector<std::string>& uris,
                                  platform::SessionPlayerCalls calls) {
    claims.push_back(uris);
    // The calls are kept only when this start becomes the player; on a hand-over session_player
    // stays as it was.
    if (!player_running) session_player = std::move(calls);
    return player_running;
  };
  s.start_return_watch = [this](const std::string& watcher) { watch_starts.push_back(watcher); };
  s.stop_return_watch = [this] { ++watch_stops; };
  ResetUnitState();
}

ProgramHarness::~ProgramHarness() {
  // The form and the unit go while the test's services are still in place; only then do the saved
  // ones return.
  Finish();
  platform::services() = saved_;
}

void ProgramHarness::Finish() {
  if (finished_) return;
  // Set first, so that the destructor's call does nothing after a test has called Finish itself.
  finished_ = true;
  if (application_) application_->DestroyForms();
  Form1 = nullptr;
  application_.reset();
  MainformFinish();
  Settle();
}

std::string ProgramHarness::WriteFile(const std::string& name, const std::string& bytes) const {
  // "/tmp/x" is taken as it stands, "list.txt" goes into the program folder. Folders within the
  // name must exist already.
  const std::string path = name.rfind('/', 0) == 0 ? name : folder_ + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string ProgramHarness::AddMedia(const std::string& name, std::int64_t length_ms) {
  const std::string path = WriteFile(name, "media");
  // The device looks files up by this exact path; the bytes on disk are never decoded.
  media->files[path].length_ms = length_ms;
  return path;
}

void ProgramHarness::Start() {
  application_ = std::make_unique<platform::TApplication>();
  MainformStartup();
  if (HandedToSessionPlayer()) {
    // No form is made on this way out, so Form() must not be used after it.
    handed_over = true;
    return;
  }
  platform::Application->Initialize();
  platform::Application->CreateForm(Form1);
}

void ProgramHarness::Settle() {
  // Handling one event may queue another, such as a report whose handler causes the next; the
  // rounds follow a short chain without waiting.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void ProgramHarness::AdvanceMs(std::int64_t ms) {
  media->Advance(ms);
  Settle();
}

void ProgramHarness::Tick() {
  timers_.TickRunning();
  Settle();
}

// The stall watch keeps time by the monotonic clock: with real ticks it must
// be the real one too.
void ProgramHarness::UseRealTimers() {
  // Only timers made from here on are real; those made before still wait for Tick.
  platform::services().new_timer = platform::NewEventLoopTimer;
  platform::services().monotonic_ms = platform::ProductionServices().monotonic_ms;
}

void ProgramHarness::Click(TObject* control) {
  if (auto* speed = dynamic_cast<platform::TSpeedButton*>(control))
    speed->click();
  else if (auto* button = dynamic_cast<platform::TButton*>(control))
    button->click();
  Settle();
}
