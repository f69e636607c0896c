// The test programs' entry: one application object for the whole run, on
// X11 when a display was given, else on Qt's offscreen platform, with the
// production services in force.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/core/Display.h"
#include "platform/runtime/ProductionServices.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // With a display, on X11 as the program's runtime chooses; without, offscreen.
  if (!std::getenv("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", platform::CurrentDisplay().window_on_x11 ? "xcb" : "offscreen", 1);
  QApplication app(argc, argv);
  // The real services, as the program's runtime puts them in force; each test
  // swaps what it needs.
  platform::services() = platform::ProductionServices();
  return RUN_ALL_TESTS();
}
