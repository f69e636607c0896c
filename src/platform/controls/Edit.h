// An edit: a one-line text field whose text the program reads as bytes.
#pragma once

#include <QLineEdit>
#include <functional>
#include <string>

#include "platform/controls/Control.h"

namespace platform {

// A one-line text field. Qt's text is the one source of what it holds, set
// through SetText or Qt's own setText, or typed; the bytes last set are kept
// beside it only so that text which is not UTF-8 (a file name) reads back as
// it was set while the field still shows it.
class TEdit : public QLineEdit, public TObject {
  Q_OBJECT
 public:
  explicit TEdit(QWidget* parent);
  std::string Text() const;
  // Writes the text only when it differs, so the cursor stays where it is.
  void SetText(const std::string& text);
  void SetFlat(bool flat);
  std::function<void(TObject* sender, int x, int y)> OnMouseMove;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  std::string set_bytes_;
};

}  // namespace platform
