// The spin edit control on a Qt spin box.
#include "platform/controls/SpinEdit.h"

#include <QSignalBlocker>

namespace platform {

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent) {
  // Typing "45" passes through "4"; only a settled value is news.
  setKeyboardTracking(false);
  connect(this, &QSpinBox::valueChanged, this, [this](int now) {
    if (now == told_value_) return;
    told_value_ = now;
    Fire(OnChange, this);
  });
}

void TSpinEdit::SetValue(int value) {
  QSignalBlocker quiet(this);
  setValue(value);
  told_value_ = this->value();
}

void TSpinEdit::SetBounds(int minimum, int maximum, int step) {
  QSignalBlocker quiet(this);
  setRange(minimum, maximum);
  setSingleStep(step);
  told_value_ = value();
}

}  // namespace platform
