// The controls the form is built from. Each wraps one Qt widget and offers
// the properties and events the program uses; texts are bytes (shown as
// UTF-8), and every event runs its handler under the application's protection.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls/Control.h"

namespace platform {

// A picture drawn at its control's size; its pixels can be read.
class TImage : public QLabel, public TObject {
  Q_OBJECT
 public:
  explicit TImage(QWidget* parent);
  void LoadPicture(const std::string& resource);
  int PictureWidth() const { return picture_.width(); }
  int PictureHeight() const { return picture_.height(); }
  // The pixel as 0x00BBGGRR; 0xFFFFFFFF outside the picture.
  std::uint32_t Pixel(int x, int y) const;

 private:
  QImage picture_;
};

// A transparent text that sizes itself to its caption.
class TLabel : public QLabel, public TObject {
  Q_OBJECT
 public:
  explicit TLabel(QWidget* parent);
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

 private:
  std::string caption_;
};

enum class TBevel { None, Raised, Space };

// A coloured panel; it keeps the mouse presses that reach it.
class TPanel : public QFrame, public TObject {
  Q_OBJECT
 public:
  explicit TPanel(QWidget* parent);
  void SetCaption(const std::string& caption);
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

class TButton : public QPushButton, public TObject {
  Q_OBJECT
 public:
  explicit TButton(QWidget* parent);
  TNotifyEvent OnClick;
};

// A flat picture button. Buttons of one group (same parent, same non-zero
// group index) stay down one at a time; a click on the one that is down keeps
// it down and runs its handler again.
class TSpeedButton : public QAbstractButton, public TObject {
  Q_OBJECT
 public:
  explicit TSpeedButton(QWidget* parent);
  void SetGlyph(const std::string& resource);
  void SetGroupIndex(int group) { group_ = group; }
  bool Down() const { return down_; }
  TNotifyEvent OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void Clicked();
  void SetDown(bool down);

  QPixmap glyph_;
  int group_ = 0;
  bool down_ = false;
  bool hovered_ = false;
};

// A one-line text field; its text is written only when it differs.
class TEdit : public QLineEdit, public TObject {
  Q_OBJECT
 public:
  explicit TEdit(QWidget* parent);
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  void SetFlat(bool flat);
  std::function<void(TObject* sender, int x, int y)> OnMouseMove;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  std::string text_;
};

// A text of lines. Reading a missing line gives empty text; setting line i
// adds empty lines first where the memo has fewer.
class TMemo : public QPlainTextEdit, public TObject {
  Q_OBJECT
 public:
  explicit TMemo(QWidget* parent);
  const std::vector<std::string>& Lines() const { return lines_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  std::string Line(int index) const;
  void SetLine(int index, const std::string& text);
  void SetLines(std::vector<std::string> lines);
  // Every line followed by CR LF.
  std::string Text() const;
  TNotifyEvent OnDblClick;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void ShowLines();
  void TakeUserEdit();

  std::vector<std::string> lines_;
  bool showing_ = false;
};

// A single-selection list of byte strings.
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

// A combo box with an edit field; OnChange runs for every change of its text
// by the user, an item picked or a keystroke.
class TComboBox : public QComboBox, public TObject {
  Q_OBJECT
 public:
  explicit TComboBox(QWidget* parent);
  std::string Text() const;
  void SetText(const std::string& text);
  void AddItem(const std::string& item);
  TNotifyEvent OnChange;
};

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

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

// A vertical seek bar with its minimum at the top. OnChange runs inside the
// call that changed it; every scroll notice of the user raises it.
class TTrackBar : public QSlider, public TObject {
  Q_OBJECT
 public:
  explicit TTrackBar(QWidget* parent);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetMax(int max);
  void SetPosition(int position);
  TNotifyEvent OnChange;

 private:
  void ShowModel();
  void UserScrolled();

  int min_ = 0;
  int max_ = 10;
  int position_ = 0;
  bool showing_ = false;
};

class TProgressBar : public QProgressBar, public TObject {
  Q_OBJECT
 public:
  explicit TProgressBar(QWidget* parent);
  int Position() const { return value(); }
  void SetPosition(int position);
};

// A timer of 1000 ms ticks. Enabling it while it runs changes nothing.
class TTimer : public QObject, public TObject {
  Q_OBJECT
 public:
  explicit TTimer(QObject* parent);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return timer_.interval(); }
  TNotifyEvent OnTimer;

 private:
  QTimer timer_;
  bool enabled_ = false;
};

enum class TOpenOption { AllowMultiSelect, FileMustExist, HideReadOnly, EnableSizing };

// The file-open dialog of the desktop.
class TOpenDialog : public QObject, public TObject {
  Q_OBJECT
 public:
  explicit TOpenDialog(QObject* parent);
  void SetOptions(std::vector<TOpenOption> options) { options_ = std::move(options); }
  // "Shown|pattern|Shown|pattern..."
  void SetFilter(const std::string& filter) { filter_ = filter; }
  void SetTitle(const std::string& title) { title_ = title; }
  void SetFilterIndex(int index) { filter_index_ = index; }
  // Shows the dialog; false when the user cancelled.
  bool Execute();
  const std::vector<std::string>& Files() const { return files_; }
  std::string FileName() const { return files_.empty() ? std::string() : files_.front(); }

 private:
  bool Has(TOpenOption option) const;

  std::vector<TOpenOption> options_;
  std::string filter_;
  std::string title_;
  int filter_index_ = 1;
  std::vector<std::string> files_;
};

}  // namespace platform
