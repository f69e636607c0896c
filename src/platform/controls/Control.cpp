// The helpers every control shares: place, colour, font, and its events run
// under the application's protection.
#include "platform/controls/Control.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

#include "platform/controls/Application.h"
#include "platform/core/QtText.h"

namespace platform {

namespace {

// Colours reach a widget through its palette: the background and font helpers each change their
// own roles in a copy and set it back, so they can run in either order.
QColor QtColor(TColor color) {
  return QColor::fromRgb(ColorRgb(color));
}

}  // namespace

void PlaceWidget(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(left, top, width, height);
}

void SetWidgetColor(QWidget* widget, TColor color) {
  QPalette palette = widget->palette();
  // Plain widgets paint their background from Window, edit fields from Base and buttons from
  // Button.
  palette.setColor(QPalette::Window, QtColor(color));
  palette.setColor(QPalette::Base, QtColor(color));
  palette.setColor(QPalette::Button, QtColor(color));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void SetWidgetFont(QWidget* widget, const FontSpec& font) {
  QFont qfont(TextFromBytes(font.name));
  // Either sign gives a size in pixels: the default -11 becomes 11.
  qfont.setPixelSize(font.height < 0 ? -font.height : font.height);
  widget->setFont(qfont);
  QPalette palette = widget->palette();
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, QtColor(font.color));
  widget->setPalette(palette);
}

void Fire(const TNotifyEvent& event, TObject* sender) {
  // An unset event is skipped: calling it would throw std::bad_function_call, which RunHandler
  // would show as an error.
  if (event) RunHandler([&] { event(sender); });
}

}  // namespace platform
