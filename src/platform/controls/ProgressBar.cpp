// The progress bar control on a Qt progress bar.
#include "platform/controls/ProgressBar.h"

#include <algorithm>

namespace platform {

TProgressBar::TProgressBar(QWidget* parent) : QProgressBar(parent) {
  setRange(0, 100);
  setValue(0);
  setTextVisible(false);
  // A plain level bar: the style's own bar draws a chunk even at 0.
  setStyleSheet(
      "QProgressBar { border: 1px solid #2a3340; background: #1b222c; }"
      "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
      "stop:0 #8fd3ff, stop:1 #2f7fc0); }");
}

void TProgressBar::SetPosition(int position) {
  setValue(std::clamp(position, 0, 100));
}

}  // namespace platform
