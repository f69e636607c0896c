// The player from the keyboard, in process: the order Tab takes through the
// face, the frame that shows the focus, the keys that work wherever the focus
// is, and the focused control's own keys, which come first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "app/Mainform.h"
#include "platform/controls/FocusMark.h"
#include "support/ProgramHarness.h"

namespace {

using platform::DeviceMode;
using platform::MixerComponent;
using platform::MixerControlType;
using platform::ScriptedControl;

constexpr std::uint32_t kFullScale = 65535;
constexpr std::int64_t kSongMs = 120000;

// The control a focused widget belongs to: itself, or the named control it is
// a part of (a notebook's tab row, a spin edit's text field).
std::string ControlName(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    const QString name = widget->objectName();
    if (!name.isEmpty() && !name.startsWith("qt_")) return name.toStdString();
  }
  return "";
}

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_.mixer->controls[{MixerComponent::WaveOut, MixerControlType::Volume}] =
        ScriptedControl{kFullScale, kFullScale / 5 * 2};  // 40 %, whether truncated or rounded
    program_.mixer->controls[{MixerComponent::WaveOut, MixerControlType::Mute}] =
        ScriptedControl{1, 0};
    for (const char* name : {"a.wav", "b.wav"}) files_.push_back(program_.AddMedia(name, kSongMs));
    program_.Start();
    program_.boxes.clear();
    Form().show();
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  }
  TForm1& Form() { return program_.Form(); }
  // Loads the two files through the strip's load button: the first plays.
  void Load() {
    program_.picks.push_back(files_);
    program_.Click(Form().SpeedButton15);
    program_.Settle();
  }
  // A key pressed on the keyboard: it goes to the control with the focus.
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
    program_.Settle();
  }
  std::string Focused() { return ControlName(QApplication::focusWidget()); }
  // The controls Tab (or Shift+Tab) reaches from the one focused now, until
  // it comes round again.
  std::vector<std::string> Walk(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const std::string first = Focused();
    std::vector<std::string> seen{first};
    for (int i = 0; i < 40; ++i) {
      Press(Qt::Key_Tab, modifiers);
      if (Focused() == first) break;
      seen.push_back(Focused());
    }
    return seen;
  }
  DeviceMode Mode() { return program_.media->Current()->Mode(); }
  std::int64_t Position() { return Form().MediaPlayer1->Position(); }

  ProgramHarness program_;
  std::vector<std::string> files_;
};

TEST_F(KeyboardTest, TabWalksTheFaceAsTheEyeReadsIt) {
  Load();
  EXPECT_EQ(Focused(), "ListBox1") << "the play list has the focus first";
  Form().Edit5->setFocus();
  const std::vector<std::string> face = {
      "Edit5",         "ListBox1",      "TrackBar1",     "SpeedButton15", "MediaPlayer1",
      "SpeedButton11", "SpeedButton14", "SpeedButton12", "SpeedButton13", "SpeedButton1",
      "SpeedButton2",  "SpeedButton3",  "Button4",
  };
  EXPECT_EQ(Walk(), face);
  std::vector<std::string> back(face.rbegin(), face.rend() - 1);
  back.insert(back.begin(), "Edit5");
  EXPECT_EQ(Walk(Qt::ShiftModifier), back);

  // The notebook lies over the play list and takes its place: its tabs, then
  // the page's controls.
  const std::vector<std::vector<std::string>> pages = {
      {"TabbedNotebook1", "SpeedButton4", "SpeedButton5"},
      {"TabbedNotebook1", "Button2", "Button3", "WeekIndicator", "Button8", "CheckBox1",
       "SpinEdit1", "CheckBox2", "CheckBox3"},
      {"TabbedNotebook1", "SpeedButton6", "SpeedButton7"},
  };
  program_.Click(Form().SpeedButton1);
  for (int page = 0; page < 3; ++page) {
    Form().TabbedNotebook1->setCurrentIndex(page);
    Form().Edit5->setFocus();
    std::vector<std::string> expected{"Edit5"};
    expected.insert(expected.end(), pages[page].begin(), pages[page].end());
    expected.insert(expected.end(), face.begin() + 2, face.end());
    EXPECT_EQ(Walk(), expected) << "page " << page;
  }

  // Hidden while a page's control has the focus, the notebook hands it back
  // to the play list.
  Form().SpeedButton5->setFocus();
  Form().TabbedNotebook1->setCurrentIndex(0);
  Form().SpeedButton4->setFocus();
  program_.Click(Form().SpeedButton2);
  EXPECT_EQ(Focused(), "ListBox1");
}

