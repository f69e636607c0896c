// The check box control on a Qt check box.
#include "platform/controls/CheckBox.h"

#include <QSignalBlocker>

#include "platform/core/QtText.h"

namespace platform {

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) {
  // `clicked` comes only from the user (mouse, space bar, assistive
  // technology), never from SetChecked.
  connect(this, &QCheckBox::clicked, this, [this] { Fire(OnClick, this); });
}

void TCheckBox::SetChecked(bool checked) {
  QSignalBlocker quiet(this);
  setChecked(checked);
}

void TCheckBox::SetCaption(const std::string& caption) {
  setText(TextFromBytes(caption));
}

}  // namespace platform
