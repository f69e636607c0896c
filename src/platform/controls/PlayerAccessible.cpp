// The media player control's accessible interface and its three buttons. The
// control is one custom-drawn widget, so Qt finds no button in it by itself:
// each cell is made an accessible child here, with its name, its state and a
// press that runs it as a click does.
#include "platform/controls/PlayerAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <array>
#include <cstddef>
#include <mutex>

#include "platform/controls/MediaPlayer.h"
#include "platform/controls/PlayerButtons.h"
#include "platform/core/QtText.h"
#include "platform/language/Language.h"

namespace platform {

namespace {

const std::array<const char*, kPlayerButtonCount> kButtonNames{
    TranslateLater("Accessible", "Play"), TranslateLater("Accessible", "Pause"),
    TranslateLater("Accessible", "Stop")};
const std::array<const char*, kPlayerButtonCount> kButtonDescriptions{
    TranslateLater("Accessible", "Play the file from where it stands"),
    TranslateLater("Accessible", "Pause the file, or resume it"),
    TranslateLater("Accessible", "Stop the file where it stands")};

// One of the control's buttons. It lives as long as the control's interface,
// which deletes it, and reads everything from the control at each call.
class PlayerButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  PlayerButtonAccessible(QAccessibleInterface* parent, TMediaPlayer* player, int index)
      : parent_(parent), player_(player), index_(index) {}

  bool isValid() const override { return player_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return parent_->window(); }
  QAccessibleInterface* parent() const override { return parent_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::PushButton; }

  QString text(QAccessible::Text t) const override {
    const auto i = static_cast<std::size_t>(index_);
    if (t == QAccessible::Name) return TextFromBytes(Translate("Accessible", kButtonNames[i]));
    if (t == QAccessible::Description)
      return TextFromBytes(Translate("Accessible", kButtonDescriptions[i]));
    return QString();
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!player_) return QRect();
    const QRect cell = PlayerButtonRect(player_->rect(), index_);
    return QRect(player_->mapToGlobal(cell.topLeft()), cell.size());
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!player_) {
      state.invalid = true;
      return state;
    }
    state.focusable = true;
    state.disabled = !player_->ButtonEnabled(Button());
    state.focused = player_->hasFocus() && player_->FocusedButton() == index_;
    state.invisible = !player_->isVisible();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  // A press runs the button as the space bar does, whatever its automatic
  // state: a screen reader's user works the control from the keyboard, and
  // today's song plays with only Play enabled, yet must be pausable. The
  // state read out stays the automatic one, as the drawing shows it.
  void doAction(const QString& name) override {
    if (player_ && name == pressAction()) player_->PressButton(Button());
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  TMPBtnType Button() const { return static_cast<TMPBtnType>(index_); }

  QAccessibleInterface* parent_;
  QPointer<TMediaPlayer> player_;
  int index_;
};

// The control itself: a group whose children are its three buttons.
class PlayerAccessible : public QAccessibleWidget {
 public:
  explicit PlayerAccessible(TMediaPlayer* player)
      : QAccessibleWidget(player, QAccessible::Grouping) {
    for (int i = 0; i < kPlayerButtonCount; ++i) {
      auto* button = new PlayerButtonAccessible(this, player, i);  // owned by Qt's cache
      buttons_[static_cast<std::size_t>(i)] = QAccessible::uniqueId(button);
    }
  }
  ~PlayerAccessible() override {
    for (QAccessible::Id id : buttons_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return kPlayerButtonCount; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= kPlayerButtonCount) return nullptr;
    return QAccessible::accessibleInterface(buttons_[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < kPlayerButtonCount; ++i)
      if (QAccessible::accessibleInterface(buttons_[static_cast<std::size_t>(i)]) == child)
        return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < kPlayerButtonCount; ++i)
      if (child(i)->rect().contains(x, y)) return child(i);
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const auto* player = static_cast<const TMediaPlayer*>(widget());
    return player->hasFocus() ? child(player->FocusedButton()) : nullptr;
  }

 private:
  std::array<QAccessible::Id, kPlayerButtonCount> buttons_{};
};

QAccessibleInterface* PlayerFactory(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String(TMediaPlayer::staticMetaObject.className()) && object &&
      object->isWidgetType())
    return new PlayerAccessible(static_cast<TMediaPlayer*>(object));  // owned by Qt's cache
  return nullptr;
}

}  // namespace

void InstallPlayerAccessibility() {
  static std::once_flag once;
  std::call_once(once, [] { QAccessible::installFactory(PlayerFactory); });
}

}  // namespace platform
