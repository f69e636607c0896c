// The controls on Qt widgets.
#include "platform/controls/Controls.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include "platform/core/Application.h"
#include "platform/core/Exception.h"
#include "platform/core/QtText.h"
#include "platform/core/Services.h"

namespace platform {

namespace {

// A picture read by Qt's own reader for its name's suffix (BMP, PNG). Left to
// guess, Qt would first load every image format plugin (GIF, ICO, JPEG and
// their libraries) only to ask each whether it reads that suffix, which costs
// the start-up a few milliseconds. A name whose suffix misleads is read the
// usual way.
QImage ReadPicture(const QString& name) {
  QImageReader reader(name, QFileInfo(name).suffix().toLatin1());
  reader.setAutoDetectImageFormat(false);
  const QImage picture = reader.read();
  return picture.isNull() ? QImage(name) : picture;
}

QColor QtColor(TColor color) {
  return QColor::fromRgb(ColorRgb(color));
}

// Splits "a|b|c|d" into its fields.
std::vector<std::string> SplitBars(const std::string& text) {
  std::vector<std::string> fields(1);
  for (char c : text) {
    if (c == '|')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

}  // namespace

// ---- shared helpers ---------------------------------------------------------

void PlaceWidget(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(left, top, width, height);
}

void SetWidgetColor(QWidget* widget, TColor color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, QtColor(color));
  palette.setColor(QPalette::Base, QtColor(color));
  palette.setColor(QPalette::Button, QtColor(color));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void SetWidgetFont(QWidget* widget, const FontSpec& font) {
  QFont qfont(TextFromBytes(font.name));
  qfont.setPixelSize(font.height < 0 ? -font.height : font.height);
  widget->setFont(qfont);
  QPalette palette = widget->palette();
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, QtColor(font.color));
  widget->setPalette(palette);
}

void Fire(const TNotifyEvent& event, TObject* sender) {
  if (event) RunHandler([&] { event(sender); });
}

// ---- TImage -----------------------------------------------------------------

TImage::TImage(QWidget* parent) : QLabel(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setScaledContents(true);
}

void TImage::LoadPicture(const std::string& resource) {
  picture_ = ReadPicture(TextFromBytes(resource)).convertToFormat(QImage::Format_RGB32);
  setPixmap(QPixmap::fromImage(picture_));
}

std::uint32_t TImage::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= picture_.width() || y >= picture_.height()) return 0xFFFFFFFFu;
  const QRgb rgb = picture_.pixel(x, y);
  return static_cast<std::uint32_t>(qRed(rgb)) | static_cast<std::uint32_t>(qGreen(rgb)) << 8 |
         static_cast<std::uint32_t>(qBlue(rgb)) << 16;
}

// ---- TLabel -----------------------------------------------------------------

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

// ---- TPanel -----------------------------------------------------------------

TPanel::TPanel(QWidget* parent) : QFrame(parent) {}

void TPanel::SetCaption(const std::string& caption) {
  caption_ = TextFromBytes(caption);
  update();
}

void TPanel::SetBevel(TBevel bevel) {
  bevel_ = bevel;
  update();
}

std::uintptr_t TPanel::NativeWindow() {
  // Only an X11 window can take a video sink's picture.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return 0;
  setAttribute(Qt::WA_NativeWindow);
  return static_cast<std::uintptr_t>(winId());
}

void TPanel::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void TPanel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  if (bevel_ == TBevel::Raised) {
    painter.setPen(palette().color(QPalette::Window).lighter(150));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(palette().color(QPalette::Window).darker(170));
    painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
  }
  if (!caption_.isEmpty()) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, caption_);
  }
}

// ---- TButton ----------------------------------------------------------------

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  connect(this, &QPushButton::clicked, this, [this] { Fire(OnClick, this); });
}

// ---- TSpeedButton -----------------------------------------------------------

TSpeedButton::TSpeedButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover);
  connect(this, &QAbstractButton::clicked, this, [this] { Clicked(); });
}

void TSpeedButton::SetGlyph(const std::string& resource) {
  glyph_ = QPixmap::fromImage(ReadPicture(TextFromBytes(resource)));
  update();
}

void TSpeedButton::Clicked() {
  if (group_ != 0) {
    for (auto* sibling : parentWidget()->findChildren<TSpeedButton*>(Qt::FindDirectChildrenOnly))
      if (sibling != this && sibling->group_ == group_) sibling->SetDown(false);
    SetDown(true);
  }
  Fire(OnClick, this);
}

void TSpeedButton::SetDown(bool down) {
  down_ = down;
  update();
}

void TSpeedButton::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void TSpeedButton::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}

void TSpeedButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const bool pressed = down_ || isDown();
  const QRect frame = rect().adjusted(0, 0, -1, -1);
  QColor face = palette().color(QPalette::Button);
  painter.fillRect(rect(), pressed ? face.darker(115) : face);
  if (pressed || hovered_ || !text().isEmpty()) {
    painter.setPen(pressed ? face.darker(180) : face.lighter(160));
    painter.drawLine(frame.topLeft(), frame.topRight());
    painter.drawLine(frame.topLeft(), frame.bottomLeft());
    painter.setPen(pressed ? face.lighter(160) : face.darker(180));
    painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomRight());
  }
  const QPoint shift = pressed ? QPoint(1, 1) : QPoint(0, 0);
  if (!glyph_.isNull()) {
    const QSize size = glyph_.size().scaled(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2) + shift,
                       size);
    painter.drawPixmap(target, glyph_);
  }
  if (!text().isEmpty()) {
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect().translated(shift), Qt::AlignCenter, text());
  }
}

// ---- TEdit ------------------------------------------------------------------

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  setMouseTracking(true);
  connect(this, &QLineEdit::textEdited, this,
          [this](const QString& text) { text_ = BytesFromText(text); });
}

