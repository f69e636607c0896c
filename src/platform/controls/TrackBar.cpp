// The track bar control on a Qt slider.
#include "platform/controls/TrackBar.h"

#include <QKeyEvent>
#include <algorithm>

namespace platform {

TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Vertical, parent) {
  setInvertedAppearance(true);  // minimum at the top
  setInvertedControls(true);
  setTickPosition(QSlider::NoTicks);
  setSingleStep(1);
  setPageStep(2);
  ShowModel();
  connect(this, &QSlider::valueChanged, this, [this] { UserScrolled(); });
  // The end of a drag is a scroll notice of its own, even where nothing moved.
  connect(this, &QSlider::sliderReleased, this, [this] { UserScrolled(); });
}

void TTrackBar::ShowModel() {
  showing_ = true;
  setRange(min_, max_);
  setValue(position_);
  showing_ = false;
}

void TTrackBar::SetMax(int max) {
  if (max < min_) return;
  max_ = max;
  const bool moved = position_ > max_;
  if (moved) position_ = max_;
  ShowModel();
  if (moved && OnChange) OnChange(this);
}

void TTrackBar::SetPosition(int position) {
  position = std::clamp(position, min_, max_);
  if (position == position_) return;
  position_ = position;
  ShowModel();
  if (OnChange) OnChange(this);
}

// Qt's inverted controls, which put Down and Up right for a bar whose
// minimum lies at the top, turn Left and Right round; here Right moves on,
// a line, or with Shift a page.
void TTrackBar::keyPressEvent(QKeyEvent* event) {
  const bool page = event->modifiers().testFlag(Qt::ShiftModifier);
  if (event->key() == Qt::Key_Right) {
    triggerAction(page ? SliderPageStepAdd : SliderSingleStepAdd);
  } else if (event->key() == Qt::Key_Left) {
    triggerAction(page ? SliderPageStepSub : SliderSingleStepSub);
  } else {
    QSlider::keyPressEvent(event);
  }
}

// Every scroll notice of the user: the position is read back from the
// widget, then OnChange runs, whether or not the position changed.
void TTrackBar::UserScrolled() {
  if (showing_) return;
  position_ = value();
  Fire(OnChange, this);
}

}  // namespace platform
