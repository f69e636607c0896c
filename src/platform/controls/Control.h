// What every control of the form shares: a sender identity for handlers, a
// place and size in pixels, visibility, colour and font.
#pragma once

#include <functional>
#include <string>

#include "platform/controls/Colors.h"

class QWidget;

namespace platform {

// The sender handed to every event handler.
class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

struct FontSpec {
  std::string name;
  int height = -11;  // negative: character height in pixels
  TColor color = TColor::clWindowText;
};

// Helpers the controls share, working on the control's own widget.
void PlaceWidget(QWidget* widget, int left, int top, int width, int height);
void SetWidgetColor(QWidget* widget, TColor color);
void SetWidgetFont(QWidget* widget, const FontSpec& font);
// Runs an event of a control under the application's protection.
void Fire(const TNotifyEvent& event, TObject* sender);

}  // namespace platform
