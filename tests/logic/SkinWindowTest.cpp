// The skinned window: its size and shape, which spots drag it, and the
// minimise button.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTabBar>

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

// The notebook is a control like the others: a press on a bare spot of a
// page, or on the row of tabs beside the tabs, stays with it.
TEST(SkinWindow, PressesOnTheNotebookDoNotDragTheWindow) {
  ProgramHarness program;
  program.Start();
  TForm1& form = program.Form();
  form.show();
  program.Click(form.SpeedButton1);
  const QPoint notebook = form.TabbedNotebook1->pos();
  const QPoint beside_tabs =
      notebook + QPoint(form.TabbedNotebook1->tabBar()->width() + 20, 8);  // tab row, no tab
  const QPoint bare_page = notebook + QPoint(4 + 200, 24 + 100);           // Setup page, no control
  for (int page = 0; page < form.TabbedNotebook1->count(); ++page) {
    form.TabbedNotebook1->setCurrentIndex(page);
    for (const QPoint spot : {beside_tabs, bare_page}) {
      QWidget* target = form.childAt(spot);
      ASSERT_NE(target, nullptr);
      form.move(100, 100);
      SendMouse(target, QEvent::MouseButtonPress, target->mapFrom(&form, spot), Qt::LeftButton);
      SendMouse(&form, QEvent::MouseMove, spot + QPoint(30, 40), Qt::LeftButton);
      SendMouse(&form, QEvent::MouseButtonRelease, spot + QPoint(30, 40), Qt::NoButton);
      EXPECT_EQ(form.pos(), QPoint(100, 100))
          << "page " << page << " at " << spot.x() << "," << spot.y() << ": "
          << target->metaObject()->className();
    }
  }
}

TEST(SkinWindow, MinimiseButtonMinimisesTheProgram) {
  ProgramHarness program;
  program.Start();
  program.Form().show();
  program.Click(program.Form().Button4);
  EXPECT_TRUE(program.Form().isMinimized());
}

}  // namespace
