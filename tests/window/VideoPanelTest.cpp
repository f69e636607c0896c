// Video in the panel on a real X display: the list click lends the panel's
// native window to the media device, and the panel paints what a device draws
// for it until the file is closed.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <memory>
#include <vector>

#include "support/ProgramHarness.h"

namespace {

// A picture of one colour, as a device draws it for `area`.
platform::VideoFrame FrameOf(const platform::VideoArea& area, QRgb colour) {
  auto pixels = std::make_shared<std::vector<QRgb>>(
      static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height), colour);
  platform::VideoFrame frame;
  frame.width = area.width;
  frame.height = area.height;
  frame.stride = area.width * 4;
  frame.pixels = std::shared_ptr<const unsigned char>(
      pixels, reinterpret_cast<const unsigned char*>(pixels->data()));
  return frame;
}

// The panel as it shows on the screen, pixel for pixel.
QImage Shown(platform::TPanel* panel) {
  return panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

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

  // Before any click the video would open a window of its own.
  ASSERT_TRUE(program.media->Current()->Area().Empty());
  const QImage face = Shown(form.Panel1);
  TListBox* list = form.ListBox1;
  auto click = [&](int entry) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(entry)).center());
    program.Settle();
    ASSERT_TRUE(program.boxes.empty()) << program.boxes[0].text;
  };
  click(1);
  ASSERT_EQ(program.media->Current()->Path(), video);
  const platform::VideoArea area = program.media->Current()->Area();
  const qreal scale = form.Panel1->devicePixelRatioF();
  EXPECT_EQ(area.width, qRound(form.Panel1->width() * scale));
  EXPECT_EQ(area.height, qRound(form.Panel1->height() * scale));
  EXPECT_NE(area.window, 0u);
  EXPECT_EQ(area.window, static_cast<std::uintptr_t>(form.Panel1->winId()));

  // What the device draws fills the panel.
  constexpr QRgb kDrawn = 0xff2080c0;
  program.media->Current()->Draw(FrameOf(area, kDrawn));
  program.Settle();
  const QImage drawn = Shown(form.Panel1);
  EXPECT_EQ(drawn.pixel(0, 0), kDrawn);
  EXPECT_EQ(drawn.pixel(drawn.width() - 1, drawn.height() - 1), kDrawn);

  // A song in its place closes the video: the panel shows its own face again.
  click(0);
  ASSERT_EQ(program.media->Current()->Path(), sound);
  EXPECT_EQ(Shown(form.Panel1), face);
}

}  // namespace
