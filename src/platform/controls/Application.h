// The application object: the program's path and title, its forms, the
// message loop, and the standard error box that every handler's errors reach.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class TForm;

class TApplication {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Full path of the running program file, as the system reports it.
  std::string ExeName() const;
  // The program file's name up to its first ".", capitalised, rest lower case.
  const std::string& Title() const { return title_; }

  void Initialize() {}

  // Creates a form into `reference` and runs its creation handler; the first
  // form created becomes the main form.
  template <class FormClass>
  void CreateForm(FormClass*& reference) {
    auto form = std::make_unique<FormClass>();
    reference = form.get();
    AdoptForm(std::move(form));
  }

  // Shows the main form and runs the message loop until it closes.
  void Run();
  // Ends the message loop (the main form was closed).
  void Terminate();
  // Destroys the forms, last created first.
  void DestroyForms();

  TForm* MainForm() const { return main_form_; }
  // Minimises the program: its window leaves the screen for the taskbar.
  void Minimize();

  // The standard error box for an error that reached the application; none
  // for EAbort, a silent give-up.
  void ShowException(const std::exception& error) const;
  void ShowException(const std::string& message) const;

 private:
  void AdoptForm(std::unique_ptr<TForm> form);

  std::string title_;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* main_form_ = nullptr;
};

// The one application object of the process, as the program names it.
extern TApplication* Application;

// The process entry's work: create the main form and run it. An error out of
// the form's construction is shown and ends the program; the result is 0.
template <class FormClass>
int RunProgram(FormClass*& form) {
  try {
    Application->Initialize();
    Application->CreateForm(form);
    Application->Run();
  } catch (const std::exception& error) {
    Application->ShowException(error);
  } catch (...) {
    Application->ShowException(std::string());
  }
  return 0;
}

// Runs an event handler under the application's protection: an error ends the
// handler where it was raised and is shown in the error box; the loop goes on.
void RunHandler(const std::function<void()>& handler);

// The error box's text: the message, with a full stop added when its last
// character's code is above that of ".".
std::string ErrorBoxText(const std::string& message);
// The title rule applied to a program file path.
std::string TitleFromProgramPath(const std::string& program_path);

// A modal box owned by the main form, with one OK button and no icon.
void ShowMessageBox(const std::string& text, const std::string& caption);

}  // namespace platform
