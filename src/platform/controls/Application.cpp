// The application object and the three levels of error catching it offers.
#include "platform/controls/Application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>

#include "platform/controls/Form.h"
#include "platform/controls/Picture.h"
#include "platform/core/Exception.h"
#include "platform/core/Files.h"
#include "platform/core/Services.h"
#include "platform/language/Language.h"

// The pictures are linked into the program; a static library must name them
// once before they can be found.
static void LoadPictures() {
  Q_INIT_RESOURCE(assets);
}

// The program's icon on its windows and taskbar entry, and the name of its
// menu entry (aubade.desktop), by which a desktop matches the two. Each size
// is read by the PNG reader itself: QIcon::addFile would first ask every
// image format plugin whether it knows the file, loading them all.
static void ShowIdentity() {
  QIcon icon;
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    icon.addPixmap(QPixmap::fromImage(
        platform::ReadPicture(QStringLiteral(":/icon/aubade-%1.png").arg(size))));
  }
  QApplication::setWindowIcon(icon);
  QGuiApplication::setDesktopFileName(QStringLiteral("aubade"));
}

namespace platform {

TApplication* Application = nullptr;

// A translation in Chinese or Japanese ends its sentence with the script's
// own full stop (or mark), which the rule would otherwise follow with a Latin one.
bool EndsWithCjkStop(const std::string& message) {
  for (const char* stop : {"\u3002", "\uFF01", "\uFF1F"}) {
    const std::string ending = stop;
    if (message.size() >= ending.size() &&
        message.compare(message.size() - ending.size(), ending.size(), ending) == 0)
      return true;
  }
  return false;
}

std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.' &&
      !EndsWithCjkStop(message))
    return message + ".";
  return message;
}

std::string TitleFromProgramPath(const std::string& program_path) {
  const auto slash = program_path.find_last_of('/');
  std::string name = slash == std::string::npos ? program_path : program_path.substr(slash + 1);
  name = name.substr(0, name.find('.'));
  // Program files here are conventionally lower case; the title takes the
  // capital a Windows program file name would have had.
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (i == 0 && c >= 'a' && c <= 'z') name[i] = static_cast<char>(c - 'a' + 'A');
    if (i > 0 && c >= 'A' && c <= 'Z') name[i] = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

TApplication::TApplication() : title_(TitleFromProgramPath(ExeName())) {
  LoadPictures();
  ShowIdentity();
  QApplication::setQuitOnLastWindowClosed(false);
  Application = this;
}

TApplication::~TApplication() {
  DestroyForms();
  if (Application == this) Application = nullptr;
}

std::string TApplication::ExeName() const {
  return services().program_path();
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form) {
  TForm* created = form.get();
  forms_.push_back(std::move(form));
  if (!main_form_) main_form_ = created;
  created->DoCreate();
}

void TApplication::Run() {
  if (!main_form_) return;
  main_form_->ShowCentred();
  if (!main_form_->IsClosed()) QApplication::exec();
}

void TApplication::Terminate() {
  QCoreApplication::exit(0);
}

void TApplication::DestroyForms() {
  while (!forms_.empty()) forms_.pop_back();
  main_form_ = nullptr;
}

void TApplication::Minimize() {
  if (main_form_) main_form_->showMinimized();
}

// The layer's errors read in the user's language; any other shows its own text.
void TApplication::ShowException(const std::exception& error) const {
  // Given up on purpose: the program is ending, and says nothing.
  if (dynamic_cast<const EAbort*>(&error)) return;
  const auto* own = dynamic_cast<const Exception*>(&error);
  if (!own) {
    ShowException(std::string(error.what()));
    return;
  }
  ShowException(ShownWords(own->Words()));
}

void TApplication::ShowException(const std::string& message) const {
  MessageBoxRequest box;
  box.text = ErrorBoxText(message);
  box.caption = title_;
  box.icon = BoxIcon::Error;
  box.owner = main_form_;
  services().message_box(box);
}

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    if (Application) Application->ShowException(error);
  } catch (...) {
    if (Application) Application->ShowException(std::string());
  }
}

void ShowMessageBox(const std::string& text, const std::string& caption) {
  MessageBoxRequest box;
  box.text = text;
  box.caption = caption;
  box.owner = Application ? Application->MainForm() : nullptr;
  services().message_box(box);
}

}  // namespace platform
