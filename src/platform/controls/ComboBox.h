// A combo box: an edit field with a drop-down list of items.
#pragma once

#include <QComboBox>
#include <string>

#include "platform/controls/Control.h"

namespace platform {

// A combo box with an edit field; OnChange runs for every change of its text
// by the user, an item picked or a keystroke.
class TComboBox : public QComboBox, public TObject {
  Q_OBJECT
 public:
  explicit TComboBox(QWidget* parent);
  std::string Text() const;
  void SetText(const std::string& text);
  void AddItem(const std::string& item);
  TNotifyEvent OnChange;
};

}  // namespace platform
