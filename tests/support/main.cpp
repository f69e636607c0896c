// The test programs' entry: one application object for the whole run, on
// Qt's offscreen platform unless a display was given on purpose, with the
// production services in force.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/runtime/ProductionServices.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  QApplication app(argc, argv);
  // The real services, as the program's runtime puts them in force; each test
  // swaps what it needs.
  platform::services() = platform::ProductionServices();
  return RUN_ALL_TESTS();
}
