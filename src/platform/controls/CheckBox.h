// A check box: a switch with its caption beside it.
#pragma once

#include <QCheckBox>
#include <string>

#include "platform/controls/Control.h"

namespace platform {

// OnClick runs when the user turns the switch (by any means, a screen
// reader's Toggle among them), not when the program sets it.
class TCheckBox : public QCheckBox, public TObject {
  Q_OBJECT
 public:
  explicit TCheckBox(QWidget* parent);
  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked);
  void SetCaption(const std::string& caption);
  TNotifyEvent OnClick;

 protected:
  void keyPressEvent(QKeyEvent* event) override;  // Space and Enter turn it
};

}  // namespace platform