TEST_F(KeyboardTest, TheFocusMarkFramesTheFocusedControlAndShowsInItsPixels) {
  Load();
  auto* mark = Form().findChild<platform::FocusMark*>();
  ASSERT_NE(mark, nullptr);
  QWidget* controls[] = {Form().Edit5,         Form().ListBox1,     Form().TrackBar1,
                         Form().SpeedButton15, Form().MediaPlayer1, Form().SpeedButton14,
                         Form().SpeedButton13, Form().SpeedButton3, Form().Button4};
  for (QWidget* control : controls) {
    control->setFocus();
    program_.Settle();
    const QRect place(control->mapTo(&Form(), QPoint(0, 0)), control->size());
    EXPECT_EQ(mark->Marked(), control) << ControlName(control);
    EXPECT_TRUE(mark->isVisible()) << ControlName(control);
    EXPECT_TRUE(mark->geometry().contains(place)) << ControlName(control);
    EXPECT_NE(mark->geometry(), place) << "the frame lies outside the control";
  }

  // The face around the loop button, with and without the focus on it.
  QWidget* loop = Form().SpeedButton11;
  const QRect around =
      QRect(loop->mapTo(&Form(), QPoint(0, 0)), loop->size()).adjusted(-3, -3, 3, 3);
  Form().ListBox1->setFocus();
  program_.Settle();
  const QImage without = Form().grab(around).toImage();
  loop->setFocus();
  program_.Settle();
  const QImage with = Form().grab(around).toImage();
  int changed = 0;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x) changed += with.pixel(x, y) != without.pixel(x, y);
  EXPECT_GE(changed, 2 * (loop->width() + loop->height())) << "a whole frame, not a dot";

  // A window that is not active shows no mark.
  Form().hide();
  program_.Settle();
  EXPECT_FALSE(mark->isVisible());
}

// Each global key, pressed with the focus on the play list, does what its
// button does.
TEST_F(KeyboardTest, KeysWorkWhereverTheFocusIsAsTheirButtonsDo) {
  Load();
  ASSERT_EQ(Focused(), "ListBox1");
  ASSERT_EQ(Mode(), DeviceMode::Playing);

  Press(Qt::Key_Space);
  EXPECT_EQ(Mode(), DeviceMode::Paused);
  EXPECT_EQ(Form().Label1->Caption(), "Paused");
  Press(Qt::Key_Space);
  EXPECT_EQ(Mode(), DeviceMode::Playing);

  struct Seek {
    int key;
    Qt::KeyboardModifiers modifiers;
    std::int64_t moved_ms;
  };
  const Seek seeks[] = {
      {Qt::Key_Right, Qt::NoModifier, 5000},
      {Qt::Key_Right, Qt::ShiftModifier, 30000},
      {Qt::Key_Left, Qt::NoModifier, -5000},
      {Qt::Key_Left, Qt::ShiftModifier, -30000},
  };
  program_.AdvanceMs(40000);
  for (const Seek& seek : seeks) {
    const std::int64_t before = Position();
    Press(seek.key, seek.modifiers);
    EXPECT_EQ(Position() - before, seek.moved_ms) << seek.key << " " << seek.modifiers;
    EXPECT_EQ(Mode(), DeviceMode::Playing) << "a key's seek keeps the play going";
  }

  // From a button, which leaves the arrows and the letters to the form.
  Form().Button4->setFocus();
  struct Step {
    int key;
    int percent_change;
  };
  const Step steps[] = {{Qt::Key_Up, 10},
                        {Qt::Key_Plus, 10},
                        {Qt::Key_Equal, 10},
                        {Qt::Key_Down, -10},
                        {Qt::Key_Minus, -10}};
  for (const Step& step : steps) {
    const int before = VolumePercent;
    const int bar = Form().ProgressBar1->Position();
    Press(step.key);
    EXPECT_EQ(VolumePercent - before, step.percent_change) << step.key;
    EXPECT_NEAR(Form().ProgressBar1->Position() - bar, step.percent_change, 1) << step.key;
  }
  const auto muted = [&] {
    return program_.mixer->controls.at({MixerComponent::WaveOut, MixerControlType::Mute}).value;
  };
  Press(Qt::Key_M);
  EXPECT_EQ(muted(), 1u);
  Press(Qt::Key_M);
  EXPECT_EQ(muted(), 0u);

  const bool looping = Looping;
  Press(Qt::Key_L);
  EXPECT_NE(Looping, looping);
  EXPECT_EQ(Form().Edit10->Text(), Looping ? " Looping... " : " One Off... ");

  Press(Qt::Key_S);
  EXPECT_EQ(Mode(), DeviceMode::Stopped);

  // O and Ctrl+O pick files as the load buttons do; the first plays.
  for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ControlModifier}) {
    program_.picks.push_back({files_[1]});
    Press(Qt::Key_O, modifiers);
    EXPECT_TRUE(program_.picks.empty()) << modifiers;
    EXPECT_EQ(program_.media->Current()->Path(), files_[1]);
    EXPECT_EQ(Mode(), DeviceMode::Playing);
  }

  Press(Qt::Key_Escape);
  EXPECT_TRUE(Form().isMinimized());
  Form().Restore();
  program_.Settle();
  Form().Edit5->setFocus();  // a text field leaves Ctrl+Q to the form too
  Press(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(Form().IsClosed());
}

