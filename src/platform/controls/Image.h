// A picture control: a skin or glyph drawn at its control's size (from its
// drawing at 2 on a scaled screen), whose pixels at 1 the program reads to
// cut the window's shape.
#pragma once

#include <QImage>
#include <QLabel>
#include <cstdint>
#include <string>

#include "platform/controls/Control.h"
#include "platform/controls/Picture.h"

namespace platform {

// A picture drawn at its control's size; its pixels can be read.
class TImage : public QLabel, public TObject {
  Q_OBJECT
 public:
  explicit TImage(QWidget* parent);
  void LoadPicture(const std::string& resource);
  int PictureWidth() const { return picture_.width(); }
  int PictureHeight() const { return picture_.height(); }
  // The pixel as 0x00BBGGRR; 0xFFFFFFFF outside the picture.
  std::uint32_t Pixel(int x, int y) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  ScaledPicture drawn_;
};

}  // namespace platform
