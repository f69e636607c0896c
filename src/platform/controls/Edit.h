// An edit: a one-line text field that keeps its text as bytes.
#pragma once

#include <QLineEdit>
#include <functional>
#include <string>

#include "platform/controls/Control.h"

namespace platform {

// A one-line text field; its text is written only when it differs.
class TEdit : public QLineEdit, public TObject {
  Q_OBJECT
 public:
  explicit TEdit(QWidget* parent);
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  void SetFlat(bool flat);
  std::function<void(TObject* sender, int x, int y)> OnMouseMove;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  std::string text_;
};

}  // namespace platform