// The focused control's own keys come first: a text field keeps what it
// types, the play list and the seek bar their arrows, a button or a switch
// Space and Enter; what a control leaves alone is the form's.
TEST_F(KeyboardTest, TheFocusedControlsOwnKeysComeFirst) {
  Load();
  program_.AdvanceMs(40000);
  const int volume = VolumePercent;

  Form().Edit5->setFocus();
  Form().Edit5->SetText("");
  for (const int key : {Qt::Key_S, Qt::Key_Space, Qt::Key_M, Qt::Key_L, Qt::Key_O}) Press(key);
  EXPECT_EQ(Form().Edit5->Text(), "s mlo");
  EXPECT_EQ(Mode(), DeviceMode::Playing);
  Press(Qt::Key_Up);  // a one-line field has no use for it
  EXPECT_EQ(VolumePercent, volume + 10);
  Press(Qt::Key_Down);

  // The play list: Up and Down choose an entry (a click on it), Enter is the
  // double-click, Left and Right still seek.
  Form().ListBox1->setFocus();
  Form().ListBox1->SetItemIndex(0);
  Press(Qt::Key_Down);
  EXPECT_EQ(Form().ListBox1->ItemIndex(), 1);
  EXPECT_EQ(program_.media->Current()->Path(), files_[1]) << "the entry is loaded as a click does";
  EXPECT_EQ(VolumePercent, volume);
  std::int64_t before = Position();
  Press(Qt::Key_Right);
  EXPECT_EQ(Position() - before, 5000);
  Form().Edit4->SetText("3");  // Tuesday chosen in the weekday box
  Press(Qt::Key_Return);
  EXPECT_EQ(Form().Edit2->Text(), files_[1]) << "Enter assigned the entry as a double-click";

  // The seek bar: its arrows move it a step and seek as a drag does (a drag's
  // move and the tick's take turns, so the tick comes between the keys).
  Form().MediaPlayer1->Play();
  program_.Settle();
  Form().TrackBar1->setFocus();
  program_.Tick();
  before = Form().TrackBar1->Position();
  Press(Qt::Key_Down);
  EXPECT_EQ(Form().TrackBar1->Position(), before + kKeySeekMs);
  EXPECT_EQ(Position(), before + kKeySeekMs);
  EXPECT_EQ(Mode(), DeviceMode::Playing);
  program_.Tick();
  Press(Qt::Key_Left);
  EXPECT_EQ(Position(), before);
  EXPECT_EQ(VolumePercent, volume);

  // A speed button and a push button: Space and Enter press them.
  Form().SpeedButton11->setFocus();
  const bool looping = Looping;
  Press(Qt::Key_Space);
  EXPECT_NE(Looping, looping);
  Press(Qt::Key_Return);
  EXPECT_EQ(Looping, looping);
  EXPECT_EQ(Mode(), DeviceMode::Playing) << "Space pressed the button, not Pause";
  for (const Qt::KeyboardModifiers held : {Qt::ControlModifier, Qt::AltModifier}) {
    Press(Qt::Key_Return, held);
    EXPECT_EQ(Looping, looping) << "Enter with " << held << " pressed the button";
  }
  Press(Qt::Key_Up);
  EXPECT_EQ(VolumePercent, volume + 10) << "a button leaves the arrows to the form";
  Press(Qt::Key_Down);

  // The player: the arrows walk its buttons, Space and Enter press the one chosen.
  Form().MediaPlayer1->setFocus();
  Press(Qt::Key_Right);
  EXPECT_EQ(Form().MediaPlayer1->FocusedButton(), 1);
  Press(Qt::Key_Return);
  EXPECT_EQ(Mode(), DeviceMode::Paused);

  // The Setup page: a switch turns with Space and with Enter; the spin edit
  // keeps its arrows and its digits.
  program_.Click(Form().SpeedButton1);
  Form().TabbedNotebook1->setCurrentIndex(1);
  Form().CheckBox2->setFocus();
  const bool fades = Form().CheckBox2->Checked();
  Press(Qt::Key_Return);
  EXPECT_NE(Form().CheckBox2->Checked(), fades);
  Press(Qt::Key_Space);
  EXPECT_EQ(Form().CheckBox2->Checked(), fades);
  Form().SpinEdit1->setFocus();
  const int floor = Form().SpinEdit1->Value();
  Press(Qt::Key_Up);
  EXPECT_EQ(Form().SpinEdit1->Value(), floor + 5);
  EXPECT_EQ(VolumePercent, volume);
}

