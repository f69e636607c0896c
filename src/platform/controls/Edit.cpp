// The edit control on a Qt line edit.
#include "platform/controls/Edit.h"

#include <QMouseEvent>

#include "platform/controls/Application.h"
#include "platform/core/QtText.h"

namespace platform {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  setMouseTracking(true);
  connect(this, &QLineEdit::textEdited, this,
          [this](const QString& text) { text_ = BytesFromText(text); });
}

void TEdit::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  setText(TextFromBytes(text));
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
