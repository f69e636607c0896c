// A memo: a text of lines, kept as bytes, that the user can edit.
#pragma once

#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "platform/controls/Control.h"

namespace platform {

// A text of lines. Reading a missing line gives empty text; setting line i
// adds empty lines first where the memo has fewer.
class TMemo : public QPlainTextEdit, public TObject {
  Q_OBJECT
 public:
  explicit TMemo(QWidget* parent);
  const std::vector<std::string>& Lines() const { return lines_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  std::string Line(int index) const;
  void SetLine(int index, const std::string& text);
  void SetLines(std::vector<std::string> lines);
  // Every line followed by CR LF.
  std::string Text() const;
  TNotifyEvent OnDblClick;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void ShowLines();
  void TakeUserEdit();

  std::vector<std::string> lines_;
  bool showing_ = false;
};

}  // namespace platform
