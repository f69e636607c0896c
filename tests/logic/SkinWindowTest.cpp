// The skinned window: its size and shape, which spots drag it, and the
// minimise button.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include "support/ProgramHarness.h"

namespace {

void SendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
  const QPointF global = target->mapToGlobal(QPointF(local));
  QMouseEvent event(type, QPointF(local), global, Qt::LeftButton, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &event);
}

TEST(SkinWindow, TakesThePicturesSizeAndShape) {
  ProgramHarness program;
  program.Start();
  TForm1& form = program.Form();
  EXPECT_EQ(form.size(), QSize(488, 356));
  const QRegion mask = form.mask();
  EXPECT_FALSE(mask.contains(QPoint(0, 0)));
  EXPECT_FALSE(mask.contains(QPoint(0, 200)));
  EXPECT_FALSE(mask.contains(QPoint(1, 328)));
  EXPECT_FALSE(mask.contains(QPoint(200, 355)));
  EXPECT_TRUE(mask.contains(QPoint(1, 200)));
  EXPECT_TRUE(mask.contains(QPoint(486, 200)));
  EXPECT_TRUE(mask.contains(QPoint(6, 0)));
  EXPECT_FALSE(mask.contains(QPoint(5, 0)));
}

TEST(SkinWindow, BareSkinAndTheStatusLineDragTheWindowControlsDoNot) {
  ProgramHarness program;
  program.Start();
  TForm1& form = program.Form();
  // The picture and the status line let the press through to the form itself.
  EXPECT_EQ(form.childAt(150, 12), nullptr) << "Label1";
  EXPECT_EQ(form.childAt(40, 50), nullptr) << "bare skin";
  for (QPoint control : {QPoint(100, 150), QPoint(420, 250), QPoint(420, 100), QPoint(200, 10),
                         QPoint(395, 150), QPoint(477, 24)})
    EXPECT_NE(form.childAt(control), nullptr) << control.x() << "," << control.y();

  form.move(100, 100);
  SendMouse(&form, QEvent::MouseButtonPress, QPoint(150, 12), Qt::LeftButton);
  SendMouse(&form, QEvent::MouseMove, QPoint(180, 52), Qt::LeftButton);
  SendMouse(&form, QEvent::MouseButtonRelease, QPoint(180, 52), Qt::NoButton);
  EXPECT_EQ(form.pos(), QPoint(130, 140));

  // A press on a panel stays with the panel.
  form.move(100, 100);
  SendMouse(form.Panel1, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
  SendMouse(&form, QEvent::MouseMove, QPoint(300, 300), Qt::LeftButton);
  EXPECT_EQ(form.pos(), QPoint(100, 100));
}

TEST(SkinWindow, MinimiseButtonMinimisesTheProgram) {
  ProgramHarness program;
  program.Start();
  program.Form().show();
  program.Click(program.Form().Button4);
  EXPECT_TRUE(program.Form().isMinimized());
}

}  // namespace
