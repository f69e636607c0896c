// A progress bar: a plain level bar from 0 to 100.
#pragma once

#include <QProgressBar>

#include "platform/controls/Control.h"

namespace platform {

class TProgressBar : public QProgressBar, public TObject {
  Q_OBJECT
 public:
  explicit TProgressBar(QWidget* parent);
  int Position() const { return value(); }
  void SetPosition(int position);
};

}  // namespace platform
