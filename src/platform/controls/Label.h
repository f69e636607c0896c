// A label: a transparent text that sizes itself to its caption.
#pragma once

#include <QLabel>
#include <string>

#include "platform/controls/Control.h"

namespace platform {

// A transparent text that sizes itself to its caption.
class TLabel : public QLabel, public TObject {
  Q_OBJECT
 public:
  explicit TLabel(QWidget* parent);
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

 private:
  std::string caption_;
};

}  // namespace platform
