// A panel: a coloured, bevelled area with an optional caption, which also
// shows the pictures a media device draws for it.
#pragma once

#include <QFrame>
#include <QImage>
#include <QString>
#include <string>

#include "platform/controls/Control.h"
#include "platform/media/MediaDevice.h"

namespace platform {

enum class TBevel { None, Raised, Space };

// A coloured panel; it keeps the mouse presses that reach it.
class TPanel : public QFrame, public TObject {
  Q_OBJECT
 public:
  explicit TPanel(QWidget* parent);
  void SetCaption(const std::string& caption);
  std::string Caption() const;
  void SetBevel(TBevel bevel);
  // Where a media device shows video: the panel's native window on X11, else
  // its size in the screen's pixels, so that a scaled screen shows the
  // pictures drawn for it sharp.
  VideoArea PictureArea();
  // Shows a picture over the whole panel until the next; a frame without
  // pixels gives the panel its own face back.
  void ShowFrame(const VideoFrame& frame);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  TBevel bevel_ = TBevel::Raised;
  VideoFrame frame_;  // keeps the picture's pixels alive
  QImage picture_;    // over frame_'s pixels, without a copy
};

}  // namespace platform
