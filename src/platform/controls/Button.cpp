// The push button control on a Qt push button.
#include "platform/controls/Button.h"

namespace platform {

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  connect(this, &QPushButton::clicked, this, [this] { Fire(OnClick, this); });
}

}  // namespace platform
