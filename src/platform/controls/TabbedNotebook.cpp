// The tabbed notebook control on a Qt tab widget.
#include "platform/controls/TabbedNotebook.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>

#include "platform/core/QtText.h"

namespace platform {

TTabPage::TTabPage() {
  setAutoFillBackground(true);
}

void TTabPage::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

// The notebook fills its whole area, the bare part of the tab row included:
// it lies over the play list, which must not show through.
TTabbedNotebook::TTabbedNotebook(QWidget* parent) : QTabWidget(parent) {
  setAutoFillBackground(true);
}

TTabPage* TTabbedNotebook::AddPage(const std::string& title) {
  auto* page = new TTabPage;  // owned by the notebook once added
  addTab(page, TextFromBytes(title));
  return page;
}

// The tabs have a font and colour of their own; the notebook's font and
// colour are for the controls on its pages.
void TTabbedNotebook::SetTabFont(const FontSpec& font) {
  SetWidgetFont(tabBar(), font);
}

void TTabbedNotebook::mousePressEvent(QMouseEvent* event) {
  QTabWidget::mousePressEvent(event);
  event->accept();
}

void TTabbedNotebook::showEvent(QShowEvent* event) {
  QTabWidget::showEvent(event);
  if (event->spontaneous()) return;  // the window shown again, not the notebook
  if (!covered_ || covered_->focusPolicy() == Qt::NoFocus) return;
  covered_policy_ = covered_->focusPolicy();
  const bool had_focus = covered_->hasFocus();
  covered_->setFocusPolicy(Qt::NoFocus);
  if (had_focus) setFocus(Qt::OtherFocusReason);
}

// Hidden with the focus inside, the notebook hands it to what it lay over
// (Qt would move it on to the next control in the chain).
void TTabbedNotebook::hideEvent(QHideEvent* event) {
  QTabWidget::hideEvent(event);
  if (event->spontaneous()) return;
  if (!covered_ || covered_->focusPolicy() != Qt::NoFocus) return;
  covered_->setFocusPolicy(covered_policy_);
  QWidget* focused = QApplication::focusWidget();
  if (!focused || focused == this || isAncestorOf(focused))
    covered_->setFocus(Qt::OtherFocusReason);
}

}  // namespace platform
