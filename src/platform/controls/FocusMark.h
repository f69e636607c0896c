// The keyboard focus made visible on a skinned face: a frame drawn around
// whichever control of the window has the focus.
#pragma once

#include <QPointer>
#include <QWidget>

namespace platform {

// A frame of two tones, dark outside and light inside, so it shows on every
// colour of the face: the maroon and green strips, the grey buttons, the
// teal motto. It lies over the window's controls, takes no mouse and no
// focus, and follows the focus as Tab, a click or the program moves it; it
// shows only while the window is active.
class FocusMark : public QWidget {
  Q_OBJECT
 public:
  explicit FocusMark(QWidget* window);
  // The control framed now, or none.
  QWidget* Marked() const { return marked_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow(QWidget* focused);
  void Place();

  QPointer<QWidget> marked_;
};

}  // namespace platform
