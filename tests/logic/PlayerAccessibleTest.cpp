// The media player control as assistive technology reads it, in process:
// a group of three push buttons that follow the control's state and focus,
// found where they lie, and a press that runs a button as the space bar does.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <cstdint>

#include "support/ProgramHarness.h"

namespace {

class PlayerAccessibleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string song = program_.AddMedia("song.wav", 5000);
    program_.Start();  // no list yet: the first start shows its box
    program_.boxes.clear();
    player_ = program_.Form().MediaPlayer1;
    player_->SetEnabled(true);
    player_->SetFileName(song);
    player_->Open();
    player_->Play();  // the program's own Play: only the Play button stays enabled
    program_.Settle();
    program_.media->log.clear();
    control_ = QAccessible::queryAccessibleInterface(player_);
    ASSERT_NE(control_, nullptr);
  }
  QAccessibleInterface* Button(int index) const { return control_->child(index); }
  void Key(Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(player_, &event);
  }

  ProgramHarness program_;
  platform::TMediaPlayer* player_ = nullptr;
  QAccessibleInterface* control_ = nullptr;
};

TEST_F(PlayerAccessibleTest, ThreeButtonsFollowTheControlsStateAndPlace) {
  EXPECT_EQ(control_->text(QAccessible::Name), "Player");
  ASSERT_EQ(control_->childCount(), 3);
  const char* const names[] = {"Play", "Pause", "Stop"};
  // Stop keeps the place, so its description says so.
  const char* const descriptions[] = {"Play the file from where it stands",
                                      "Pause the file, or resume it",
                                      "Stop the file where it stands"};
  const bool enabled[] = {true, false, false};
  for (int i = 0; i < 3; ++i) {
    QAccessibleInterface* button = Button(i);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::PushButton);
    EXPECT_EQ(button->text(QAccessible::Name), names[i]);
    EXPECT_EQ(button->text(QAccessible::Description).toStdString(), descriptions[i]);
    EXPECT_EQ(button->parent(), control_);
    EXPECT_EQ(control_->indexOfChild(button), i);
    EXPECT_EQ(button->state().disabled, !enabled[i]) << names[i];
    EXPECT_TRUE(button->actionInterface()) << names[i];
    const QPoint centre = button->rect().center();
    EXPECT_EQ(control_->childAt(centre.x(), centre.y()), button) << names[i];
  }
  player_->SetEnabled(false);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Button(i)->state().disabled) << names[i];
}

TEST_F(PlayerAccessibleTest, TheFocusedButtonIsTheOneTheArrowsChose) {
  program_.Form().show();
  QApplication::setActiveWindow(&program_.Form());
  player_->setFocus();
  program_.Settle();
  ASSERT_TRUE(player_->hasFocus());
  EXPECT_TRUE(Button(0)->state().focused);
  Key(Qt::Key_Right);
  EXPECT_FALSE(Button(0)->state().focused);
  EXPECT_TRUE(Button(1)->state().focused);
  EXPECT_EQ(control_->focusChild(), Button(1));
}

// A disabled button (Pause, while today's song plays) still runs on a press,
// as the space bar runs it; a disabled control runs nothing.
TEST_F(PlayerAccessibleTest, APressRunsTheButtonAsTheSpaceBarDoes) {
  const QString press = QAccessibleActionInterface::pressAction();
  ASSERT_TRUE(Button(1)->state().disabled);
  EXPECT_EQ(Button(1)->actionInterface()->actionNames(), QStringList{press});
  Button(1)->actionInterface()->doAction(press);
  EXPECT_EQ(program_.media->log, std::vector<std::string>{"pause"});
  EXPECT_EQ(player_->Mode(), 5);
  player_->SetEnabled(false);
  program_.media->log.clear();
  Button(0)->actionInterface()->doAction(press);
  EXPECT_TRUE(program_.media->log.empty());
}

// Stop, pressed as a screen reader presses it, does what its description
// says: the file stops where it stands, and does not go back to its start.
TEST_F(PlayerAccessibleTest, StopKeepsThePlaceAsItsDescriptionSays) {
  program_.media->Advance(1500);
  const std::int64_t place = player_->Position();
  ASSERT_GT(place, 0);
  Button(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(player_->Mode(), 1);
  EXPECT_EQ(player_->Position(), place);
  EXPECT_EQ(Button(2)->text(QAccessible::Description).toStdString(),
            "Stop the file where it stands");
}

}  // namespace
