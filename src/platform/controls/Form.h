// A form: a top-level window without border or caption bar, shaped by a
// region (as a mask and as transparent pixels), dragged from any point of its
// own surface, centred when first shown, taking local files dropped on it,
// hearing the keys its controls leave alone, and showing where the keyboard
// focus is.
#pragma once

#include <QPoint>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/Keys.h"
#include "platform/region/Region.h"

namespace platform {

class TApplication;
class FocusMark;

class TForm : public QWidget, public TObject {
  Q_OBJECT

 public:
  TForm();
  ~TForm() override;

  // The form's creation handler; runs once, after construction and before the
  // window is first shown.
  virtual void OnCreate(TObject* sender) { (void)sender; }

  void SetClientSize(int width, int height);
  // Only the region's pixels are drawn and take the mouse; every other pixel
  // of the window is fully transparent.
  void SetWindowRegion(const Region& region);
  // Raises the window to the top without moving or sizing it.
  void BringToTop();
  // Brings a minimised or hidden window back, on top and active.
  void Restore();
  // Closes the form; closing the main form ends the application.
  void Close();
  bool IsClosed() const { return closed_; }
  void ShowCentred();
  // The order Tab and Shift+Tab take through the controls, round and round;
  // a control hidden, disabled or taking no focus from Tab is passed by.
  void SetTabOrder(std::vector<QWidget*> controls) { tab_order_ = std::move(controls); }

  // Local files dropped on the form or on a control that takes no drop of
  // its own, as paths, byte for byte. A drop that holds anything but local
  // files is refused whole, and so is every drop while this is not set.
  std::function<void(TObject* sender, const std::vector<std::string>& files)> OnDropFiles;

  // Each key the focused control leaves alone (a text field keeps what it
  // types, a list its moves, a button Space and Enter), with its virtual key
  // code and the modifiers held; a handler that answers the key sets it to 0.
  std::function<void(TObject* sender, std::uint16_t& key, TShiftState shift)> OnKeyDown;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  friend class TApplication;
  // Runs OnCreate under the form's own protection: an error is shown and
  // start-up goes on.
  void DoCreate();
  void KeepNativeChildrenOpaque();
  void ClipChildrenTo(const QRegion& mask);
  // The files a drop carries, or nothing when it carries anything else.
  std::optional<std::vector<std::string>> DroppedFiles(const QDropEvent& event) const;

  // The place in the tab order of the control holding the focus, or -1.
  int TabPlaceOfFocus() const;

  FocusMark* focus_mark_;  // owned by the form
  std::vector<QWidget*> tab_order_;
  bool closed_ = false;
  std::optional<QPoint> press_;        // a left press on the surface, not yet a drag
  std::optional<QPoint> drag_offset_;  // set while the form follows a drag itself
};

}  // namespace platform
