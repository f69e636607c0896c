// The check box control on a Qt check box.
#include "platform/controls/CheckBox.h"

#include <QSignalBlocker>

#include "platform/controls/Keys.h"
#include "platform/core/QtText.h"

namespace platform {

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) {
  // `toggled` comes with every turn the user makes: the mouse, the space bar,
  // and an assistive technology's Toggle action, which turns the box without
  // a click. SetChecked's own turn is silenced.
  connect(this, &QCheckBox::toggled, this, [this] { Fire(OnClick, this); });
}

void TCheckBox::SetChecked(bool checked) {
  QSignalBlocker quiet(this);
  setChecked(checked);
}

void TCheckBox::SetCaption(const std::string& caption) {
  setText(TextFromBytes(caption));
}

void TCheckBox::keyPressEvent(QKeyEvent* event) {
  if (!HandleButtonKey(*this, *event)) QCheckBox::keyPressEvent(event);
}

}  // namespace platform