void TEdit::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  setText(TextFromBytes(text));
  setCursorPosition(0);
}

void TEdit::SetFlat(bool flat) {
  setFrame(!flat);
}

void TEdit::mouseMoveEvent(QMouseEvent* event) {
  QLineEdit::mouseMoveEvent(event);
  if (OnMouseMove) {
    const QPoint at = event->position().toPoint();
    RunHandler([&] { OnMouseMove(this, at.x(), at.y()); });
  }
}

// ---- TMemo ------------------------------------------------------------------

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  connect(this, &QPlainTextEdit::textChanged, this, [this] { TakeUserEdit(); });
}

std::string TMemo::Line(int index) const {
  return index >= 0 && index < LineCount() ? lines_[static_cast<std::size_t>(index)]
                                           : std::string();
}

void TMemo::SetLine(int index, const std::string& text) {
  if (index < 0) return;
  if (index >= LineCount()) lines_.resize(static_cast<std::size_t>(index) + 1);
  lines_[static_cast<std::size_t>(index)] = text;
  ShowLines();
}

void TMemo::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  ShowLines();
}

std::string TMemo::Text() const {
  std::string text;
  for (const auto& line : lines_) text += line + "\r\n";
  return text;
}

void TMemo::ShowLines() {
  // The widget shows the lines; the bytes stay in lines_, whatever their encoding.
  QStringList shown;
  for (const auto& line : lines_) shown << TextFromBytes(line);
  showing_ = true;
  setPlainText(shown.join('\n'));
  showing_ = false;
}

void TMemo::TakeUserEdit() {
  if (showing_) return;
  lines_.clear();
  for (const QString& line : toPlainText().split('\n')) lines_.push_back(BytesFromText(line));
}

void TMemo::mouseDoubleClickEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseDoubleClickEvent(event);
  Fire(OnDblClick, this);
}

// ---- TListBox ---------------------------------------------------------------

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
  if (!row) throw EListError(Format("List index out of bounds (%d)", index));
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

void TListBox::keyPressEvent(QKeyEvent* event) {
  const int before = ItemIndex();
  QListWidget::keyPressEvent(event);
  if (ItemIndex() != before) Fire(OnClick, this);
}

// ---- TComboBox --------------------------------------------------------------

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

// ---- TTabbedNotebook --------------------------------------------------------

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

// ---- TTrackBar --------------------------------------------------------------

TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Vertical, parent) {
  setInvertedAppearance(true);  // minimum at the top
  setInvertedControls(true);
  setTickPosition(QSlider::NoTicks);
  setSingleStep(1);
  setPageStep(2);
  ShowModel();
  connect(this, &QSlider::valueChanged, this, [this] { UserScrolled(); });
  // The end of a drag is a scroll notice of its own, even where nothing moved.
  connect(this, &QSlider::sliderReleased, this, [this] { UserScrolled(); });
}

void TTrackBar::ShowModel() {
  showing_ = true;
  setRange(min_, max_);
  setValue(position_);
  showing_ = false;
}

void TTrackBar::SetMax(int max) {
  if (max < min_) return;
  max_ = max;
  const bool moved = position_ > max_;
  if (moved) position_ = max_;
  ShowModel();
  if (moved && OnChange) OnChange(this);
}

void TTrackBar::SetPosition(int position) {
  position = std::clamp(position, min_, max_);
  if (position == position_) return;
  position_ = position;
  ShowModel();
  if (OnChange) OnChange(this);
}

// Every scroll notice of the user: the position is read back from the
// widget, then OnChange runs, whether or not the position changed.
void TTrackBar::UserScrolled() {
  if (showing_) return;
  position_ = value();
  Fire(OnChange, this);
}

// ---- TProgressBar -----------------------------------------------------------

TProgressBar::TProgressBar(QWidget* parent) : QProgressBar(parent) {
  setRange(0, 100);
  setValue(0);
  setTextVisible(false);
  // A plain level bar: the style's own bar draws a chunk even at 0.
  setStyleSheet(
      "QProgressBar { border: 1px solid #2a3340; background: #1b222c; }"
      "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
      "stop:0 #8fd3ff, stop:1 #2f7fc0); }");
}

void TProgressBar::SetPosition(int position) {
  setValue(std::clamp(position, 0, 100));
}

// ---- TTimer -----------------------------------------------------------------

TTimer::TTimer(QObject* parent) : QObject(parent) {
  timer_.setInterval(1000);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { Fire(OnTimer, this); });
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled && !services().timers_driven_by_test) timer_.start();
  if (!enabled) timer_.stop();
}

// ---- TOpenDialog ------------------------------------------------------------

TOpenDialog::TOpenDialog(QObject* parent) : QObject(parent) {}

bool TOpenDialog::Has(TOpenOption option) const {
  return std::find(options_.begin(), options_.end(), option) != options_.end();
}

bool TOpenDialog::Execute() {
  OpenFilesRequest request;
  request.title = title_;
  const auto fields = SplitBars(filter_);
  for (std::size_t i = 0; i + 1 < fields.size(); i += 2)
    request.filters.emplace_back(fields[i], fields[i + 1]);
  request.filter_index = filter_index_;
  request.allow_multi_select = Has(TOpenOption::AllowMultiSelect);
  request.file_must_exist = Has(TOpenOption::FileMustExist);
  request.hide_read_only = Has(TOpenOption::HideReadOnly);
  request.enable_sizing = Has(TOpenOption::EnableSizing);
  request.owner = Application ? Application->MainForm() : nullptr;
  auto picked = services().open_files(request);
  if (!picked || picked->empty()) return false;
  files_ = std::move(*picked);
  return true;
}

}  // namespace platform
