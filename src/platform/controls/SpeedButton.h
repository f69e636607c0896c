// A speed button: a flat picture button, alone or one of a group.
#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <string>

#include "platform/controls/Control.h"
#include "platform/controls/Picture.h"

namespace platform {

// A flat picture button, reached by Tab but not taken to by a click (the
// focus stays where the mouse user left it). Buttons of one group (same parent, same non-zero
// group index) stay down one at a time; a click on the one that is down keeps
// it down and runs its handler again.
class TSpeedButton : public QAbstractButton, public TObject {
  Q_OBJECT
 public:
  explicit TSpeedButton(QWidget* parent);
  void SetGlyph(const std::string& resource);
  void SetGroupIndex(int group) { group_ = group; }
  bool Down() const { return down_; }
  TNotifyEvent OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Clicked();
  void SetDown(bool down);

  ScaledPicture glyph_;
  int group_ = 0;
  bool down_ = false;
  bool hovered_ = false;
};

}  // namespace platform
