// The combo box control on a Qt combo box, without Qt's completion and commits.
#include "platform/controls/ComboBox.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/core/QtText.h"

namespace platform {

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // The text is exactly what the user typed or picked: no completion (Qt's
  // completes without regard to letter case), no typed text added as an item,
  // and no committing of a typed item's name as a pick when Enter is pressed
  // or the focus leaves. What is left raising `activated` is a pick: from the
  // drop-down list, by the arrow keys or by the wheel.
  setCompleter(nullptr);
  setInsertPolicy(QComboBox::NoInsert);
  disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
  disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
  connect(this, &QComboBox::activated, this, [this] { Fire(OnChange, this); });
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] { Fire(OnChange, this); });
}

std::string TComboBox::Text() const {
  return BytesFromText(currentText());
}

void TComboBox::SetText(const std::string& text) {
  QSignalBlocker quiet(this);
  setEditText(TextFromBytes(text));
}

// Qt makes the first item added the current one; here the box keeps no
// current item until one is picked, so the first arrow down gives the first.
void TComboBox::AddItem(const std::string& item) {
  QSignalBlocker quiet(this);
  const QString keep = currentText();
  const int current = currentIndex();
  addItem(TextFromBytes(item));
  setCurrentIndex(current);
  setEditText(keep);
}

}  // namespace platform
