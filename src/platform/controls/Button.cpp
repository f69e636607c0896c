// The push button control on a Qt push button.
#include "platform/controls/Button.h"

#include "platform/controls/Keys.h"

namespace platform {

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  connect(this, &QPushButton::clicked, this, [this] { Fire(OnClick, this); });
}

void TButton::keyPressEvent(QKeyEvent* event) {
  if (!HandleButtonKey(*this, *event)) QPushButton::keyPressEvent(event);
}

}  // namespace platform
