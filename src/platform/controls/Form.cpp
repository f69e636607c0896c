// The form window and its share of the error catching.
#include "platform/controls/Form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegion>
#include <QScreen>
#include <QSurfaceFormat>
#include <QWindow>
#include <algorithm>
#include <mutex>

#include "platform/controls/Application.h"
#include "platform/controls/FocusMark.h"
#include "platform/core/FileUri.h"
#include "platform/core/QtText.h"

namespace platform {

namespace {

// Files are only read, never moved: a drop taken as a move would have the
// file manager delete the originals.
bool TakeAsCopy(QDropEvent& event) {
  for (const Qt::DropAction action : {Qt::CopyAction, Qt::LinkAction}) {
    if (event.possibleActions() & action) {
      event.setDropAction(action);
      event.accept();
      return true;
    }
  }
  event.ignore();
  return false;
}

// A screen reader announces a window by its frame, named by the window's
// title; without a role of its own the form would be a filler, which no
// screen reader announces as a window.
QAccessibleInterface* FormFactory(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String(TForm::staticMetaObject.className()) && object &&
      object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object),  // owned by Qt's cache
                                 QAccessible::Window);
  return nullptr;
}

}  // namespace

TForm::TForm() : focus_mark_(new FocusMark(this)) {
  static std::once_flag accessible;
  std::call_once(accessible, [] { QAccessible::installFactory(FormFactory); });
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  // The desktop calls a window by its title (the task bar, the window
  // switcher, a screen reader announcing it): the application's, the
  // program's name, as the application's task bar button would show.
  if (Application) setWindowTitle(TextFromBytes(Application->Title()));
  setAttribute(Qt::WA_DeleteOnClose, false);
  // An alpha channel as well as the mask: a compositor that leaves the mask
  // aside (XWayland under a Wayland desktop) still shows the desktop wherever
  // the region cuts, since nothing is painted there and the pixels stay fully
  // transparent; inside the region the form's background and controls are
  // opaque. Without a compositor the mask alone decides, as before.
  setAttribute(Qt::WA_TranslucentBackground);
  // A control given a native window of its own (the video panel) gets it
  // alone, not its siblings too: see KeepNativeChildrenOpaque.
  QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
  setAcceptDrops(true);
}

TForm::~TForm() = default;

// A key no control took: the program's handler may answer it; one it leaves
// alone goes on as Qt would send it.
void TForm::keyPressEvent(QKeyEvent* event) {
  const std::uint16_t pressed = VirtualKeyOf(*event);
  std::uint16_t key = pressed;
  if (pressed != VK_NONE && OnKeyDown) {
    const TShiftState shift = ShiftStateOf(*event);
    RunHandler([&] { OnKeyDown(this, key, shift); });
  }
  if (pressed != VK_NONE && key == VK_NONE) {
    event->accept();
  } else {
    QWidget::keyPressEvent(event);
  }
}

