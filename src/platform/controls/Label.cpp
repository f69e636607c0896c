// The label control on a Qt label.
#include "platform/controls/Label.h"

#include "platform/core/QtText.h"

namespace platform {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_TranslucentBackground);
  setAutoFillBackground(false);
}

void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  setText(TextFromBytes(caption));
  adjustSize();
}

}  // namespace platform
