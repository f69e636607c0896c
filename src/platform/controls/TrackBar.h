// A track bar: the vertical seek bar, whose model is kept apart from the
// widget so the program's own changes raise its event at once.
#pragma once

#include <QSlider>

#include "platform/controls/Control.h"

namespace platform {

// A vertical seek bar with its minimum at the top: Down and Right move it on,
// Up and Left back. OnChange runs inside the
// call that changed it; every scroll notice of the user raises it.
class TTrackBar : public QSlider, public TObject {
  Q_OBJECT
 public:
  explicit TTrackBar(QWidget* parent);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetMax(int max);
  void SetPosition(int position);
  // How far an arrow key moves it, and a page key or a click beside the handle.
  void SetLineSize(int size) { setSingleStep(size); }
  void SetPageSize(int size) { setPageStep(size); }
  TNotifyEvent OnChange;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowModel();
  void UserScrolled();

  int min_ = 0;
  int max_ = 10;
  int position_ = 0;
  bool showing_ = false;
};

}  // namespace platform