// Qt's own focus chain follows the order controls were made in and is
// reordered only by pairs, which knots easily around compound controls (a
// notebook's pages); the form walks its own list instead. Tab inside a
// compound control (a spin edit's field, a notebook's tab row) comes here too,
// since a control passes the move on to its parent.
bool TForm::focusNextPrevChild(bool next) {
  if (tab_order_.empty()) return QWidget::focusNextPrevChild(next);
  const int count = static_cast<int>(tab_order_.size());
  const int from = TabPlaceOfFocus();
  const int step = next ? 1 : count - 1;
  int place = from < 0 ? (next ? count - 1 : 0) : from;
  for (int tried = 0; tried < count; ++tried) {
    place = (place + step) % count;
    QWidget* control = tab_order_[static_cast<std::size_t>(place)];
    if (control->isVisible() && control->isEnabled() &&
        (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
      control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return false;
}

// The innermost listed control holding the focus: a page's button, not the
// notebook it lies on.
int TForm::TabPlaceOfFocus() const {
  for (const QWidget* held = QApplication::focusWidget(); held && held != this;
       held = held->parentWidget()) {
    const auto found = std::find(tab_order_.begin(), tab_order_.end(), held);
    if (found != tab_order_.end()) return static_cast<int>(found - tab_order_.begin());
  }
  return -1;
}

bool TForm::event(QEvent* event) {
  if (event->type() == QEvent::WinIdChange) KeepNativeChildrenOpaque();
  return QWidget::event(event);
}

// Qt gives a native child the alpha format its window asked for, so a video
// sink would be handed a 32-bit window it cannot draw into (X video and X
// image sinks draw in the screen's own depth). Once the form's own window
// exists with its alpha channel, the format asked for no longer matters to it,
// and native children made later take the screen's opaque visual.
void TForm::KeepNativeChildrenOpaque() {
  QWindow* window = windowHandle();
  if (!window) return;
  QSurfaceFormat format = window->requestedFormat();
  format.setAlphaBufferSize(-1);
  window->setFormat(format);
}

void TForm::DoCreate() {
  RunHandler([this] { OnCreate(this); });
}

void TForm::SetClientSize(int width, int height) {
  setFixedSize(width, height);
}

void TForm::SetWindowRegion(const Region& region) {
  QRegion mask;
  for (const PixelRect& r : region.Rectangles())
    mask += QRect(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
  setMask(mask);
  ClipChildrenTo(mask);
  update();
}

// The window's mask clips what an X server shows, but a Wayland compositor
// shows the whole buffer, and what the form's controls paint there (the skin
// picture's white corners) would show with it. A control that reaches past
// the region is masked to it, so nothing is painted outside and the pixels
// there stay fully transparent on every platform. A control with a mask of
// its own (the focus frame) keeps it.
void TForm::ClipChildrenTo(const QRegion& mask) {
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->mask().isEmpty() || child == focus_mark_) continue;
    if ((QRegion(child->geometry()) - mask).isEmpty()) continue;
    child->setMask(mask.translated(-child->pos()) & child->rect());
  }
}

void TForm::BringToTop() {
  raise();
}

void TForm::Restore() {
  showNormal();
  raise();
  activateWindow();
}

void TForm::Close() {
  close();
}

void TForm::ShowCentred() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(std::max(0, area.x() + (area.width() - width()) / 2),
         std::max(0, area.y() + (area.height() - height()) / 2));
  }
  show();
}

// A left press on the form's own surface drags the whole window, as a press
// on a caption bar would, once the pointer moves while still pressed: a press
// and release without a move stays a plain click. Controls with their own
// mouse handling never pass their presses up to here.
void TForm::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  event->accept();
  press_ = event->globalPosition().toPoint();
  drag_offset_.reset();
}

// The compositor or window manager moves the window where it can (Wayland,
// X11 with a window manager); without one the form follows the mouse itself.
void TForm::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) press_.reset();
  if (press_) {
    const bool system_move = windowHandle() && windowHandle()->startSystemMove();
    if (!system_move) drag_offset_ = *press_ - pos();
    press_.reset();
  }
  if (drag_offset_ && (event->buttons() & Qt::LeftButton))
    move(event->globalPosition().toPoint() - *drag_offset_);
  QWidget::mouseMoveEvent(event);
}

void TForm::mouseReleaseEvent(QMouseEvent* event) {
  press_.reset();
  drag_offset_.reset();
  QWidget::mouseReleaseEvent(event);
}

void TForm::closeEvent(QCloseEvent* event) {
  closed_ = true;
  event->accept();
  if (Application && Application->MainForm() == this) Application->Terminate();
}

// The list is read as the bytes it holds: a URL class would turn a name
// that is not UTF-8 into replacement characters.
std::optional<std::vector<std::string>> TForm::DroppedFiles(const QDropEvent& event) const {
  const QMimeData* data = event.mimeData();
  const QString uri_list = QStringLiteral("text/uri-list");
  if (!OnDropFiles || !data || !data->hasFormat(uri_list)) return std::nullopt;
  std::vector<std::string> files;
  for (const std::string& uri : UriListEntries(data->data(uri_list).toStdString())) {
    NamedFile file = FileOfUri(uri);
    if (!file.refusal.empty()) return std::nullopt;
    files.push_back(std::move(file.path));
  }
  if (files.empty()) return std::nullopt;
  return files;
}

void TForm::dragEnterEvent(QDragEnterEvent* event) {
  if (DroppedFiles(*event)) {
    TakeAsCopy(*event);
  } else {
    event->ignore();
  }
}

void TForm::dragMoveEvent(QDragMoveEvent* event) {
  if (DroppedFiles(*event)) {
    TakeAsCopy(*event);
  } else {
    event->ignore();
  }
}

void TForm::dropEvent(QDropEvent* event) {
  const auto files = DroppedFiles(*event);
  if (!files || !TakeAsCopy(*event)) {
    event->ignore();
    return;
  }
  RunHandler([&] { OnDropFiles(this, *files); });
}

}  // namespace platform
