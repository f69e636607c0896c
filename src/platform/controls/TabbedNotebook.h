// A tabbed notebook: pages with tabs, each page a surface for controls.
#pragma once

#include <QTabWidget>
#include <QWidget>
#include <string>

#include "platform/controls/Control.h"

namespace platform {

// One page of a notebook, to put controls on; it keeps the mouse presses
// that reach it.
class TTabPage : public QWidget, public TObject {
  Q_OBJECT
 public:
  TTabPage();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

// Pages with tabs. Like every control it keeps the mouse presses that reach
// it, on its pages and on the bare part of its tab row.
class TTabbedNotebook : public QTabWidget, public TObject {
  Q_OBJECT
 public:
  explicit TTabbedNotebook(QWidget* parent);
  TTabPage* AddPage(const std::string& title);
  void SetTabFont(const FontSpec& font);
  // The control the notebook lies over: out of the keyboard's reach while the
  // notebook shows, and given the focus back when it hides with the focus.
  void SetCovered(QWidget* control) { covered_ = control; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QWidget* covered_ = nullptr;
  Qt::FocusPolicy covered_policy_ = Qt::StrongFocus;
};

}  // namespace platform
