// A list box: a single-selection list of byte strings.
#pragma once

#include <QListWidget>
#include <string>

#include "platform/controls/Control.h"

namespace platform {

// A single-selection list of byte strings. From the keyboard it takes only
// its own moves (the arrows up and down, Home, End, the page keys), and Enter
// on an entry is a double-click; every other key goes on to the form.
class TListBox : public QListWidget, public TObject {
  Q_OBJECT
 public:
  explicit TListBox(QWidget* parent);
  void Clear();
  void Add(const std::string& item);
  int Count() const { return count(); }
  // The item, or EListError "List index out of bounds (%d)".
  std::string Item(int index) const;
  // The selected entry's index, -1 while none is selected.
  int ItemIndex() const;
  // Selects without raising OnClick.
  void SetItemIndex(int index);
  TNotifyEvent OnClick;  // the user changed the selection
  TNotifyEvent OnDblClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace platform
