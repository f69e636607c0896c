// The edit control on a Qt line edit.
#include "platform/controls/Edit.h"

#include <QMouseEvent>

#include "platform/controls/Application.h"
#include "platform/core/QtText.h"

namespace platform {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  // Without tracking, Qt reports moves only while a button is held, so OnMouseMove would miss
  // plain hovering.
  setMouseTracking(true);
}

std::string TEdit::Text() const {
  const QString shown = text();
  return TextFromBytes(set_bytes_) == shown ? set_bytes_ : BytesFromText(shown);
}

void TEdit::SetText(const std::string& text) {
  if (text == Text()) return;
  // Stored before setText, which emits textChanged at once: a slot calling Text() then already
  // gets these exact bytes.
  set_bytes_ = text;
  setText(TextFromBytes(text));
  // setText leaves the cursor at the end; going to 0 shows a long text from its start.
  setCursorPosition(0);
}

void TEdit::SetFlat(bool flat) {
  setFrame(!flat);
}

void TEdit::mouseMoveEvent(QMouseEvent* event) {
  QLineEdit::mouseMoveEvent(event);
  if (OnMouseMove) {
    const QPoint at = event->position().toPoint();
    RunHandler([&] { OnMouseMove(this, at.x(), at.y()); });
  }
}

}  // namespace platform
