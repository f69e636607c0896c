// The list box control on a Qt list widget.
#include "platform/controls/ListBox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "platform/core/Exception.h"
#include "platform/core/QtText.h"

namespace platform {

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
}

void TListBox::Clear() {
  clear();
}

void TListBox::Add(const std::string& item) {
  auto* row = new QListWidgetItem(TextFromBytes(item), this);  // owned by the list
  row->setData(Qt::UserRole, QByteArray::fromStdString(item));
  row->setSizeHint(QSize(0, 13));
}

std::string TListBox::Item(int index) const {
  const QListWidgetItem* row = item(index);
  if (!row)
    throw EListError(ErrorWords(TranslateLater("Errors", "List index out of bounds (%1)"),
                                {std::to_string(index)}));
  return row->data(Qt::UserRole).toByteArray().toStdString();
}

// The selected entry, which is not always Qt's current row: a list that gets
// the focus by Tab has a current row 0 while nothing is selected.
int TListBox::ItemIndex() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : row(selected.front());
}

void TListBox::SetItemIndex(int index) {
  QSignalBlocker quiet(this);
  setCurrentRow(index);
  viewport()->update();
}

void TListBox::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  // Only a press on an entry selects; one on the bare list below them does not.
  if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
    Fire(OnClick, this);
}

void TListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) Fire(OnDblClick, this);
}

namespace {
bool MovesInList(int key) {
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}
}  // namespace

void TListBox::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ItemIndex() >= 0) {
    Fire(OnDblClick, this);
    return;
  }
  if (!MovesInList(key) || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    event->ignore();
    return;
  }
  const int before = ItemIndex();
  QListWidget::keyPressEvent(event);
  if (ItemIndex() != before) Fire(OnClick, this);
}

}  // namespace platform
