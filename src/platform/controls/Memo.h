// A memo: a text of lines that the user can edit, read by the program as bytes.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/controls/Control.h"

namespace platform {

// A text of lines. Reading a missing line gives empty text; setting line i
// adds empty lines first where the memo has fewer. Qt's document is the one
// source of what the memo holds, however it was set or edited; the bytes last
// set are kept beside it only so that a line which is not UTF-8 (a list
// entry) reads back as it was set while the memo still shows it there.
class TMemo : public QPlainTextEdit, public TObject {
  Q_OBJECT
 public:
  explicit TMemo(QWidget* parent);
  std::vector<std::string> Lines() const;
  int LineCount() const { return static_cast<int>(Lines().size()); }
  std::string Line(int index) const;
  void SetLine(int index, const std::string& text);
  void SetLines(std::vector<std::string> lines);
  // Every line followed by CR LF.
  std::string Text() const;
  TNotifyEvent OnDblClick;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QStringList ShownLines() const;

  std::vector<std::string> set_lines_;
};

}  // namespace platform