// Under a layout of another script (Russian) the letter keys type Cyrillic;
// they answer as the Latin letters they carry beside it, found by the key's
// place (its scan code: the kernel's key code plus 8), while a text field
// keeps what the key types.
TEST_F(KeyboardTest, UnderARussianLayoutTheLetterKeysAnswerAsTheirLatinLetters) {
  Load();
  // The key's Qt code (the capital letter), what it types, and its XKB keycode.
  const auto press_russian = [&](char16_t capital, char16_t typed, quint32 keycode) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    const QString text(QChar{typed});
    QKeyEvent press(QEvent::KeyPress, capital, Qt::NoModifier, keycode, typed, 0, text);
    QKeyEvent release(QEvent::KeyRelease, capital, Qt::NoModifier, keycode, typed, 0, text);
    QApplication::sendEvent(focus, &press);
    QApplication::sendEvent(focus, &release);
    program_.Settle();
  };
  const auto muted = [&] {
    return program_.mixer->controls.at({MixerComponent::WaveOut, MixerControlType::Mute}).value;
  };
  press_russian(u'\u042C', u'\u044C', 58);  // the M key types "ь"
  EXPECT_EQ(muted(), 1u);
  const bool looping = Looping;
  press_russian(u'\u0414', u'\u0434', 46);  // L: "д"
  EXPECT_NE(Looping, looping);
  program_.picks.push_back({files_[1]});
  press_russian(u'\u0429', u'\u0449', 32);  // O: "щ"
  EXPECT_TRUE(program_.picks.empty()) << "O did not load";
  press_russian(u'\u042B', u'\u044B', 39);  // S: "ы"
  EXPECT_EQ(Mode(), DeviceMode::Stopped);

  Form().Edit5->setFocus();
  Form().Edit5->SetText("");
  press_russian(u'\u042C', u'\u044C', 58);
  EXPECT_EQ(Form().Edit5->Text(), "\xD1\x8C") << "the title field keeps what it types";
  EXPECT_EQ(muted(), 1u);
}

}  // namespace
