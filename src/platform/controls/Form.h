// A form: a top-level window without border or caption bar, shaped by a
// region (as a mask and as transparent pixels), dragged from any point of its
// own surface, centred when first shown, taking local files dropped on it.
#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/region/Region.h"

namespace platform {

class TApplication;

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

  // Local files dropped on the form or on a control that takes no drop of
  // its own, as paths, byte for byte. A drop that holds anything but local
  // files is refused whole, and so is every drop while this is not set.
  std::function<void(TObject* sender, const std::vector<std::string>& files)> OnDropFiles;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  friend class TApplication;
  // Runs OnCreate under the form's own protection: an error is shown and
  // start-up goes on.
  void DoCreate();
  void KeepNativeChildrenOpaque();
  // The files a drop carries, or nothing when it carries anything else.
  std::optional<std::vector<std::string>> DroppedFiles(const QDropEvent& event) const;

  bool closed_ = false;
  std::optional<QPoint> drag_offset_;  // set while the form follows a drag itself
};

}  // namespace platform
