// A spin edit: a whole number the user types or steps up and down within bounds.
#pragma once

#include <QSpinBox>

#include "platform/controls/Control.h"

namespace platform {

// OnChange runs when the user settles on a new value (a step, or a typed
// number confirmed by Enter or by leaving the field), not when the program sets it.
class TSpinEdit : public QSpinBox, public TObject {
  Q_OBJECT
 public:
  explicit TSpinEdit(QWidget* parent);
  int Value() const { return value(); }
  void SetValue(int value);
  void SetBounds(int minimum, int maximum, int step);
  TNotifyEvent OnChange;

 private:
  int told_value_ = 0;  // the value OnChange last reported or the program set
};

}  // namespace platform
