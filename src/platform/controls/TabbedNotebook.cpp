// The tabbed notebook control on a Qt tab widget.
#include "platform/controls/TabbedNotebook.h"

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

}  // namespace platform
