// A push button with a click event.
#pragma once

#include <QPushButton>

#include "platform/controls/Control.h"

namespace platform {

// A push button; Space and Enter press it.
class TButton : public QPushButton, public TObject {
  Q_OBJECT
 public:
  explicit TButton(QWidget* parent);
  TNotifyEvent OnClick;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace platform
