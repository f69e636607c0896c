// The memo control on a Qt plain text edit: the lines as bytes, the widget as their view.
#include "platform/controls/Memo.h"

#include <QStringList>
#include <utility>

#include "platform/core/QtText.h"

namespace platform {

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  connect(this, &QPlainTextEdit::textChanged, this, [this] { TakeUserEdit(); });
}

std::string TMemo::Line(int index) const {
  return index >= 0 && index < LineCount() ? lines_[static_cast<std::size_t>(index)]
                                           : std::string();
}

void TMemo::SetLine(int index, const std::string& text) {
  if (index < 0) return;
  if (index >= LineCount()) lines_.resize(static_cast<std::size_t>(index) + 1);
  lines_[static_cast<std::size_t>(index)] = text;
  ShowLines();
}

void TMemo::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  ShowLines();
}

std::string TMemo::Text() const {
  std::string text;
  for (const auto& line : lines_) text += line + "\r\n";
  return text;
}

void TMemo::ShowLines() {
  // The widget shows the lines; the bytes stay in lines_, whatever their encoding.
  QStringList shown;
  for (const auto& line : lines_) shown << TextFromBytes(line);
  showing_ = true;
  setPlainText(shown.join('\n'));
  showing_ = false;
}

void TMemo::TakeUserEdit() {
  if (showing_) return;
  lines_.clear();
  for (const QString& line : toPlainText().split('\n')) lines_.push_back(BytesFromText(line));
}

void TMemo::mouseDoubleClickEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseDoubleClickEvent(event);
  Fire(OnDblClick, this);
}

}  // namespace platform
