// Video in the panel on a real X display, where the panel has a native
// window of its own: the list click hands that window to the media device.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>

#include "support/ProgramHarness.h"

namespace {

TEST(VideoPanel, AClickedVideoEntryShowsInThePanel) {
  if (QGuiApplication::platformName() != "xcb")
    GTEST_SKIP() << "needs an X display (the test command starts Xvfb)";
  ProgramHarness program;
  const std::string sound = program.AddMedia("a.wav", 3000);
  const std::string video = program.AddMedia("c.avi", 3000);
  program.media->files[video].has_video = true;
  program.Start();
  TForm1& form = program.Form();
  form.show();
  program.picks = {{sound, video}};
  program.Click(form.SpeedButton15);
  program.boxes.clear();

  // Before any click the video sink would open a window of its own.
  ASSERT_EQ(program.media->Current()->VideoWindow(), 0u);
  TListBox* list = form.ListBox1;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(1)).center());
  program.Settle();
  ASSERT_TRUE(program.boxes.empty()) << program.boxes[0].text;
  ASSERT_EQ(program.media->Current()->Path(), video);
  const std::uintptr_t panel = form.Panel1->NativeWindow();
  EXPECT_NE(panel, 0u);
  EXPECT_EQ(program.media->Current()->VideoWindow(), panel);
}

}  // namespace
