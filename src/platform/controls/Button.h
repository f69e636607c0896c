// A push button with a click event.
#pragma once

#include <QPushButton>

#include "platform/controls/Control.h"

namespace platform {

class TButton : public QPushButton, public TObject {
  Q_OBJECT
 public:
  explicit TButton(QWidget* parent);
  TNotifyEvent OnClick;
};

}  // namespace platform
