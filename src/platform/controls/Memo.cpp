// The memo control on a Qt plain text edit: the document holds the lines, and
// the bytes last set stand in for the lines that still show them.
#include "platform/controls/Memo.h"

#include <QTextBlock>
#include <QTextDocument>
#include <utility>

#include "platform/core/QtText.h"

namespace platform {

namespace {

QString Shown(const std::vector<std::string>& lines) {
  QStringList shown;
  for (const std::string& line : lines) shown << TextFromBytes(line);
  return shown.join('\n');
}

}  // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setTabChangesFocus(true);  // a memo holds no tabs; Tab goes on to the next control
}

// The document's lines as they stand (a block's own text, which keeps the
// characters the plain text export would change, a no-break space among them).
QStringList TMemo::ShownLines() const {
  QStringList lines;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
    lines << block.text();
  return lines;
}

std::vector<std::string> TMemo::Lines() const {
  const QStringList shown = ShownLines();
  // Untouched since they were set: the lines as set, an empty memo's none among them.
  if (shown.join('\n') == Shown(set_lines_)) return set_lines_;
  std::vector<std::string> lines;
  for (int i = 0; i < shown.size(); ++i) {
    const auto at = static_cast<std::size_t>(i);
    const bool kept = at < set_lines_.size() && TextFromBytes(set_lines_[at]) == shown[i];
    lines.push_back(kept ? set_lines_[at] : BytesFromText(shown[i]));
  }
  return lines;
}

std::string TMemo::Line(int index) const {
  const std::vector<std::string> lines = Lines();
  return index >= 0 && index < static_cast<int>(lines.size())
             ? lines[static_cast<std::size_t>(index)]
             : std::string();
}

void TMemo::SetLine(int index, const std::string& text) {
  if (index < 0) return;
  std::vector<std::string> lines = Lines();
  if (index >= static_cast<int>(lines.size())) lines.resize(static_cast<std::size_t>(index) + 1);
  lines[static_cast<std::size_t>(index)] = text;
  SetLines(std::move(lines));
}

void TMemo::SetLines(std::vector<std::string> lines) {
  set_lines_ = std::move(lines);
  setPlainText(Shown(set_lines_));
}

std::string TMemo::Text() const {
  std::string text;
  for (const auto& line : Lines()) text += line + "\r\n";
  return text;
}

void TMemo::mouseDoubleClickEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseDoubleClickEvent(event);
  Fire(OnDblClick, this);
}

}  // namespace platform
