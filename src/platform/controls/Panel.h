// A panel: a coloured, bevelled area with an optional caption, which also
// lends its native window to a media device for video.
#pragma once

#include <QFrame>
#include <QString>
#include <cstdint>
#include <string>

#include "platform/controls/Control.h"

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
  // The native window id, for a media device to show video in.
  std::uintptr_t NativeWindow();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  TBevel bevel_ = TBevel::Raised;
};

}  // namespace platform
